// `land`: an outline on the ground, swept through a profile and capped. It makes beaches, lawns, cliffs and
// hulls.
#include <algorithm>
#include <numeric>

#include "mesh/Curve.h"
#include "model/ModelBuilder.h"
#include "shapes/Primitives.h"

namespace pt {
namespace {

struct Land {
  std::vector<Vec2> outline;
  std::vector<Vec2> profile;  ///< Distance outside the outline, and height.
  float spacing = 0;
  float ragged = 0;
};

float Perimeter(const std::vector<Vec2>& outline) {
  float length = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    length += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
  return length;
}

Mesh MakeLand(const Land& land, float detail) {
  // Every span gets the same number of steps, taken from the mean span: a perimeter of 40 over 4
  // points with a spacing of 2 gives 5 steps at detail 1.
  const float perimeter = Perimeter(land.outline), spans = static_cast<float>(land.outline.size());
  const int steps = std::max(1, static_cast<int>(std::lround(perimeter / spans / land.spacing * detail)));
  const std::vector<Vec2> rim = SmoothCurve(land.outline, steps, true);
  const Vec2 middle = std::accumulate(land.outline.begin(), land.outline.end(), Vec2(0)) / spans;
  const int columns = static_cast<int>(rim.size()), lastSide = static_cast<int>(land.profile.size()) - 1;
  // The cap is rings that shrink to the middle, so that paint and shade have vertices to land on.
  const int rings = std::max(1, static_cast<int>(perimeter / Tau / land.spacing / 3 * detail));
  // Row `lastSide` is both the top of the profile and the edge of the cap. With 4 profile points
  // and 3 rings, rows 0 to 3 climb the profile and 4 to 6 close in.
  const int rows = lastSide + rings;
  Mesh mesh = MakeSheet(columns, rows, [&](Vec2 uv) {
    // MakeSheet hands over uv alone, so the grid indices are recovered by rounding. The extra last
    // column wraps to 0 and lands exactly on the first.
    const int column = static_cast<int>(std::lround(uv.x * static_cast<float>(columns))) % columns;
    const int row = static_cast<int>(std::lround(uv.y * static_cast<float>(rows)));
    const Vec2 along = glm::normalize(rim[(column + 1) % columns] - rim[(column + columns - 1) % columns]);
    const Vec2 at = rim[column], section = land.profile[std::min(row, lastSide)];
    // The noise depends on position, so both ends of the seam jut alike. It stops at `lastSide` to
    // keep the cap's edge even.
    const float jut = row < lastSide ? Noise(Vec3(at.x, section.y * 0.6f, at.y) * 0.7f) * land.ragged : 0;
    const float inward = static_cast<float>(std::max(row - lastSide, 0)) / static_cast<float>(rings);
    // `inward` is 0 on the sides and 1 on the last row, where all columns meet at the middle.
    const Vec2 place = glm::mix(at + Vec2(along.y, -along.x) * (section.x + jut), middle, inward);
    return Vec3(place.x, section.y, place.y);
  });
  for (Vertex& vertex : mesh.vertices) {
    if (std::lround(vertex.uv.y * static_cast<float>(rows)) >= lastSide) vertex.normal = {0, 1, 0};
  }
  return mesh;
}

void AddLand(ModelBuilder& builder, Args& args) {
  Land land{args.Next("the outline").AsOutline(), args.Next("the profile").AsOutline(),
            args.Number("step", 2), args.Number("ragged", 0)};
  if (land.outline.size() < 3 || land.spacing <= 0)
    args.Fail("it needs three points or more, and a step above zero");
  // The sideways offset in MakeLand points out of the outline only when the signed area is
  // positive.
  if (SignedArea(land.outline) < 0) std::ranges::reverse(land.outline);
  // The lambda borrows the local `land`, so it must not be called after AddLand returns.
  builder.AddShape(args, [&](float detail) { return MakeLand(land, detail); });
}

const CommandSet Commands{{"land", AddLand}};

}  // namespace
}  // namespace pt
