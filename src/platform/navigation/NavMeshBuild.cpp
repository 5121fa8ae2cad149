/*
 * Turns world-space triangles and links into one tile of Detour data by way of Recast. Triangles
 * of area 0 are rasterised into a heightfield, which becomes compact ground, regions, contours,
 * polygons and at last a detail mesh; triangles of other areas only mark the compact ground. Area
 * numbers are one higher inside Recast and are shifted back in MakeTile. A stage that fails
 * throws, and what the earlier stages allocated is released on the way out.
 */
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cmath>
#include <stdexcept>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"

namespace pt {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.05f;
constexpr float AgentHeight = 1.5f;
constexpr float AgentClimb = 0.5f;
constexpr float SteepestSlope = 50;
// Both quotients are whole, 1.5 / 0.05 = 30 and 0.5 / 0.05 = 10; the conversion to int would cut
// off a fraction.
constexpr int HeightCells = AgentHeight / CellHeight;
constexpr int ClimbCells = AgentClimb / CellHeight;
constexpr int SmallestIslandCells = 32;
constexpr float EdgeErrorCells = 1.3f;
constexpr int LongestEdgeCells = 48;
constexpr float DetailSpacing = 1.5f;
constexpr float DetailError = 0.08f;
constexpr float LinkSnapRadius = 1.5f;
// How far above and below itself a marking mesh reaches.
constexpr float MarkReachUp = 1;
constexpr float MarkReachDown = 50;

// These match the first two names in Navigation::AreaFromName, so the two places must change
// together.
constexpr int WalkableArea = 0;
constexpr int BlockedArea = 1;

// Recast keeps area 0 for "no ground", so ours are one higher there.
unsigned char RecastArea(int area) { return area == BlockedArea ? RC_NULL_AREA : area + 1; }

template <class T>
auto Own(T* pointer, void (*release)(T*)) {
  if (!pointer) throw std::bad_alloc();
  return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the navigation mesh cannot be built");
}

// Only ground counts, so marks do not widen the grid. Each corner gets a margin of 1: a flat
// square from 0 to 10 gives -1 to 11, which is 12 / 0.25 = 48 cells a side.
std::optional<Bounds> GroundBounds(const NavGeometry& geometry) {
  std::optional<Bounds> bounds;
  for (const auto& [corners, area] : geometry.triangles) {
    if (area != WalkableArea) continue;
    for (const Vec3& corner : corners) {
      const Bounds around{corner - Vec3(1), corner + Vec3(1)};
      bounds = bounds ? bounds->Including(around) : around;
    }
  }
  return bounds;
}

void RasteriseGround(rcContext& context, const NavGeometry& geometry, rcHeightfield& field) {
  const float flattest = std::cos(glm::radians(SteepestSlope));
  for (const auto& [corners, area] : geometry.triangles) {
    if (area != WalkableArea) continue;
    const auto& [a, b, c] = corners;
    // The winding counts: 50 degrees asks for a y of at least about 0.64, and a triangle wound to
    // face down has a negative one. Those that fail are still drawn, solid but not walkable.
    const bool walkable = Normalized(glm::cross(b - a, c - a)).y >= flattest;
    Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RecastArea(walkable ? WalkableArea : BlockedArea),
                              field, ClimbCells));
  }
  // This makes low steps on walkable ground walkable too. The headroom filter comes second, so
  // that it also tests what was added here.
  rcFilterLowHangingWalkableObstacles(&context, ClimbCells, field);
  rcFilterWalkableLowHeightSpans(&context, HeightCells, field);
}

void MarkAreas(rcContext& context, const NavGeometry& geometry, bool blocked, rcCompactHeightfield& ground) {
  for (const auto& [corners, area] : geometry.triangles) {
    if (area == WalkableArea || (area == BlockedArea) != blocked) continue;
    const auto [lowest, highest] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Recast passes over cells without ground, so a mark can rename or remove ground but not
    // create it. The corners are read as nine floats in a row.
    rcMarkConvexPolyArea(&context, &corners[0].x, 3, lowest - MarkReachDown, highest + MarkReachUp,
                         RecastArea(area), ground);
  }
}

std::vector<unsigned char> MakeTile(const NavGeometry& geometry, rcPolyMesh& polygons,
                                    const rcPolyMeshDetail& detail) {
  if (polygons.npolys == 0) return {};
  for (int i = 0; i < polygons.npolys; ++i) {
    // Undoes the shift of RecastArea: Recast's 3 is area 2 again, with the flag 1 << 2 = 4, the
    // bit that area masks use.
    polygons.areas[i] -= 1;
    polygons.flags[i] = 1 << polygons.areas[i];
  }
  // The parameters below only point at these lists, so they must live until the tile is made.
  const size_t linkCount = geometry.links.size();
  const std::vector<float> linkRadii(linkCount, LinkSnapRadius);
  const std::vector<unsigned short> linkFlags(linkCount, 1 << WalkableArea);
  const std::vector<unsigned char> linkAreas(linkCount, WalkableArea);
  const std::vector<unsigned char> linkDirections(linkCount, DT_OFFMESH_CON_BIDIR);

  dtNavMeshCreateParams params{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .detailMeshes = detail.meshes,
      .detailVerts = detail.verts,
      .detailVertsCount = detail.nverts,
      .detailTris = detail.tris,
      .detailTriCount = detail.ntris,
      .offMeshConVerts = linkCount ? &geometry.links[0].start.x : nullptr,
      .offMeshConRad = linkRadii.data(),
      .offMeshConFlags = linkFlags.data(),
      .offMeshConAreas = linkAreas.data(),
      .offMeshConDir = linkDirections.data(),
      .offMeshConCount = static_cast<int>(linkCount),
      .walkableHeight = AgentHeight,
      .walkableRadius = Navigation::BuildRadius,
      .walkableClimb = 2 * AgentClimb,
      .cs = CellSize,
      .ch = CellHeight,
      .buildBvTree = true,
  };
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  // Recast rounds every height up to the next cell; this puts feet back on the ground.
  params.bmin[1] -= CellHeight;
  params.bmax[1] += CellHeight;
  // The polygons' heights are counted in cells from bmin and move with it, but detail heights are
  // absolute and need lowering themselves.
  for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= 2 * CellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  const auto owner = Own<void>(data, dtFree);
  return {data, data + size};
}

}  // namespace

std::string NavBuildRecipe() {
  // The code that builds is the program's and Recast's: a new build of either may build differently.
  const auto stamp = [](const char* file) {
    struct stat status{};
    if (!file || stat(file, &status) != 0) return std::string("?");
    return fmt::format("{}:{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
  };
  // Asks which file holds the running Recast, so that exchanging a shared library changes the
  // recipe even when the program stays the same.
  Dl_info recast{};
  dladdr(reinterpret_cast<void*>(&rcBuildRegions), &recast);
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", stamp("/proc/self/exe"),
                     stamp(recast.dli_fname), DT_NAVMESH_VERSION, CellSize, CellHeight, AgentHeight,
                     AgentClimb, SteepestSlope, SmallestIslandCells, EdgeErrorCells, LongestEdgeCells,
                     DetailSpacing, DetailError, LinkSnapRadius, MarkReachUp, MarkReachDown,
                     Navigation::BuildRadius);
}

std::vector<unsigned char> BuildNavTile(const NavGeometry& geometry) {
  const std::optional<Bounds> bounds = GroundBounds(geometry);
  if (!bounds) return {};
  rcContext context(false);
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&bounds->min.x, &bounds->max.x, CellSize, &width, &depth);

  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, width, depth, &bounds->min.x, &bounds->max.x, CellSize,
                            CellHeight));
  RasteriseGround(context, geometry, *field);

  const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, HeightCells, ClimbCells, *field, *ground));
  // Blocked marks go in before the erosion, so the mesh keeps its distance from them as it does
  // from edges: 0.5 / 0.25 = 2 cells.
  MarkAreas(context, geometry, true, *ground);
  Check(rcErodeWalkableArea(&context, RoundToInt(Navigation::BuildRadius / CellSize), *ground));
  MarkAreas(context, geometry, false, *ground);
  Check(rcBuildDistanceField(&context, *ground));
  // Needs the distance field made just before. Lone regions under 32 cells, or 2 square units, are
  // dropped; those under 384 cells are merged into neighbours where possible.
  Check(rcBuildRegions(&context, *ground, 0, SmallestIslandCells, 12 * SmallestIslandCells));

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *ground, EdgeErrorCells, LongestEdgeCells, *contours));
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Check(rcBuildPolyMeshDetail(&context, *polygons, *ground, DetailSpacing, DetailError, *detail));
  return MakeTile(geometry, *polygons, *detail);
}

}  // namespace pt
