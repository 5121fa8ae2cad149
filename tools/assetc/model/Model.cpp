/*
 * Samples clips, thins out their keys and turns the nodes' local transforms into model space. Pose
 * draws on the rest: it starts from each node's rest values, replaces those that a clip's channels
 * give through Channel::Sample, and multiplies by the parent's finished matrix. Nodes, parents and
 * channels refer to each other by index, so the order of the node list must stay as it is once
 * they are set.
 */
#include "model/Model.h"

#include <algorithm>

namespace pt {

bool Node::Invisible() const {
  const auto components = extras.find("components");
  return components != extras.end() &&
         std::any_of(components->begin(), components->end(),
                     [](const Extras& component) { return component["type"] == "Invisible"; });
}

Vec4 Channel::Sample(float time) const {
  // The first key later than time. On a key exactly, next is the one after it and the blend is 0;
  // outside the range the end values hold. At least one key is needed.
  const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();
  // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
  // round.
  const bool opposed = property == Property::Rotation && glm::dot(values[next - 1], values[next]) < 0;
  const Vec4 mixed = glm::mix(values[next - 1], opposed ? -values[next] : values[next],
                              (time - times[next - 1]) / (times[next] - times[next - 1]));
  // Mixing two unit quaternions shortens the result, hence the normalising.
  return property == Property::Rotation ? glm::normalize(mixed) : mixed;
}

void Channel::Reduce(float tolerance) {
  // Tells whether a straight line between two keys passes within tolerance of every key between
  // them.
  const auto spans = [&](size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i) {
      const float u = (times[i] - times[from]) / (times[to] - times[from]);
      if (glm::distance(glm::mix(values[from], values[to], u), values[i]) > tolerance) return false;
    }
    return true;
  };
  Channel reduced{node, property, {}, {}};
  for (size_t i = 0, kept = 0; i < times.size(); ++i) {
    // Stretches the span from the last kept key as far as it fits; the first and last keys always
    // stay. Values 0, 1, 2, 2 at times 0 to 3 with a small tolerance lose only the second key.
    if (i > 0 && i + 1 < times.size() && spans(kept, i + 1)) continue;
    reduced.times.push_back(times[i]);
    reduced.values.push_back(values[i]);
    kept = i;
  }
  *this = std::move(reduced);
}

int Model::AddNode(std::string name, int parent) {
  Node& node = nodes.emplace_back();
  node.name = std::move(name);
  node.parent = parent;
  // An index is returned because a reference to a node may go stale when the list grows.
  return static_cast<int>(nodes.size()) - 1;
}

int Model::FindNode(std::string_view name) const {
  const auto found =
      std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) { return node.name == name; });
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const Clip* Model::FindClip(std::string_view name) const {
  const auto found =
      std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
  return found == clips.end() ? nullptr : &*found;
}

std::vector<Mat4> Model::Pose(const Clip* clip, float time) const {
  std::vector<Mat4> matrices;
  for (const Node& node : nodes) {
    Vec3 position = node.position, scale = node.scale;
    Quat rotation = node.rotation;
    for (size_t i = 0; clip && i < clip->channels.size(); ++i) {
      const Channel& channel = clip->channels[i];
      // One matrix is added per node, so the count so far is the current node's index.
      if (channel.node != static_cast<int>(matrices.size())) continue;
      const Vec4 value = channel.Sample(time);
      if (channel.property == Property::Position) position = value;
      if (channel.property == Property::Rotation) rotation = Quat(value.w, value.x, value.y, value.z);
      if (channel.property == Property::Scale) scale = value;
    }
    const Mat4 local = Compose(position, rotation, scale);
    // The parent's matrix must already be there, which is why parents come first.
    matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
  }
  return matrices;
}

size_t Model::TriangleCount(bool far) const {
  size_t count = 0;
  for (const Node& node : nodes) {
    if (node.Invisible()) continue;
    for (const auto& [mesh, material] : node.surfaces) {
      // A mesh without a far list counts with its near triangles, while one whose far list is
      // empty counts as none.
      count += (far && mesh.farIndices ? *mesh.farIndices : mesh.indices).size() / 3;
    }
  }
  return count;
}

}  // namespace pt
