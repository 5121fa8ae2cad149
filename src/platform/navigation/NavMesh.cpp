#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <stdexcept>

namespace pt {
namespace {

constexpr int QueryNodes = 2048;
constexpr float FirstSearchReach = 2;

}  // namespace

NavMesh::NavMesh(NavGeometry geometry) : geometry_(std::move(geometry)), tile(BuildNavTile(geometry_)) {
  if (empty()) return;
  if (dtStatusFailed(mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
      dtStatusFailed(query.init(&mesh, QueryNodes))) {
    throw std::runtime_error("the navigation mesh cannot be opened");
  }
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
