#include "platform/render/gl/GpuStore.h"

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/render/WaterPattern.h"

namespace pt {
namespace {

// What the driver keeps of a vertex, 28 bytes: the normal in 10 bits a signed axis, and the uvs in 16 bits
// each where they stay within the picture, as they do unless it repeats (then they take 32). A skin's
// vertices carry their joints and weights as well, in 8 more.
struct Influences {
  glm::u8vec4 joints;
  glm::u8vec4 weights;
};
struct NoInfluences {};

template <class Uv, class Skin>
struct Vertex {
  Vec3 position;
  std::uint32_t normal;
  float height;
  glm::u8vec4 color;
  Uv uv;
  [[no_unique_address]] Skin skin;
};
static_assert(sizeof(Vertex<glm::u16vec2, NoInfluences>) == 28 &&
              sizeof(Vertex<glm::u16vec2, Influences>) == 36);

using ShortUv = glm::u16vec2;

template <class T>
T At(const std::vector<T>& list, size_t index, T otherwise = T(0)) {
  return list.empty() ? otherwise : list[index];
}

std::uint32_t PackNormal(const Vec3& normal) {
  const auto axis = [](float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, -1.f, 1.f) * 511)) & 0x3ffu;
  };
  return axis(normal.x) | (axis(normal.y) << 10) | (axis(normal.z) << 20);
}

template <class Uv>
Uv PackUv(const Vec2& uv) {
  if constexpr (std::is_same_v<Uv, ShortUv>) {
    return ShortUv(glm::round(uv * 65535.f));
  } else {
    return uv;
  }
}

template <class Uv, class Skin>
size_t UploadVertices(const Mesh& mesh, const Mesh::Surface& surface) {
  using Made = Vertex<Uv, Skin>;
  const std::vector<Vec3>& positions = surface.skinPositions.empty() ? mesh.positions : surface.skinPositions;
  std::vector<Made> vertices(positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Made& vertex = vertices[i];
    vertex.position = positions[i];
    vertex.normal = PackNormal(At(surface.normals, i, WorldUp));
    vertex.height = At(surface.swayHeights, i, positions[i].y);
    vertex.color = At(surface.colors, i, glm::u8vec4(255));
    vertex.uv = PackUv<Uv>(At(surface.uvs, i));
    if constexpr (std::is_same_v<Skin, Influences>) vertex.skin = {surface.joints[i], surface.weights[i]};
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Made), vertices.data(), GL_STATIC_DRAW);

  auto point = [](Attribute attribute, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Made), BufferOffset(offset));
  };
  point(AtPosition, 3, GL_FLOAT, offsetof(Made, position));
  point(AtNormal, 4, GL_INT_2_10_10_10_REV, offsetof(Made, normal));
  point(AtHeight, 1, GL_FLOAT, offsetof(Made, height));
  point(AtColor, 4, GL_UNSIGNED_BYTE, offsetof(Made, color));
  point(AtUv, 2, std::is_same_v<Uv, ShortUv> ? GL_UNSIGNED_SHORT : GL_FLOAT, offsetof(Made, uv));
  // Only the shaders of skins read these.
  if constexpr (std::is_same_v<Skin, Influences>) {
    point(AtWeights, 4, GL_UNSIGNED_BYTE, offsetof(Made, skin) + offsetof(Influences, weights));
    glEnableVertexAttribArray(AtJoints);
    glVertexAttribIPointer(AtJoints, 4, GL_UNSIGNED_BYTE, sizeof(Made),
                           BufferOffset(offsetof(Made, skin) + offsetof(Influences, joints)));
  }
  return vertices.size() * sizeof(Made);
}

template <class Uv>
size_t UploadVertices(const Mesh& mesh, const Mesh::Surface& surface) {
  // A skin's surface has both or neither.
  return surface.joints.empty() || surface.weights.size() != surface.joints.size()
             ? UploadVertices<Uv, NoInfluences>(mesh, surface)
             : UploadVertices<Uv, Influences>(mesh, surface);
}

struct Uploaded {
  GLenum indexType;
  size_t bytes;
};

// The indices go as the mesh keeps them, in 16 bits where they fit, as they nearly always do.
Uploaded UploadMesh(const Mesh& mesh) {
  const auto surface = mesh.surface.Get();
  const bool uvsInside = std::ranges::all_of(
      surface->uvs, [](const Vec2& uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; });
  const size_t vertexBytes =
      uvsInside ? UploadVertices<ShortUv>(mesh, *surface) : UploadVertices<Vec2>(mesh, *surface);
  // Nothing else reads the surface of a mesh that no batch can take. It is read again for another store.
  if (!mesh.MayBeBatched()) mesh.surface.LetGo();
  const IndexList& indices = surface->skinIndices.empty() ? mesh.indices : surface->skinIndices;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.Bytes()), indices.Data(),
               GL_STATIC_DRAW);
  return {indices.Wide() ? GLenum{GL_UNSIGNED_INT} : GLenum{GL_UNSIGNED_SHORT},
          vertexBytes + indices.Bytes()};
}

Picture WhitePixel() { return {1, 1, {255, 255, 255, 255}}; }

// The format of opaque pictures packed in colour blocks, which the context may sample.
constexpr GLenum ColorBlocksFormat = 0x83F0;

bool SamplesColorBlocks() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && (std::string_view(name) == "GL_EXT_texture_compression_s3tc" ||
                 std::string_view(name) == "GL_EXT_texture_compression_dxt1")) {
      return true;
    }
  }
  return false;
}

// Gives the bytes that the driver was given.
size_t UploadTexture(const Texture& texture, bool blocksSampled) {
  const TextureLevels levels = texture.TakeLevels(blocksSampled);
  size_t bytes = 0;
  for (size_t index = 0; index < levels.levels.size(); ++index) {
    const TextureLevel& level = levels.levels[index];
    bytes += level.bytes.size();
    if (levels.blocks) {
      glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), ColorBlocksFormat, level.width,
                             level.height, 0, static_cast<GLsizei>(level.bytes.size()), level.bytes.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, level.bytes.data());
    }
  }
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return bytes;
}

}  // namespace

GpuStore::GpuStore() : samplesBlocks(SamplesColorBlocks()) {}

void GpuStore::Bind(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& copy = meshes[mesh.get()];
  copy.boundAt = now;
  glBindVertexArray(copy.layout);
  if (copy.original.expired()) {
    copy.original = mesh;
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    const Uploaded uploaded = UploadMesh(*mesh);
    copy.indexType = uploaded.indexType;
    copy.bytes = uploaded.bytes;
  }
  boundIndexType = copy.indexType;
}

void GpuStore::Touch(const Mesh* mesh) {
  if (const auto found = meshes.find(mesh); found != meshes.end()) found->second.boundAt = now;
}

void GpuStore::Bind(const TexturePtr& texture) {
  if (!white) white = std::make_shared<Texture>(WhitePixel);
  const TexturePtr& shown = texture ? texture : white;
  GpuTexture& copy = textures[shown.get()];
  copy.boundAt = now;
  BindTexture(PictureUnit, copy.name);
  if (!copy.original.expired()) return;
  copy.original = shown;
  copy.bytes = UploadTexture(*shown, samplesBlocks);
}

void GpuStore::Prepare(const TexturePtr& texture) const {
  if (!texture) return;
  const auto copy = textures.find(texture.get());
  if (copy == textures.end() || copy->second.original.expired()) texture->Prepare(samplesBlocks);
}

void GpuStore::BindPattern() {
  PreparePattern();
  Bind(pattern);
}

void GpuStore::PreparePattern() {
  if (!pattern) pattern = std::make_shared<Texture>(MakeWaterPattern, true);
  Prepare(pattern);
}

void GpuStore::DrawFullScreen() {
  if (!fullScreen) {
    fullScreen = std::make_shared<Mesh>(
        Mesh{.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .indices = {0, 1, 2}});
  }
  Bind(fullScreen);
  DrawPart({0, 3});
}

void GpuStore::DrawPart(Mesh::Part part) const {
  const size_t indexBytes = boundIndexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(uint32_t);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), boundIndexType,
                 BufferOffset(part.firstIndex * indexBytes));
}

void GpuStore::DropUnused(double time) {
  // Only the time spent drawing counts, not the time away, so that a player back from the background finds
  // everything still made.
  now += std::clamp(time - lastTime, 0.0, LongestScreenSeconds);
  lastTime = time;
  auto dropped = [this](bool drop, const auto& copy) {
    if (drop) droppedBytes += copy.bytes;
    return drop;
  };
  auto idle = [this](const auto& copy) { return now - copy.boundAt > IdleSecondsKept; };
  // A picture is made again on the reading threads ahead of its draw, and a mesh that still has its surface
  // is quickly given to the driver again. One that let go of it keeps its copy, or else its file would be
  // read again in the middle of a draw.
  // Looking over every mesh copy costs more than a frame at rest can spare, so it is done only when a mesh
  // has ended, which lets go of an orphan in the same frame, and otherwise once a second for the idle rule.
  const uint64_t ended = Mesh::Ends::Count();
  if (ended != meshesEnded || std::abs(now - meshesLookedAt) >= 1) {
    meshesEnded = ended;
    meshesLookedAt = now;
    std::erase_if(meshes, [&](const auto& entry) {
      const auto original = entry.second.original.lock();
      return dropped(!original || (idle(entry.second) && original->surface.Kept()), entry.second);
    });
  }
  std::erase_if(textures, [&](const auto& entry) {
    return dropped(entry.second.original.expired() || idle(entry.second), entry.second);
  });
  // A software driver keeps its copies in the heap, where they leave free pages among the ones in use when
  // they go, with the models and pictures that they were made of. Those pages go back to the system once
  // there are enough of them to be worth the pass over the heap.
  if (droppedBytes < TrimAfterBytes) return;
  droppedBytes = 0;
  malloc_trim(0);
}

}  // namespace pt
