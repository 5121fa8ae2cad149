#pragma once

// A Detour mesh, built with Recast. For the engine and the tools only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace pt {

// Everything that a mesh is built from, in world space.
struct NavGeometry {
  struct Triangle {
    std::array<Vec3, 3> corners;
    int area = 0;
    bool operator==(const Triangle&) const = default;
  };
  struct Link {
    Vec3 start;
    Vec3 end;
    bool operator==(const Link&) const = default;
  };

  std::vector<Triangle> triangles;
  std::vector<Link> links;

  bool operator==(const NavGeometry&) const = default;
};

// One tile of Detour data; empty when there is no ground to walk on.
std::vector<unsigned char> BuildNavTile(const NavGeometry& geometry);
// Everything besides the geometry that decides what BuildNavTile makes.
std::string NavBuildRecipe();

using NavTileBuilder = std::function<std::vector<unsigned char>(const NavGeometry&)>;
// The same, read from the cache folder when it was built from the same geometry before, and kept there when
// it is built now. A cache file that is damaged or cannot be read is built and written again.
std::vector<unsigned char> CachedNavTile(const NavGeometry& geometry,
                                         const NavTileBuilder& build = BuildNavTile);
// The same with the cache folder given, so that it can run on a worker thread.
std::vector<unsigned char> CachedNavTile(const NavGeometry& geometry, const std::filesystem::path& folder,
                                         const NavTileBuilder& build = BuildNavTile);
std::filesystem::path NavCacheFolder();

class NavMesh {
 public:
  struct Place {
    dtPolyRef polygon = 0;
    Vec3 position;
  };

  explicit NavMesh(NavGeometry geometry);
  // With the tile that CachedNavTile made of the same geometry.
  NavMesh(NavGeometry geometry, std::vector<unsigned char> tile);

  bool empty() const { return tile.empty(); }
  const NavGeometry& geometry() const { return geometry_; }
  dtNavMesh& detour() { return mesh; }

  std::optional<Place> Nearest(Vec3 point, float maxDistance, int areaMask) const;
  int AreaMaskOf(dtPolyRef polygon) const;

 private:
  NavGeometry geometry_;
  std::vector<unsigned char> tile;
  dtNavMesh mesh;
  dtNavMeshQuery query;
};

}  // namespace pt
