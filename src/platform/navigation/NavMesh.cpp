#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace pt {
namespace {

constexpr int QueryNodes = 2048;
constexpr float FirstSearchReach = 2;
// Ground that is cut off and smaller than this share of the largest stretch is a pocket.
constexpr float PocketShare = 0.1f;

// The polygons that can be reached from the first, which are marked as seen.
std::vector<dtPolyRef> Flood(const dtNavMesh& mesh, dtPolyRef first, std::set<dtPolyRef>& seen) {
  std::vector<dtPolyRef> reached;
  if (seen.insert(first).second) reached.push_back(first);
  for (size_t i = 0; i < reached.size(); ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(reached[i], &tile, &polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      if (seen.insert(tile->links[link].ref).second) reached.push_back(tile->links[link].ref);
    }
  }
  return reached;
}

// Obstacles wall in scraps of ground. Nobody may be sent to one, or be put on one and never get out.
void ClosePockets(dtNavMesh& mesh) {
  const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
  std::set<dtPolyRef> seen;
  std::vector<std::vector<dtPolyRef>> stretches;
  size_t largest = 0;
  for (int i = 0; i < tile.header->polyCount; ++i) {
    stretches.push_back(Flood(mesh, mesh.getPolyRefBase(&tile) | i, seen));
    largest = std::max(largest, stretches.back().size());
  }
  for (const std::vector<dtPolyRef>& stretch : stretches) {
    if (stretch.size() >= PocketShare * largest) continue;
    for (const dtPolyRef polygon : stretch) mesh.setPolyFlags(polygon, 0);
  }
}

}  // namespace

NavMesh::NavMesh(NavGeometry geometry) : NavMesh(geometry, CachedNavTile(geometry)) {}

NavMesh::NavMesh(NavGeometry geometry, std::vector<unsigned char> made)
    : geometry_(std::move(geometry)), tile(std::move(made)) {
  if (empty()) return;
  if (dtStatusFailed(mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
      dtStatusFailed(query.init(&mesh, QueryNodes))) {
    throw std::runtime_error("the navigation mesh cannot be opened");
  }
  ClosePockets(mesh);
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float maxDistance, int areaMask) const {
  if (empty()) return std::nullopt;
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  // Most points are on the mesh or near it, so a wide search starts small.
  for (float reach = std::min(FirstSearchReach, maxDistance);; reach = std::min(reach * 4, maxDistance)) {
    const Vec3 extents(reach);
    Place place;
    query.findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.position.x);
    if (place.polygon && glm::distance(place.position, point) <= reach) return place;
    if (!(reach < maxDistance)) return std::nullopt;
  }
}

int NavMesh::AreaMaskOf(dtPolyRef polygon) const {
  unsigned short flags = 0;
  mesh.getPolyFlags(polygon, &flags);
  return flags;
}

}  // namespace pt
