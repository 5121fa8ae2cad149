#include "platform/render/gl/GpuStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/render/WaterPattern.h"

namespace pt {
namespace {

// What the driver keeps of a vertex, 36 bytes: the normal in 10 bits a signed axis, and the uvs in 16 bits
// each where they stay within the picture, as they do unless it repeats (then they take 40).
template <class Uv>
struct Vertex {
  Vec3 position;
  std::uint32_t normal;
  float height;
  glm::u8vec4 color;
  Uv uv;
  glm::u8vec4 joints;
  glm::u8vec4 weights;
};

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

template <class Uv>
void UploadVertices(const Mesh& mesh, const Mesh::Surface& surface) {
  std::vector<Vertex<Uv>> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i],
                   PackNormal(At(surface.normals, i, WorldUp)),
                   At(surface.swayHeights, i, mesh.positions[i].y),
                   At(surface.colors, i, glm::u8vec4(255)),
                   PackUv<Uv>(At(surface.uvs, i)),
                   At(surface.joints, i),
                   At(surface.weights, i)};
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex<Uv>), vertices.data(), GL_STATIC_DRAW);

  auto point = [](Attribute attribute, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex<Uv>), BufferOffset(offset));
  };
  point(AtPosition, 3, GL_FLOAT, offsetof(Vertex<Uv>, position));
  point(AtNormal, 4, GL_INT_2_10_10_10_REV, offsetof(Vertex<Uv>, normal));
  point(AtHeight, 1, GL_FLOAT, offsetof(Vertex<Uv>, height));
  point(AtColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex<Uv>, color));
  point(AtUv, 2, std::is_same_v<Uv, ShortUv> ? GL_UNSIGNED_SHORT : GL_FLOAT, offsetof(Vertex<Uv>, uv));
  point(AtWeights, 4, GL_UNSIGNED_BYTE, offsetof(Vertex<Uv>, weights));
  glEnableVertexAttribArray(AtJoints);
  glVertexAttribIPointer(AtJoints, 4, GL_UNSIGNED_BYTE, sizeof(Vertex<Uv>),
                         BufferOffset(offsetof(Vertex<Uv>, joints)));
}

// Gives the type of its indices: 16 bits where there are few enough vertices, as there nearly always are.
GLenum UploadMesh(const Mesh& mesh) {
  const auto surface = mesh.surface.Get();
  const bool uvsInside = std::ranges::all_of(
      surface->uvs, [](const Vec2& uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; });
  uvsInside ? UploadVertices<ShortUv>(mesh, *surface) : UploadVertices<Vec2>(mesh, *surface);
  // Nothing else reads the surface of a mesh that no batch can take. It is read again for another store.
  if (!mesh.MayBeBatched()) mesh.surface.LetGo();
  if (mesh.positions.size() > std::numeric_limits<std::uint16_t>::max() + size_t{1}) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh.indices) * sizeof(uint32_t), mesh.indices.data(),
                 GL_STATIC_DRAW);
    return GL_UNSIGNED_INT;
  }
  const std::vector<std::uint16_t> indices(mesh.indices.begin(), mesh.indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint16_t), indices.data(),
               GL_STATIC_DRAW);
  return GL_UNSIGNED_SHORT;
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

void UploadTexture(const Texture& texture, bool blocksSampled) {
  const TextureLevels levels = texture.TakeLevels(blocksSampled);
  for (size_t index = 0; index < levels.levels.size(); ++index) {
    const TextureLevel& level = levels.levels[index];
    if (levels.blocks) {
      glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), ColorBlocksFormat, level.width,
                             level.height, 0, static_cast<GLsizei>(level.bytes.size()), level.bytes.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, level.bytes.data());
    }
  }
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

GpuStore::GpuStore() : samplesBlocks(SamplesColorBlocks()) {}

void GpuStore::Bind(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& copy = meshes[mesh.get()];
  glBindVertexArray(copy.layout);
  if (copy.original.expired()) {
    copy.original = mesh;
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    copy.indexType = UploadMesh(*mesh);
  }
  boundIndexType = copy.indexType;
}

void GpuStore::Bind(const TexturePtr& texture) {
  if (!white) white = std::make_shared<Texture>(WhitePixel);
  const TexturePtr& shown = texture ? texture : white;
  GpuTexture& copy = textures[shown.get()];
  BindTexture(PictureUnit, copy.name);
  if (!copy.original.expired()) return;
  copy.original = shown;
  UploadTexture(*shown, samplesBlocks);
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

void GpuStore::DropUnused() {
  auto unused = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes, unused);
  std::erase_if(textures, unused);
}

}  // namespace pt
