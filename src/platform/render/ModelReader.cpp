// Reads glTF into a Model. glTF is right-handed, so x is negated and every triangle is wound the other way.

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/base/Assets.h"
#include "platform/base/Record.h"
#include "platform/render/Model.h"

namespace pt {
namespace {

// Marks coarser versions by name: MeshAt attaches such a mesh to the one it stands in for, and
// ReadNode leaves such nodes out of the tree.
constexpr std::string_view FarSuffix = "_LOD1";
const Vec3 MirrorX{-1, 1, 1};
// For quaternions in x, y, z, w order: mirroring x turns rotations about y and z the other way and
// leaves those about x alone.
const Vec4 MirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

// Copies arrays and objects recursively. Whatever is none of the four simple kinds and has no
// items or keys, such as a missing value, comes back as a default Json.
Json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsInt()) return value.Get<int>();
  if (value.IsReal()) return value.Get<double>();
  if (value.IsString()) return value.Get<std::string>();
  Json json;
  for (size_t i = 0; i < value.ArrayLen(); ++i) json.Append(ToJson(value.Get(static_cast<int>(i))));
  for (const std::string& key : value.Keys()) json.Set(key, ToJson(value.Get(key)));
  return json;
}

// glTF keeps colours as linear light; the shaders work in the colours that a designer picks.
Color ToDisplay(Color linear) {
  constexpr int Steps = 4095;
  // The power function is costly to run for every vertex colour, so the curve is worked out once
  // for 4096 levels. Light of 0.5 rounds to entry 2048, which holds about 0.735.
  static const std::vector<float> curve = [] {
    std::vector<float> values;
    for (int i = 0; i <= Steps; ++i) {
      const float light = static_cast<float>(i) / Steps;
      values.push_back(light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f);
    }
    return values;
  }();
  // Negative light and NaN both fail the first test and take entry 0; light above 1 takes the last
  // entry. Alpha is no light, so it is clamped but not curved.
  auto at = [](float light) { return curve[light > 0 ? std::lround(std::min(light, 1.0f) * Steps) : 0]; };
  return {at(linear.r), at(linear.g), at(linear.b), Clamp01(linear.a)};
}

// The conversion to bytes cuts off the fraction, so adding a half rounds to nearest: 0.5 becomes
// 128 and 1 becomes 255. Expects fractions from 0 to 1.
glm::u8vec4 ToBytes(Vec4 fractions) { return fractions * 255.0f + 0.5f; }

template <class T>
T Unaligned(const unsigned char* bytes) {
  // Offsets in a file's buffer need not suit the alignment of T, so the bytes are copied rather
  // than read through a cast pointer.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Returns a double because it holds every 32-bit index exactly, which a float would not.
// Normalized integers are divided by their largest value, so an unsigned byte of 51 gives 0.2.
double ReadComponent(const unsigned char* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unaligned<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Unaligned<int8_t>(bytes) / (normalized ? 127.0 : 1.0);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (normalized ? 255.0 : 1.0);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Unaligned<int16_t>(bytes) / (normalized ? 32767.0 : 1.0);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Unaligned<uint16_t>(bytes) / (normalized ? 65535.0 : 1.0);
    default: return Unaligned<uint32_t>(bytes);
  }
}

// Keeps a picture's file bytes as they are: it is decoded when it is first drawn.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  image->image.assign(bytes, bytes + size);
  return true;
}

// The caller's image function decides what becomes of the pictures. A failed parse throws with the
// parser's message; warnings are dropped.
tinygltf::Model Parse(const std::filesystem::path& file, tinygltf::LoadImageDataFunction readImage) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(readImage, nullptr);
  tinygltf::Model source;
  std::string problem;
  std::string warning;
  if (!parser.LoadBinaryFromFile(&source, &problem, &warning, file.string()))
    throw std::runtime_error(problem);
  return source;
}

// Pictures are no part of a mesh's surface.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
  // Reports success, since a failure here would make the parser reject the whole file.
  return true;
}

// Declared early because ReadMesh hands it to the surfaces it makes, while its body needs the
// finished Reader.
Mesh::Surface ReadSurface(const std::filesystem::path& file, int meshIndex);

// Turns one parsed file into a Model. Nodes, meshes and materials refer to each other by index in
// the source, and nodeIndexes translates source nodes to their places in the model, with -1 for
// those not placed.
class Reader {
 public:
  // Meshes read from a file can read their surfaces from it again.
  Reader(const tinygltf::Model& source, std::filesystem::path file)
      : source(source), file(std::move(file)), nodeIndexes(source.nodes.size(), -1) {}

  Mesh::Surface SurfaceOf(int meshIndex) const { return std::move(ReadMesh(meshIndex)->surface.Edit()); }

  // The order matters: materials look up textures, nodes look up materials, and skins and clips
  // need the finished tree. The model is moved out at the end, so a Reader serves one call.
  Model Read(const std::string& name) {
    for (const auto& image : source.images) textures.push_back(ReadTexture(image));
    for (const auto& material : source.materials) model.materials.push_back(ReadMaterial(material));
    ReadTree(name);
    ReadSkins();
    ReadClips();
    return std::move(model);
  }

 private:
  // An accessor's elements; components that it lacks keep those of `blank`.
  template <class T>
  std::vector<T> Elements(int accessorIndex, T blank = static_cast<T>(0)) const {
    const auto& accessor = source.accessors.at(accessorIndex);
    // An accessor without a buffer view has the index -1, which at() turns into an exception, as
    // it does for other bad indexes.
    const auto& view = source.bufferViews.at(accessor.bufferView);
    const auto& bytes = source.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t floats = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression): T may be a float
    // Takes no more components than T has room for: a four-part value read as Vec3 loses its last
    // part, while an RGB colour read as Color keeps the alpha of `blank`.
    const int width = std::min<int>(tinygltf::GetNumComponentsInType(accessor.type), floats);
    Require(stride > 0 && size > 0 && width > 0 && accessor.count > 0, "an accessor is malformed");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: three Vec3 floats at a stride
    // of 16 take 2 * 16 + 12 = 44 bytes. The count is limited first, to keep the product within
    // range.
    Require(start < bytes.size() && accessor.count <= bytes.size() &&
                start + (accessor.count - 1) * stride + static_cast<size_t>(size * width) <= bytes.size(),
            "an accessor runs past its buffer");

    using Component = std::conditional_t<std::is_integral_v<T>, T, float>;
    std::vector<T> elements(accessor.count, blank);
    for (size_t i = 0; i < elements.size(); ++i) {
      // Every element is filled as a row of floats, even a matrix, whose columns lie in the same
      // order in glTF and glm. Integer types are filled directly, so large indices lose nothing.
      auto* components = reinterpret_cast<Component*>(&elements[i]);
      const unsigned char* at = &bytes[start + i * stride];
      for (int c = 0; c < width; ++c, at += size) {
        components[c] =
            static_cast<Component>(ReadComponent(at, accessor.componentType, accessor.normalized));
      }
    }
    return elements;
  }

  static TexturePtr ReadTexture(const tinygltf::Image& image) {
    // The bytes are copied into the closure because the parsed file is gone by the time the
    // picture is drawn. One that cannot be decoded becomes an empty Picture.
    return std::make_shared<Texture>(
        [bytes = image.image] { return Picture::Decode(bytes).value_or(Picture{}); }, true);
  }

  MaterialPtr ReadMaterial(const tinygltf::Material& from) {
    auto material = std::make_shared<Material>();
    material->name = from.name;
    const auto& factor = from.pbrMetallicRoughness.baseColorFactor;
    material->SetColor(ToDisplay(Color(factor.at(0), factor.at(1), factor.at(2), factor.at(3))));
    if (const int texture = from.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
      material->SetMainTexture(textures.at(source.textures.at(texture).source));
    }
    Json properties = ToJson(from.extras);
    properties.Set("doubleSided", from.doubleSided || properties.Find("doubleSided") != nullptr);
    // Blending in glTF selects the transparent shader at full opacity, but a shader or opacity
    // given in the extras wins.
    if (from.alphaMode == "BLEND" && !properties.Find("shader")) properties.Set("shader", "transparent");
    if (from.alphaMode == "BLEND" && !properties.Find("opacity")) properties.Set("opacity", 1);
    if (const Json* picture = properties.Find("texture"); picture && picture->isString()) {
      // Only noted here, since this may run on a worker thread. It is removed from the properties
      // so that ReadFrom does not meet it.
      model.namedPictures.emplace_back(material, picture->AsString());
      properties.Remove("texture");
    }
    material->ReadFrom(properties);
    return material;
  }

  // Appends an attribute of a primitive to a list that may so far have been left empty.
  template <class Stored, class Raw, class Convert>
  void Append(std::vector<Stored>& list, const tinygltf::Primitive& primitive, const char* attribute,
              size_t base, Raw blank, Convert convert) const {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return;
    // Fills in for earlier primitives that lacked this attribute. If the first had 100 vertices
    // and no colours, the second's colours must start at 100, so 100 blanks go in before them.
    list.resize(base, convert(blank));
    for (const Raw& element : Elements<Raw>(found->second, blank)) list.push_back(convert(element));
  }

  void AppendVertices(Mesh& mesh, const tinygltf::Primitive& primitive) const {
    // Taken before the positions are appended, so that every attribute of this primitive starts at
    // the same vertex number.
    const size_t base = mesh.positions.size();
    auto mirrored = [](Vec3 vector) { return vector * MirrorX; };
    Mesh::Surface& surface = mesh.surface.Edit();
    Append(mesh.positions, primitive, "POSITION", base, Vec3(0), mirrored);
    Append(surface.normals, primitive, "NORMAL", base, WorldUp, mirrored);
    Append(surface.colors, primitive, "COLOR_0", base, White,
           [](Color color) { return ToBytes(ToDisplay(color)); });
    Append(surface.uvs, primitive, "TEXCOORD_0", base, Vec2(0), [](Vec2 uv) { return uv; });
    Append(surface.joints, primitive, "JOINTS_0", base, Vec4(0),
           [](Vec4 joints) { return glm::u8vec4(joints); });
    Append(surface.weights, primitive, "WEIGHTS_0", base, Vec4(0), ToBytes);
  }

  // An insertion sort, heaviest weight first, that moves each joint along with its weight.
  static void SortInfluences(glm::u8vec4& joints, glm::u8vec4& weights) {
    for (int i = 1; i < 4; ++i) {
      for (int j = i; j > 0 && weights[j] > weights[j - 1]; --j) {
        std::swap(weights[j], weights[j - 1]);
        std::swap(joints[j], joints[j - 1]);
      }
    }
    // Weights that miss their sum by a rounding step would tear a skin that stands far from the origin.
    weights[0] = static_cast<uint8_t>(255 - weights[1] - weights[2] - weights[3]);
  }

  std::shared_ptr<Mesh> ReadMesh(int index) const {
    const tinygltf::Mesh& from = source.meshes.at(index);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = from.name;
    // Primitives often index into one shared set of vertices.
    std::map<std::map<std::string, int>, std::pair<uint32_t, uint32_t>> vertexRuns;
    for (const auto& primitive : from.primitives) {
      Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
      // Primitives with the same set of attribute accessors share one run of vertices, which is
      // appended only for the first of them.
      const auto [run, isNew] = vertexRuns.try_emplace(primitive.attributes);
      auto& [base, count] = run->second;
      if (isNew) {
        base = mesh->positions.size();
        AppendVertices(*mesh, primitive);
        count = mesh->positions.size() - base;
      }
      // A primitive without indices uses its vertices in order, so it gets 0, 1, 2 and so on up to
      // its count.
      std::vector<uint32_t> indices(primitive.indices < 0 ? count : 0);
      std::iota(indices.begin(), indices.end(), 0);
      if (primitive.indices >= 0) indices = Elements<uint32_t>(primitive.indices);
      // Indices count from the start of the primitive's own run, so they are checked against that
      // run and not the whole mesh.
      Require(indices.size() % 3 == 0 && std::ranges::all_of(indices, [&](uint32_t i) { return i < count; }),
              "a mesh has bad indices");
      // Recorded before the indices are appended, while the list's size is still where this part
      // starts. Each primitive makes one part, which ReadNode matches with one material.
      mesh->parts.push_back(
          {static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(indices.size())});
      for (size_t i = 0; i < indices.size(); i += 3) {
        // Swaps the last two corners to undo the flip that mirroring causes. With a base of 10,
        // the triangle 0, 1, 2 becomes 10, 12, 11.
        mesh->indices.Append({base + indices[i], base + indices[i + 2], base + indices[i + 1]});
      }
    }
    const size_t total = mesh->positions.size();
    Mesh::Surface& surface = mesh->surface.Edit();
    // Fills in for later primitives that lacked an attribute, as Append does for earlier ones. A
    // list that no primitive used stays empty.
    if (!surface.normals.empty()) surface.normals.resize(total, WorldUp);
    if (!surface.colors.empty()) surface.colors.resize(total, glm::u8vec4(255));
    if (!surface.uvs.empty()) surface.uvs.resize(total);
    if (!surface.joints.empty()) surface.joints.resize(total);
    // Gives each vertex with joints its weights, so that the loop below can index both lists.
    surface.weights.resize(surface.joints.size());
    for (size_t i = 0; i < surface.joints.size(); ++i) SortInfluences(surface.joints[i], surface.weights[i]);
    mesh->Complete();
    mesh->MoveSkinToSurface();
    // ReadSurface uses a Reader without a file, so a mesh read just for its surface sets up no
    // further reading. The closure copies the path because this Reader will be gone when it runs.
    if (!file.empty()) {
      mesh->surface.ReadAgainWith([file = file, index] { return ReadSurface(file, index); }, total);
    }
    return mesh;
  }

  std::shared_ptr<const Mesh> MeshAt(int index) {
    // Nodes that show the same mesh share one copy. The reference stays good while others are
    // added, as a map does not move its entries.
    auto& known = meshes[index];
    if (known) return known;
    const auto mesh = ReadMesh(index);

    // Names may repeat, so the nearest far level after the mesh is taken before any other.
    for (size_t step = 1; step < source.meshes.size() && !mesh->far; ++step) {
      // Goes round the list from the mesh after this one: for index 3 of 5 the order is 4, 0, 1,
      // 2. The number of parts must match, because one list of materials serves both levels.
      const auto otherIndex = static_cast<int>((index + step) % source.meshes.size());
      const auto& other = source.meshes[otherIndex];
      if (other.name != mesh->name + std::string(FarSuffix) || other.primitives.size() != mesh->parts.size())
        continue;
      constexpr float UsualErrorOfSize = 0.02f;
      const Json error = ToJson(other.extras)["error"];
      // Read directly and not through MeshAt, so a far level gets no far level of its own.
      mesh->far = ReadMesh(otherIndex);
      // Without an error in the extras, 2% of the mesh's diagonal is assumed: a size of (3, 4, 0)
      // gives 0.1.
      mesh->farError =
          error.isNumber() ? error.AsFloat() : glm::length(mesh->bounds.size()) * UsualErrorOfSize;
    }
    return known = mesh;
  }

  static NodePose ReadPose(const tinygltf::Node& node) {
    NodePose pose;
    if (node.matrix.size() == 16) {
      Mat4 matrix;
      // The file lists the matrix column by column, so element 13 goes to column 3, row 1, which
      // is the y of the position.
      for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
      pose.position = matrix[3];
      pose.scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
      // Lengths are never negative, so a mirrored matrix would lose its flip. Giving it to x
      // leaves a pure rotation once the columns are divided by the scale, which quat_cast needs.
      if (glm::determinant(matrix) < 0) pose.scale.x = -pose.scale.x;
      pose.rotation = glm::quat_cast(
          glm::mat3(matrix[0] / pose.scale.x, matrix[1] / pose.scale.y, matrix[2] / pose.scale.z));
    }
    if (const auto& t = node.translation; t.size() == 3) pose.position = Vec3(t[0], t[1], t[2]);
    if (const auto& s = node.scale; s.size() == 3) pose.scale = Vec3(s[0], s[1], s[2]);
    // glTF stores x, y, z, w, but the constructor takes w first.
    if (const auto& r = node.rotation; r.size() == 4) pose.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
    pose.position *= MirrorX;
    // The same change as MirrorRotation, so that rest poses and clips agree.
    pose.rotation = Quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z);
    return pose;
  }

  void ReadNode(int index, int parent) {
    const auto& from = source.nodes.at(index);
    // A node already placed is refused, which also ends the recursion if the children form a loop.
    Require(nodeIndexes[index] < 0, "a node has two parents");
    // Its children are left out with it, and its entry in nodeIndexes stays -1.
    if (from.name.ends_with(FarSuffix)) return;
    const int added = nodeIndexes[index] = static_cast<int>(model.nodes.size());
    Model::Node node{from.name, parent, ReadPose(from), ToJson(from.extras)};
    if (from.mesh >= 0) {
      node.mesh = MeshAt(from.mesh);
      for (const auto& primitive : source.meshes[from.mesh].primitives) {
        node.materials.push_back(primitive.material < 0 ? plain : model.materials.at(primitive.material));
      }
    }
    // Added before its children, so a parent always comes earlier in the list than they do, at the
    // index that they were given.
    model.nodes.push_back(std::move(node));
    for (int child : from.children) ReadNode(child, added);
  }

  void ReadTree(const std::string& name) {
    const std::vector<int> roots =
        source.scenes.empty() ? std::vector<int>{} : source.scenes.at(std::max(source.defaultScene, 0)).nodes;
    // With no root or several, an empty node goes in first and becomes the parent of them all. A
    // single root is used as it is.
    if (roots.size() != 1) model.nodes.emplace_back();
    for (int root : roots) ReadNode(root, roots.size() == 1 ? -1 : 0);
    // This happens when the only root is itself a far level, which ReadNode leaves out.
    Require(!model.nodes.empty(), "there is no root");
    if (model.nodes.front().name.empty()) model.nodes.front().name = name;
  }

  void ReadSkins() {
    const Mat4 mirror = glm::scale(Mat4(1), MirrorX);
    for (size_t i = 0; i < source.nodes.size(); ++i) {
      if (source.nodes[i].skin < 0 || source.nodes[i].mesh < 0 || nodeIndexes[i] < 0) continue;
      const auto& from = source.skins.at(source.nodes[i].skin);
      auto skin = std::make_shared<Model::Skin>();
      // Runs after the whole tree is read, since a joint may come later in it than the node that
      // wears the skin.
      for (int joint : from.joints) skin->joints.push_back(nodeIndexes.at(joint));
      Require(skin->joints.size() <= Model::MaxJoints, "a skin has more than 64 joints");
      Require(std::ranges::find(skin->joints, -1) == skin->joints.end(), "a joint is not in the scene");
      if (from.inverseBindMatrices >= 0) skin->inverseBinds = Elements<Mat4>(from.inverseBindMatrices);
      // Joints without a matrix in the file get the identity.
      skin->inverseBinds.resize(skin->joints.size(), Mat4(1));
      // Mirrored on both sides because the matrix both takes and gives points in mirrored space.
      // The mirror is its own inverse, so no other matrix is needed.
      for (Mat4& matrix : skin->inverseBinds) matrix = mirror * matrix * mirror;

      Model::Node& node = model.nodes[nodeIndexes[i]];
      for (const Mesh* mesh : {node.mesh.get(), node.mesh->far.get()}) {
        // The largest of a vertex's four joint numbers must exist, even where its weight is 0: a
        // skin of 20 joints allows 0 to 19. The far level is checked too, since it is bent by the
        // same joints.
        auto inSkin = [&](glm::u8vec4 j) { return std::max({j.x, j.y, j.z, j.w}) < skin->joints.size(); };
        if (!mesh) continue;
        const auto& joints = mesh->surface.Get()->joints;
        Require(!joints.empty() && std::ranges::all_of(joints, inSkin), "a mesh does not fit its skin");
      }
      node.skin = std::move(skin);
    }
  }

  void ReadTrack(const tinygltf::AnimationSampler& sampler, AnimationClip::Track& track) {
    // Tracks that name the same input accessor share one list of times.
    auto& times = keyTimes[sampler.input];
    if (!times) times = std::make_shared<const std::vector<float>>(Elements<float>(sampler.input));
    track.times = times;
    track.stepped = sampler.interpolation == "STEP";
    track.values = Elements<Vec4>(sampler.output);
    // Of a cubic key's in tangent, value and out tangent, the value is kept.
    if (sampler.interpolation == "CUBICSPLINE" && track.values.size() == times->size() * 3) {
      // Key i reads from i * 3 + 1, which is ahead of where it writes, so moving forward in place
      // overwrites nothing still needed: key 2 takes value 7.
      for (size_t i = 0; i < times->size(); ++i) track.values[i] = track.values[i * 3 + 1];
      track.values.resize(times->size());
    }
    Require(track.values.size() == times->size(), "a clip's keys and times differ in number");
    // Sizes along the axes are the same in a mirrored space, so scale keys stay as they are.
    if (track.channel == AnimationClip::Channel::Scale) return;
    const Vec4 mirror = track.channel == AnimationClip::Channel::Rotation ? MirrorRotation : Vec4(MirrorX, 0);
    for (Vec4& value : track.values) value *= mirror;
  }

  void ReadChannel(const tinygltf::Animation& from, const tinygltf::AnimationChannel& channel,
                   Skeleton& skeleton, AnimationClip& clip) {
    using Channel = AnimationClip::Channel;
    AnimationClip::Track track{nodeIndexes.at(channel.target_node)};
    // Skips nodes that are not in the tree and the weights of morph targets.
    if (track.node < 0 || channel.target_path == "weights") return;
    Skeleton::Node& node = skeleton.nodes[track.node];
    track.channel = channel.target_path == "translation" ? Channel::Position
                    : channel.target_path == "rotation"  ? Channel::Rotation
                                                         : Channel::Scale;
    ReadTrack(from.samplers.at(channel.sampler), track);
    // The skeleton is shared by all the clips of the model, so the flags add up: a node is marked
    // if even one clip moves it.
    node.movesPosition |= track.channel == Channel::Position;
    node.movesRotation |= track.channel == Channel::Rotation;
    node.movesScale |= track.channel == Channel::Scale;
    if (track.channel == Channel::Position) {
      // Finds how far a key takes the node from its rest position. Both are already mirrored here,
      // so they can be compared.
      for (const Vec4& value : track.values)
        clip.reach = std::max(clip.reach, glm::distance(Vec3(value), node.rest.position));
    }
    // The list of times has a last entry, because Elements refuses an empty accessor.
    clip.length = std::max(clip.length, track.times->back());
    clip.tracks.push_back(std::move(track));
  }

  void ReadClips() {
    if (source.animations.empty()) return;
    const auto skeleton = std::make_shared<Skeleton>();
    std::vector<int> childCounts(model.nodes.size());
    for (const Model::Node& node : model.nodes) {
      // Counts up per parent, so each node also gets its number among its siblings: the third
      // child of a node gets 2.
      skeleton->nodes.push_back(
          {node.name, node.parent, node.parent < 0 ? 0 : childCounts[node.parent]++, node.pose});
    }
    for (const auto& from : source.animations) {
      auto clip = std::make_shared<AnimationClip>();
      clip->name = from.name;
      clip->skeleton = skeleton;
      clip->extras = ToJson(from.extras);
      const Json& loop = clip->extras["loop"];
      // Accepts both 0 or 1 and true or false.
      clip->loops = loop.isNumber() ? loop.AsInt() != 0 : FromJson<bool>(loop);
      ReadJson(clip->extras["events"], clip->events);
      // Events at the same time keep the order they have in the file.
      std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
      for (const auto& channel : from.channels) ReadChannel(from, channel, *skeleton, *clip);
      model.clips.push_back(std::move(clip));
    }
  }

  // Held by reference, so the parsed file must outlive the Reader.
  const tinygltf::Model& source;
  std::filesystem::path file;
  Model model;
  std::vector<int> nodeIndexes;
  std::vector<TexturePtr> textures;
  std::map<int, std::shared_ptr<const Mesh>> meshes;
  std::map<int, std::shared_ptr<const std::vector<float>>> keyTimes;
  // Shared by all primitives in the model that name no material.
  MaterialPtr plain = std::make_shared<Material>();
};

Mesh::Surface ReadSurface(const std::filesystem::path& file, int meshIndex) {
  try {
    // Parses the whole file again for one mesh, but leaves its pictures alone. A file that has
    // since gone or changed may throw here, long after the model was loaded.
    const tinygltf::Model source = Parse(file, SkipImage);
    return Reader(source, {}).SurfaceOf(meshIndex);
  } catch (const std::exception& error) {
    throw DamagedAsset("The model " + file.string() + " is damaged: " + error.what());
  }
}

}  // namespace

Model Model::Read(const std::filesystem::path& file) {
  Model model = ReadOffThread(file);
  model.LoadNamedPictures();
  return model;
}

void Model::LoadNamedPictures() {
  // The list is emptied before the loop, so a second call loads nothing again.
  for (const auto& [material, picture] : std::exchange(namedPictures, {}))
    material->SetMainTexture(Texture::Load(picture, true));
}

Model Model::ReadOffThread(const std::filesystem::path& file) {
  try {
    const tinygltf::Model source = Parse(file, KeepEncoded);
    // Bad indexes, failed requirements and parser errors all arrive below as exceptions, and leave
    // as a DamagedAsset that names the file.
    return Reader(source, file).Read(file.stem().string());
  } catch (const std::exception& error) {
    throw DamagedAsset("The model " + file.string() + " is damaged: " + error.what());
  }
}

}  // namespace pt
