/*
 * Turns a model into the bytes of a binary glTF file, mirrored along x because glTF's handedness
 * is the other one. Nodes are written first and in the model's order, so skins and clips can use
 * the model's node indexes unchanged; meshes, materials and textures follow from the nodes that
 * use them. Everything binary gathers in one byte list, which becomes the file's only buffer at
 * the very end. Animation keys gather in a list of their own and join it as a single view once all
 * clips are written.
 */
#include "model/GlbWriter.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace pt {
namespace {

// A mirror is its own inverse, so the same matrix on both sides carries a transform over.
const Mat4 Handedness = Compose(Vec3(0), NoRotation, {-1, 1, 1});

template <class Vector>
std::vector<double> ToDoubles(const Vector& vector) {
  return {&vector[0], &vector[0] + Vector::length()};
}

// Mirrors one keyed value along x. A rotation about x stays as it is and those about y and z
// reverse, so a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). A scale
// has no side to mirror.
Vec4 Convert(Property property, Vec4 value) {
  if (property == Property::Scale) return value;
  return property == Property::Position ? value * Vec4(-1, 1, 1, 1)
                                        : glm::normalize(value * Vec4(1, -1, -1, 1));
}

Vec4 ToLinear(Vec4 color) {
  color = glm::clamp(color, 0.0f, 1.0f);
  // Alpha is linear already. The second limit catches rounding in the conversion, since a value
  // above 1 would overflow the 16-bit colours.
  return glm::min(Vec4(SrgbToLinear(color), color.a), 1.0f);
}

tinygltf::Value ToGltf(const Extras& json) {
  if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
  // Must come before the general number test, which integers pass too and would leave as doubles.
  if (json.is_number_integer()) return tinygltf::Value(json.get<int>());
  if (json.is_number()) return tinygltf::Value(json.get<double>());
  if (json.is_string()) return tinygltf::Value(json.get<std::string>());
  // Null and empty lists or objects all become a null value.
  if (json.empty()) return {};
  tinygltf::Value::Array array;
  tinygltf::Value::Object object;
  for (const auto& [key, item] : json.items()) {
    if (json.is_array()) array.push_back(ToGltf(item));
    if (json.is_object()) object[key] = ToGltf(item);
  }
  return json.is_array() ? tinygltf::Value(array) : tinygltf::Value(object);
}

/// One level of a mesh, with equal vertices shared and the triangles in an order that is quick to draw.
Mesh Prepare(const Mesh& source, bool far, bool keepUv) {
  // The copy holds one index list and no far one, so dropping unused vertices at the end also
  // sheds those of the other level. The source needs at least one vertex, even when it has no
  // triangles.
  Mesh mesh{source.vertices, far && source.farIndices ? *source.farIndices : source.indices, {}};
  // A primitive can't be empty, and the two levels must list the same ones.
  if (mesh.indices.empty())
    return {{source.vertices[0], source.vertices[0], source.vertices[0]}, {0, 1, 2}, {}};
  // Vertices that round to the same key become one, and the first one met is written with its
  // exact values.
  std::map<std::array<int, 12>, uint32_t> seen;
  for (uint32_t& index : mesh.indices) {
    const Vertex& v = mesh.vertices[index];
    const glm::ivec3 p = glm::round(v.position * 4096.0f), n = glm::round(v.normal * 64.0f);
    const glm::ivec4 c = glm::round(v.color * 255.0f);
    // Differences in a uv that won't be written must not keep vertices apart.
    const glm::ivec2 uv = keepUv ? glm::round(v.uv * 4096.0f) : Vec2(0);
    // A joint is a byte, so both fit in one number without clashing: alpha 255 and joint 3 give
    // 65283.
    const int alphaAndJoint = c.a * 256 + v.joints.x;
    index = seen.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, alphaAndJoint, uv.x, uv.y}, index)
                .first->second;
  }
  // Ordering comes after the merge, which creates the sharing it profits from, and before the
  // renumbering, which then lays out vertices in the order they are drawn.
  meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                              mesh.vertices.size());
  mesh.DropUnusedVertices();
  return mesh;
}

// Serves for one file: writing moves the bytes out, and the model is only referred to, so it must
// outlive the writer.
class Writer {
 public:
  explicit Writer(const Model& model) : model(model) {}

  std::string Write() {
    gltf.asset.generator = "assetc";
    gltf.defaultScene = 0;
    gltf.scenes.emplace_back().nodes = {0};
    for (const Node& node : model.nodes) AddNode(node);
    for (const Skin& skin : model.skins) AddSkin(skin);
    AddClips();
    // A model with no mesh exists for its materials.
    for (size_t i = 1; i < model.materials.size() && gltf.meshes.empty(); ++i) {
      // Index 0 is left out here and is written only when a surface uses it.
      MaterialIndex(static_cast<int>(i));
    }
    // The views already point at buffer 0, so this has to wait until the last of them is added.
    if (!bytes.empty()) gltf.buffers.emplace_back().data = std::move(bytes);
    std::ostringstream out;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, out, false, true))
      throw std::runtime_error("can't write " + model.path);
    return std::move(out).str();
  }

 private:
  template <class Items>
  int AddView(const Items& items, int target) {
    // glTF wants data aligned to its component size, and four bytes suit all types used here: a
    // length of 6 is padded to 8.
    bytes.resize((bytes.size() + 3) / 4 * 4);
    // Items go out just as they lie in memory, so their type must be tightly packed and match what
    // the accessor declares.
    const auto raw = std::as_bytes(std::span(items));
    tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = raw.size();
    view.target = target;
    std::ranges::transform(raw, std::back_inserter(bytes),
                           [](std::byte byte) { return std::to_integer<unsigned char>(byte); });
    return static_cast<int>(gltf.bufferViews.size()) - 1;
  }

  template <class Item>
  int AddAccessor(const std::vector<Item>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
                  int target = 0) {
    tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
    // The reference to the accessor stays valid, because adding a view doesn't touch the accessor
    // list.
    accessor.bufferView = AddView(items, target);
    accessor.count = items.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return static_cast<int>(gltf.accessors.size()) - 1;
  }

  template <class Read>
  int AddAttribute(const Mesh& mesh, int type, int componentType, Read read) {
    // The element type is whatever `read` returns, so it has to agree with the type and component
    // type passed along.
    std::vector<decltype(read(Vertex()))> items;
    std::ranges::transform(mesh.vertices, std::back_inserter(items), read);
    return AddAccessor(items, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
  }

  tinygltf::Primitive MakePrimitive(const Surface& surface, bool far, bool skinned) {
    constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT, Short = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    const Material& material = model.materials[surface.material];
    const bool mapped = material.texture || material.floats.contains("_cat");
    Mesh mesh = Prepare(surface.mesh, far, mapped);
    // Transform also turns the triangles over, which keeps them facing outwards after the mirror.
    mesh.Transform(Handedness);

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(surface.material);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] =
        AddAttribute(mesh, TINYGLTF_TYPE_VEC3, Float, [](const Vertex& v) { return v.position; });
    // glTF requires the limits of positions. back() is the accessor just added, so this must come
    // before the next attribute.
    gltf.accessors.back().minValues = ToDoubles(mesh.GetBounds().min);
    gltf.accessors.back().maxValues = ToDoubles(mesh.GetBounds().max);
    attributes["NORMAL"] =
        AddAttribute(mesh, TINYGLTF_TYPE_VEC3, Float, [](const Vertex& v) { return v.normal; });
    // Linear colours need more than 8 bits in the dark: by the sRGB curve a shade of 1/255 is
    // about 0.0003, which is 19 of 65535 but would be 0 of 255.
    attributes["COLOR_0"] = AddAttribute(mesh, TINYGLTF_TYPE_VEC4, Short, [](const Vertex& v) {
      return glm::u16vec4(ToLinear(v.color) * 65535.0f);
    });
    gltf.accessors.back().normalized = true;
    if (mapped)
      attributes["TEXCOORD_0"] =
          AddAttribute(mesh, TINYGLTF_TYPE_VEC2, Float, [](const Vertex& v) { return v.uv; });
    if (skinned) {
      // glTF wants joint 0 wherever the weight is zero: joints (3, 5, 0, 0) with weights (1, 0, 0,
      // 0) become (3, 0, 0, 0).
      attributes["JOINTS_0"] = AddAttribute(
          mesh, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
          [](const Vertex& v) { return v.joints * glm::u8vec4(glm::greaterThan(v.weights, Vec4(0))); });
      // Weights must add up to one. A vertex without any follows the skin's first joint entirely,
      // as its joints have all been set to 0.
      attributes["WEIGHTS_0"] = AddAttribute(mesh, TINYGLTF_TYPE_VEC4, Float, [](const Vertex& v) {
        const float total = glm::dot(v.weights, Vec4(1));
        return total > 0 ? v.weights / total : Vec4(1, 0, 0, 0);
      });
    }
    constexpr int Elements = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // glTF forbids the largest value of an index type, here 65535, so meshes that come near it
    // switch to 32 bits.
    primitive.indices =
        mesh.vertices.size() < 65535
            ? AddAccessor(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()),
                          TINYGLTF_TYPE_SCALAR, Short, Elements)
            : AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, Elements);
    return primitive;
  }

  int AddMesh(const Node& node) {
    // The far level is found by name, so no two meshes may share one.
    const int repeats = meshNames[node.name]++;
    const std::string name = repeats == 0 ? node.name : node.name + "." + std::to_string(repeats);
    // One surface with a far level is enough for a far mesh. The others then repeat their near
    // triangles in it, so both meshes list the same primitives.
    const bool hasFar = !node.Invisible() && std::ranges::any_of(node.surfaces, [](const Surface& s) {
      return s.mesh.farIndices.has_value();
    });
    // The node refers to the near mesh; a far one directly follows it.
    const int index = static_cast<int>(gltf.meshes.size());
    for (const bool far : {false, true}) {
      if (far && !hasFar) break;
      tinygltf::Mesh mesh;
      mesh.name = far ? name + "_LOD1" : name;
      if (far) mesh.extras = ToGltf({{"error", model.farError}});
      for (const Surface& surface : node.surfaces)
        mesh.primitives.push_back(MakePrimitive(surface, far, node.skin >= 0));
      gltf.meshes.push_back(std::move(mesh));
    }
    return index;
  }

  void AddNode(const Node& node) {
    tinygltf::Node out;
    out.name = node.name;
    const Quat& turn = node.rotation;
    // Position, rotation and scale are left out where they equal glTF's defaults.
    if (node.position != Vec3(0)) out.translation = ToDoubles(node.position * Vec3(-1, 1, 1));
    if (turn != NoRotation)
      out.rotation = ToDoubles(Convert(Property::Rotation, {turn.x, turn.y, turn.z, turn.w}));
    // The tolerance ignores scales that differ from 1 only by rounding.
    if (glm::distance(node.scale, Vec3(1)) > 1e-5f) out.scale = ToDoubles(node.scale);
    out.extras = ToGltf(node.extras);
    out.skin = node.skin;
    if (!node.surfaces.empty()) out.mesh = AddMesh(node);
    // The parent must already be written, so a model lists parents before their children. This
    // node's own index is the list's size before it is added.
    if (node.parent >= 0) gltf.nodes[node.parent].children.push_back(static_cast<int>(gltf.nodes.size()));
    gltf.nodes.push_back(std::move(out));
  }

  int MaterialIndex(int index) {
    // Materials are written when first asked for, so unused ones stay out of a model that has
    // meshes, and the new index is the list's current size.
    const auto [entry, isNew] = materialIndexes.try_emplace(index, static_cast<int>(gltf.materials.size()));
    if (!isNew) return entry->second;
    const Material& material = model.materials[index];
    tinygltf::Material& out = gltf.materials.emplace_back();
    out.name = material.name;
    out.doubleSided = material.doubleSided;
    out.emissiveFactor = {0, 0, 0};
    if (material.shader == "transparent" || material.shader == "ghost") out.alphaMode = "BLEND";
    out.pbrMetallicRoughness.baseColorFactor = ToDoubles(ToLinear(material.baseColor));
    // Has to be set, because glTF takes a material as fully metallic by default.
    out.pbrMetallicRoughness.metallicFactor = 0;
    if (material.texture) out.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*material.texture);
    Extras extras{{"shader", material.shader}};
    // Later entries replace earlier ones of the same name, so a text wins over a number.
    extras.update(Extras(material.floats));
    extras.update(Extras(material.texts));
    out.extras = ToGltf(extras);
    return entry->second;
  }

  int AddTexture(const Image& texture) {
    tinygltf::Image& image = gltf.images.emplace_back();
    image.mimeType = "image/png";
    image.bufferView = AddView(texture.EncodePng(), 0);
    gltf.textures.emplace_back().source = static_cast<int>(gltf.images.size()) - 1;
    return static_cast<int>(gltf.textures.size()) - 1;
  }

  void AddSkin(const Skin& skin) {
    const std::vector<Mat4> pose = model.Pose();
    std::vector<Mat4> inverses;
    for (const int joint : skin.joints) {
      // The joint's rest pose in model space, inverted, with a mirror on each side to match the
      // mirrored vertices.
      Mat4& inverse = inverses.emplace_back(Handedness * glm::inverse(pose[joint]) * Handedness);
      // glTF wants the bottom row to be exactly 0, 0, 0, 1, and inverting can leave rounding
      // errors there.
      for (int column = 0; column < 4; ++column) inverse[column].w = column == 3 ? 1 : 0;
    }
    tinygltf::Skin& out = gltf.skins.emplace_back();
    // Joints are node indexes, which hold because nodes were written in the model's order.
    out.joints = skin.joints;
    out.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4);
  }

  /// The cats' library has thousands of channels, and loads in the time it takes to parse their entries. So
  /// all keys share one view, and equal lists one accessor.
  int AddKeys(const std::vector<float>& numbers, int width) {
    // The width is part of the key, as the same numbers can't serve as both single values and
    // vectors.
    const auto [known, isNew] =
        keyAccessors.try_emplace({width, numbers}, static_cast<int>(gltf.accessors.size()));
    if (!isNew) return known->second;
    tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
    // This view doesn't exist yet: AddClips adds it after the last clip. Nothing else may add a
    // view in between, or the index would point at the wrong one.
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size());
    // Where this list will start in the shared view: after 10 floats, byte 40.
    accessor.byteOffset = keys.size() * sizeof(float);
    accessor.count = numbers.size() / width;
    accessor.type = width == 1 ? TINYGLTF_TYPE_SCALAR : width == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    keys.insert(keys.end(), numbers.begin(), numbers.end());
    return known->second;
  }

  void AddClips() {
    for (const Clip& clip : model.clips) AddClip(clip);
    if (!keys.empty()) AddView(keys, 0);
  }

  void AddClip(const Clip& clip) {
    static const std::array<std::string, 3> Paths{"translation", "rotation", "scale"};
    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const Channel& channel : clip.channels) {
      tinygltf::AnimationChannel& target = animation.channels.emplace_back();
      target.sampler = static_cast<int>(animation.samplers.size());
      target.target_node = channel.node;
      // Indexed by the property's value, so the paths must stay in the enum's order.
      target.target_path = Paths[static_cast<size_t>(channel.property)];
      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = AddKeys(channel.times, 1);
      // glTF requires the limits of key times. They rise, so the first and last will do, and a
      // channel needs at least one key.
      gltf.accessors[sampler.input].minValues = {channel.times.front()};
      gltf.accessors[sampler.input].maxValues = {channel.times.back()};
      // Values are held four wide for all properties; the spare fourth number of positions and
      // scales is dropped.
      const int width = channel.property == Property::Rotation ? 4 : 3;
      std::vector<float> numbers;
      for (const Vec4& value : channel.values) {
        const Vec4 converted = Convert(channel.property, value);
        numbers.insert(numbers.end(), &converted[0], &converted[0] + width);
      }
      sampler.output = AddKeys(numbers, width);
    }
    Extras extras = clip.extras;
    // Set after the copy, so it replaces a `loop` among the clip's own extras.
    extras["loop"] = clip.loop;
    for (const auto& [time, name, argument] : clip.events)
      extras["events"].push_back({{"time", time}, {"name", name}, {"argument", argument}});
    animation.extras = ToGltf(extras);
    gltf.animations.push_back(std::move(animation));
  }

  const Model& model;
  tinygltf::Model gltf;
  std::vector<unsigned char> bytes;
  // Floats of all clips in a row, which AddKeys fills and AddClips writes out.
  std::vector<float> keys;
  std::map<std::pair<int, std::vector<float>>, int> keyAccessors;
  std::map<int, int> materialIndexes;
  // How many meshes have asked for each name: the second `Leaf` becomes `Leaf.1`.
  std::map<std::string, int> meshNames;
};

}  // namespace

std::string WriteGlb(const Model& model) { return Writer(model).Write(); }

}  // namespace pt
