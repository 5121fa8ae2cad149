/*
 * Ties the nodes of clip skeletons to scene objects and moves those objects. Construction binds
 * each skeleton, which fills `bones` with one entry for each moved object, shared between
 * skeletons, and `matches` with a bone index and an offset for each node. A Pose runs parallel to
 * `bones`: RestPose gives the start, Sample overwrites the channels a clip has keys for, Blend
 * mixes two poses and Apply writes the result to the objects.
 */
#include "platform/animation/Rig.h"

#include <algorithm>

namespace pt {
namespace {

NodePose PoseOf(const SceneObject& object) {
  return {object.localPosition(), object.localRotation(), object.localScale()};
}

// Names may repeat within a model, so the object in the node's own place comes before any other of its name.
Ref<SceneObject> FindObject(const Skeleton::Node& node, Ref<SceneObject> parent, SceneObject& root) {
  if (parent && node.siblingIndex < parent->childCount() &&
      parent->child(node.siblingIndex)->name() == node.name) {
    return parent->child(node.siblingIndex);
  }
  // Searching all descendants lets a body with extra objects between two bones still match. The
  // whole body is the last resort.
  const Ref<SceneObject> below = parent ? parent->FindDescendant(node.name) : nullptr;
  return below ? below : root.FindDescendant(node.name);
}

// A library's root stands for the animator's own object, unless it is itself a bone just below that.
Ref<SceneObject> FindRoot(const Skeleton& skeleton, SceneObject& root) {
  const std::string& name = skeleton.nodes.front().name;
  // If another node shares the root's name, a child so named could be that node's object, so the
  // root then stands for the animator's own object.
  const bool unique = std::ranges::count(skeleton.nodes, name, &Skeleton::Node::name) == 1;
  const Ref<SceneObject> bone = unique ? root.FindChild(name) : nullptr;
  return bone ? bone : &root;
}

}  // namespace

Rig::Rig(SceneObject& root, PoseDriver& driver, std::span<const std::shared_ptr<const Skeleton>> skeletons)
    : root(root) {
  for (const auto& skeleton : skeletons) Bind(*skeleton);
  // Runs after all binding, since whether a bone is topmost depends on the complete list. With
  // hips and a spine below them, only the hips qualify.
  for (const Bone& bone : bones) {
    bone.object->SetPoseDriver(&driver);
    auto isAbove = [&](const Bone& other) {
      return &other != &bone && bone.object->IsChildOf(*other.object);
    };
    if (std::ranges::none_of(bones, isAbove)) topmost.push_back(bone.object);
  }
}

Rig::~Rig() {
  for (const Bone& bone : bones) {
    if (bone.object) bone.object->SetPoseDriver(nullptr);
  }
}

void Rig::Bind(const Skeleton& skeleton) {
  std::vector<Ref<SceneObject>> objects;
  std::vector<Match> found;
  // Parents must come before their children in `nodes`, because a child looks up its parent's
  // object here. Nodes that don't move are recorded too: their children search from them, and
  // Sample indexes `found` by node number.
  for (const Skeleton::Node& node : skeleton.nodes) {
    const Ref<SceneObject> object =
        node.parent < 0 ? FindRoot(skeleton, root) : FindObject(node, objects[node.parent], root);
    objects.push_back(object);
    const bool moves = node.movesPosition || node.movesRotation || node.movesScale;
    found.push_back(object && moves ? MatchNode(node, object) : Match{});
  }
  matches.emplace_back(&skeleton, std::move(found));
}

Rig::Match Rig::MatchNode(const Skeleton::Node& node, Ref<SceneObject> object) {
  // Nodes of several skeletons may lead to the same object. They share one bone, whose flags
  // gather the channels that any of them moves.
  auto bone = std::ranges::find(bones, object, &Bone::object);
  // The rest pose is whatever the object's local pose is at the first match, so the body must
  // stand at rest while the rig is built.
  if (bone == bones.end()) bone = bones.insert(bone, {object, PoseOf(*object)});
  bone->movesPosition |= node.movesPosition;
  bone->movesRotation |= node.movesRotation;
  bone->movesScale |= node.movesScale;

  // An index, not a pointer, because `bones` may still grow and move its elements.
  Match match{static_cast<int>(bone - bones.begin())};
  if (object.get() == &root) return match;
  // The offset is chosen so that a key equal to the node's rest gives the bone's rest. With a node
  // resting at x = 1 and its object at 1.2, the offset is 0.2 and a key of 1.5 puts the bone at
  // 1.7. Rotation does the same by multiplying from the left, and scale by a ratio.
  match.offset.position = bone->rest.position - node.rest.position;
  match.offset.rotation = bone->rest.rotation * glm::conjugate(node.rest.rotation);
  for (int axis = 0; axis < 3; ++axis) {
    // An axis whose rest scale is zero has no ratio and keeps the default offset.
    if (node.rest.scale[axis] != 0) match.offset.scale[axis] = bone->rest.scale[axis] / node.rest.scale[axis];
  }
  return match;
}

// Bones are paired by index, so both rigs must have found them in the same order; a differing
// count leaves this rig as it was. The matches come along because their offsets were worked out
// from the rest poses being replaced.
void Rig::TakeRestFrom(const Rig& original) {
  if (original.bones.size() != bones.size()) return;
  for (size_t i = 0; i < bones.size(); ++i) bones[i].rest = original.bones[i].rest;
  matches = original.matches;
}

Rig::Pose Rig::RestPose() const {
  Pose pose;
  pose.reserve(bones.size());
  for (const Bone& bone : bones) pose.push_back(bone.object.get() == &root ? PoseOf(root) : bone.rest);
  return pose;
}

void Rig::Sample(const AnimationClip& clip, float time, Pose& pose) const {
  // The clip's skeleton must be one that this rig was built with, as the search result is used
  // directly.
  const auto& nodes = std::ranges::find_if(matches, [&](const auto& entry) {
                        return entry.first == clip.skeleton.get();
                      })->second;
  for (const AnimationClip::Track& track : clip.tracks) {
    const auto& [bone, offset] = nodes[track.node];
    if (bone < 0) continue;
    const Vec4 value = track.Sample(time);
    switch (track.channel) {
      case AnimationClip::Channel::Position: pose[bone].position = offset.position + Vec3(value); break;
      case AnimationClip::Channel::Rotation:
        pose[bone].rotation = offset.rotation * Quat(value.w, Vec3(value));
        break;
      case AnimationClip::Channel::Scale: pose[bone].scale = offset.scale * Vec3(value); break;
    }
  }
}

void Rig::Blend(Pose& pose, const Pose& towards, float weight) {
  for (size_t i = 0; i < pose.size(); ++i) {
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would take the long way round, so the second term is flipped: with weight 0.25 the sum is
    // 0.75 of one minus 0.25 of the other.
    const float signedWeight = glm::dot(pose[i].rotation, towards[i].rotation) < 0 ? -weight : weight;
    pose[i] = {glm::mix(pose[i].position, towards[i].position, weight),
               glm::normalize(pose[i].rotation * (1 - weight) + towards[i].rotation * signedWeight),
               glm::mix(pose[i].scale, towards[i].scale, weight)};
  }
}

void Rig::Apply(const Pose& pose) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    SceneObject* object = bone.object.get();
    if (!object) continue;
    // A channel that no bound clip moves keeps the object's present value, so other code can set
    // it. One that some clip moves is written even while the current clip has no keys for it,
    // which returns it to the pose's rest value.
    object->SetLocalPose(bone.movesPosition ? pose[i].position : object->localPosition(),
                         bone.movesRotation ? pose[i].rotation : object->localRotation(),
                         bone.movesScale ? pose[i].scale : object->localScale());
  }
}

void Rig::Invalidate() const {
  for (const auto& object : topmost) {
    if (object) object->InvalidatePose();
  }
}

}  // namespace pt
