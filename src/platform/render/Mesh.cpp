/*
 * Finishes meshes for use and manages the memory they hold. A maker fills the lists, then calls
 * Complete, which needs the positions and indices in place, and only then MoveSkinToSurface, which
 * takes them away from a skin. The surface sits behind a lock in its keeper, which can drop it and
 * read it again on demand. Indices start at 16 bits and widen when one needs more.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <span>
#include <stdexcept>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"

namespace pt {
namespace {

std::atomic<uint64_t> meshesEnded{0};

template <class... Lists>
size_t BytesOf(const Lists&... lists) {
  return ((lists.size() * sizeof(typename Lists::value_type)) + ...);
}

}  // namespace

// A shared mesh has no owners left before its destructor runs. The release here pairs with the
// acquire in Count, so whoever sees the new count also sees the weak pointers expired.
Mesh::Ends::~Ends() { meshesEnded.fetch_add(1, std::memory_order_release); }

uint64_t Mesh::Ends::Count() { return meshesEnded.load(std::memory_order_acquire); }

void IndexList::push_back(uint32_t index) {
  // 65535 still fits in 16 bits; 65536 moves the whole list over first.
  if (!wide && index > std::numeric_limits<uint16_t>::max()) Widen();
  if (wide) {
    wideIndices.push_back(index);
  } else {
    narrowIndices.push_back(static_cast<uint16_t>(index));
  }
}

void IndexList::Append(std::initializer_list<uint32_t> indices) {
  for (const uint32_t index : indices) push_back(index);
}

void IndexList::shrink_to_fit() {
  narrowIndices.shrink_to_fit();
  wideIndices.shrink_to_fit();
}

void IndexList::Widen() {
  // Keeps the room already reserved, and at least one place more, so the push that follows does
  // not reallocate.
  wideIndices.reserve(std::max(narrowIndices.capacity(), narrowIndices.size() + 1));
  wideIndices.assign(narrowIndices.begin(), narrowIndices.end());
  narrowIndices = {};
  wide = true;
}

size_t Mesh::Surface::Bytes() const {
  return BytesOf(normals, colors, uvs, joints, weights, swayHeights, skinPositions) + skinIndices.Bytes();
}

struct Mesh::SurfaceKeeper::State {
  mutable std::mutex lock;
  std::shared_ptr<Surface> kept;
  std::function<Surface()> readAgain;
  size_t vertexCount = 0;
};

Mesh::SurfaceKeeper::SurfaceKeeper(Surface surface) : state(std::make_shared<State>()) {
  state->kept = std::make_shared<Surface>(std::move(surface));
}

// A copy gets a surface and a state of its own, so editing it leaves the other alone. Get may read
// the file and takes the lock itself, so it has to finish before the guard below is taken.
Mesh::SurfaceKeeper::SurfaceKeeper(const SurfaceKeeper& other) : SurfaceKeeper(*other.Get()) {
  const std::scoped_lock guard(other.state->lock);
  state->readAgain = other.state->readAgain;
  state->vertexCount = other.state->vertexCount;
}

Mesh::SurfaceKeeper& Mesh::SurfaceKeeper::operator=(const SurfaceKeeper& other) {
  if (this != &other) *this = SurfaceKeeper(other);
  return *this;
}

Mesh::SurfaceKeeper::~SurfaceKeeper() = default;

// The reference outlives the lock, so this suits only a mesh that no other thread can reach yet.
Mesh::Surface& Mesh::SurfaceKeeper::Edit() {
  const std::scoped_lock guard(state->lock);
  if (!state->kept) throw std::logic_error("a mesh's surface was let go before it was made");
  return *state->kept;
}

std::shared_ptr<const Mesh::Surface> Mesh::SurfaceKeeper::Kept() const {
  const std::scoped_lock guard(state->lock);
  return state->kept;
}

// What is read again goes to the caller and is not put back in `kept`: two calls after LetGo read
// the file twice. The result is never null.
std::shared_ptr<const Mesh::Surface> Mesh::SurfaceKeeper::Get() const {
  std::function<Surface()> read;
  size_t vertexCount = 0;
  {
    const std::scoped_lock guard(state->lock);
    if (state->kept) return state->kept;
    read = state->readAgain;
    vertexCount = state->vertexCount;
  }
  // Read outside the lock: it takes a while, and whoever comes meanwhile reads their own.
  try {
    auto surface = std::make_shared<const Surface>(read());
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == vertexCount; };
    if (fits(surface->normals) && fits(surface->colors) && fits(surface->uvs) && fits(surface->joints) &&
        fits(surface->weights) && fits(surface->swayHeights) && fits(surface->skinPositions)) {
      return surface;
    }
    Log::Error("A mesh's file now holds a mesh of another size");
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  Assets::ReportDamage();
  return std::make_shared<const Surface>();
}

// The count is handed in because the keeper cannot see its mesh, whose positions are empty once a
// skin's have moved.
void Mesh::SurfaceKeeper::ReadAgainWith(std::function<Surface()> read, size_t vertexCount) {
  const std::scoped_lock guard(state->lock);
  state->readAgain = std::move(read);
  state->vertexCount = vertexCount;
}

void Mesh::SurfaceKeeper::LetGo() const {
  const std::scoped_lock guard(state->lock);
  if (state->readAgain) state->kept = nullptr;
}

void Mesh::Complete() {
  // Starts from a real vertex so that the default bounds do not count as part of the mesh.
  if (!positions.empty()) bounds = {positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds = bounds.Including({position, position});
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size())});
  for (Part& part : parts) {
    // Averages over corners, so a vertex weighs once for each triangle using it: corners at
    // heights 0, 0 and 3 give 1. An empty part gets 0 instead of a division by zero. `firstIndex`
    // must lie within the list, since Read clamps only the count.
    part.height = indices.Read(
        [&](auto corners) {
          double sum = 0;
          for (const uint32_t corner : corners) sum += positions[corner].y;
          return corners.empty() ? 0 : static_cast<float>(sum / static_cast<double>(corners.size()));
        },
        part.firstIndex, part.indexCount);
  }
  Surface& made = surface.Edit();
  if (made.normals.empty()) MakeNormals();
  // The lists were grown a piece at a time, and every mesh of every model keeps some of them for good.
  const auto trim = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  trim(positions, indices, parts, made.normals, made.colors, made.uvs, made.joints, made.weights,
       made.swayHeights);
}

// A surface already let go gives false without a read, so ask before LetGo. A moved skin has no
// positions and passes the size test; its joints rule it out.
bool Mesh::MayBeBatched() const {
  const auto kept = surface.Kept();
  return kept && positions.size() <= MostBatchedVertices && kept->joints.empty();
}

// Call it once: a second run would put the emptied lists over the moved ones.
void Mesh::MoveSkinToSurface() {
  Surface& made = surface.Edit();
  if (made.joints.empty()) return;
  made.skinPositions = std::exchange(positions, {});
  made.skinIndices = std::exchange(indices, {});
}

void Mesh::MakeNormals() {
  std::vector<Vec3>& normals = surface.Edit().normals;
  normals.resize(positions.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    // Left at its full length, twice the triangle's area, so larger triangles pull harder on a
    // shared vertex: legs of 2 and 2 give 4, legs of 1 and 1 give 1.
    const Vec3 normal = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += normal;
  }
  // A vertex in no triangle, or whose normals cancel out, has no direction to normalize and points
  // up.
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? WorldUp : glm::normalize(normal);
}

}  // namespace pt
