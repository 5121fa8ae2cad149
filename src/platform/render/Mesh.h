#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace pt {

// The corners of a mesh's triangles, as places in its positions. They take 16 bits each while every one
// fits, as they nearly always do, and all of them take 32 from the first that does not.
class IndexList {
 public:
  IndexList() = default;
  IndexList(std::initializer_list<uint32_t> indices) { Append(indices); }

  size_t size() const { return wide ? wideIndices.size() : narrowIndices.size(); }
  bool empty() const { return size() == 0; }
  uint32_t operator[](size_t i) const { return wide ? wideIndices[i] : narrowIndices[i]; }

  // Whether they take 32 bits each.
  bool Wide() const { return wide; }
  size_t Bytes() const { return wide ? wideIndices.size() * 4 : narrowIndices.size() * 2; }
  // The indices as they are kept, for whoever takes them in either width.
  const void* Data() const {
    return wide ? static_cast<const void*>(wideIndices.data()) : narrowIndices.data();
  }
  // Calls `visit` with a span of `count` indices from `first`, of uint16_t or of uint32_t, and returns what
  // it returns: the way to read many of them at full speed.
  template <class Visit>
  decltype(auto) Read(Visit&& visit, size_t first = 0, size_t count = SIZE_MAX) const {
    if (wide) return visit(Span(wideIndices, first, count));
    return visit(Span(narrowIndices, first, count));
  }

  void push_back(uint32_t index);
  void Append(std::initializer_list<uint32_t> indices);
  void shrink_to_fit();

 private:
  template <class Index>
  static std::span<const Index> Span(const std::vector<Index>& list, size_t first, size_t count) {
    return std::span(list).subspan(first, std::min(count, list.size() - first));
  }
  void Widen();

  bool wide = false;
  std::vector<uint16_t> narrowIndices;
  std::vector<uint32_t> wideIndices;
};

// Triangles in game space. For each triangle (a, b, c), cross(b - a, c - a) points outwards.
// A mesh is shared and never changes once it is in use.
struct Mesh {
  // The run of indices that one material slot draws.
  struct Part {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The mean height of its corners, which tells the layers of a landscape apart.
    float height = 0;
  };

  // What only drawing reads: the driver's copy is made of it, and a batch copies it. Each list but the
  // indices is empty or has one entry for each vertex.
  struct Surface {
    std::vector<Vec3> normals;
    std::vector<glm::u8vec4> colors;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::u8vec4> weights;  // Largest first; they add up to 255.
    std::vector<float> swayHeights;    // Stands in for y once a batch has moved the positions.
    // A skin's positions and indices. Only the driver reads them once the bounds are known, so a skinned
    // mesh keeps them here, to go with the rest, and its own lists are empty.
    std::vector<Vec3> skinPositions;
    IndexList skinIndices;

    size_t Bytes() const;
  };

  // Keeps a mesh's surface. A mesh read from a file lets go of it once only the driver would read it, and
  // has it read from the file again whenever it is wanted after that. Whoever is given it keeps it for as
  // long as they hold it, so a mesh that lets go changes under no reader. Safe on any thread.
  class SurfaceKeeper {
   public:
    SurfaceKeeper(Surface surface = {});
    SurfaceKeeper(const SurfaceKeeper& other);
    SurfaceKeeper(SurfaceKeeper&& other) noexcept = default;
    SurfaceKeeper& operator=(const SurfaceKeeper& other);
    SurfaceKeeper& operator=(SurfaceKeeper&& other) noexcept = default;
    ~SurfaceKeeper();

    // For whoever makes the mesh, before it is shared.
    Surface& Edit();
    // The surface, read again if it was let go. A file that can no longer be read gives an empty surface,
    // with an error line.
    std::shared_ptr<const Surface> Get() const;
    // The surface if it is kept, or else null: what the mesh holds, without reading.
    std::shared_ptr<const Surface> Kept() const;
    // How to read the surface of a mesh of `vertexCount` vertices again once it has been let go.
    void ReadAgainWith(std::function<Surface()> read, size_t vertexCount);
    // Does nothing unless the surface can be read again.
    void LetGo() const;

   private:
    struct State;
    std::shared_ptr<State> state;
  };

  // Counts the meshes that have ended, on any thread, for whoever keeps something made of them: they need
  // only look for the ones gone when the count has moved. Once it has, every weak pointer to those meshes
  // has expired.
  class Ends {
   public:
    Ends() = default;
    Ends(const Ends&) {}
    Ends& operator=(const Ends&) { return *this; }
    ~Ends();
    static uint64_t Count();
  };

  // A larger mesh is worth a draw of its own, so no batch takes it.
  static constexpr size_t MostBatchedVertices = 1500;

  std::string name;
  // Both empty for a skin read from a model, whose surface holds them.
  std::vector<Vec3> positions;
  IndexList indices;
  std::vector<Part> parts;
  Bounds bounds;
  SurfaceKeeper surface;

  // A coarser mesh with the same parts, and how far its surface strays from this one.
  std::shared_ptr<const Mesh> far;
  float farError = 0;
  Ends ends;

  // Works out the bounds and the parts' heights, and supplies smooth normals and a single part where there
  // are none.
  void Complete();
  // Whether anything but the driver may still want its surface: a batch, unless it is too large or skinned.
  bool MayBeBatched() const;
  // For a skin, once it is complete: its positions and indices go to its surface, since nothing but the
  // driver reads them.
  void MoveSkinToSurface();

 private:
  void MakeNormals();
};

}  // namespace pt
