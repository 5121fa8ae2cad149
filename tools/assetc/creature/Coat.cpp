/*
 * Paints the fur texture by asking, for each texel, which colour lies at the matching 3D point of
 * a standard cat. MapTexels finds those points from the body's patches, Paint sends each one
 * through ColorAt, and ColorAt blends in markings by their Coverage, which softens the signed
 * distance from DistanceToPaint. The points do not depend on the physique of the model being
 * built, so markings are placed in the standard cat's space.
 */
#include "creature/Coat.h"

#include <algorithm>

#include "creature/Body.h"

namespace pt {
namespace {

/// A pixel of the texture, and the place on the standard cat that it colours.
struct Texel {
  int x = 0;
  int y = 0;
  Region region = Region::Body;
  Vec2 at{0};
  Vec3 point{0};
};

std::vector<Texel> MapTexels() {
  const Physique everything{.ruff = 1, .mane = 1};
  std::vector<Texel> texels;
  for (const Patch& patch : ShapeBody(everything, Rig(everything))) {
    for (int row = 0; row < patch.tile.height; ++row) {
      for (int column = 0; column < patch.tile.width; ++column) {
        const Vec2 at = patch.tile.Within(column, row);
        texels.push_back({patch.tile.x + column, patch.tile.y + row, patch.region, at, patch.point(at)});
      }
    }
  }
  return texels;
}

/// The distance to the nearest of a set of points scattered about one unit apart.
float DistanceToScatter(Vec3 point) {
  const Vec3 corner = glm::floor(point - 0.5f);
  float nearest = 1;
  for (int i = 0; i < 8; ++i) {
    const glm::ivec3 cell = glm::ivec3(corner) + glm::ivec3(i & 1, (i >> 1) & 1, i >> 2);
    // Seeding by cell gives a cell the same point whichever texel asks. With x = 2.3 the corner is
    // floor(1.8) = 1, so cells 1 and 2 are searched.
    Dice dice(static_cast<uint64_t>(cell.x * 7919 + cell.y * 104729 + cell.z * 1299709));
    const Vec3 jitter{dice.Between(0.3f, 0.7f), dice.Between(0.3f, 0.7f), dice.Between(0.3f, 0.7f)};
    nearest = std::min(nearest, glm::distance(point, Vec3(cell) + jitter));
  }
  return nearest;
}

/// How far `point` is outside the marking's paint, in units; negative inside.
float DistanceToPaint(const Marking& marking, Vec3 point) {
  using enum Marking::Pattern;
  const Vec3 offset = point - marking.center;
  if (marking.pattern == Stroke) {
    const Vec3 span = marking.toward - marking.center;
    const float t = std::clamp(glm::dot(offset, span) / glm::dot(span, span), 0.0f, 1.0f);
    return glm::distance(offset, span * t) - glm::mix(marking.radii.x, marking.radii.y, t);
  }
  const float reach = glm::length(offset / marking.radii);
  // Dividing by the gradient's length turns the scaled reach into units: for a sphere of radius
  // 0.5 at distance 0.6, 0.2 * 1.2 / 2.4 = 0.1.
  const float edge =
      (reach - 1) * reach / std::max(glm::length(offset / (marking.radii * marking.radii)), 1e-4f);
  // At the exact centre `edge` works out as 0, which would read as the border, so a tiny reach
  // counts as inside.
  if (marking.pattern == Solid) return reach < 1e-3f ? -1 : edge;
  if (reach >= 1) return 1;

  // Bands narrow to nothing at the ellipsoid's surface: with spacing 0.2 and width 0.5, half is
  // 0.05 at the centre and about 0.035 at reach 0.8.
  const float half = marking.spacing * marking.width / 2 * std::sqrt(1 - reach * reach * reach);
  const auto bands = [&](float along) {
    return std::abs(glm::fract(along / marking.spacing + 0.5f) - 0.5f) * marking.spacing - half;
  };
  const Vec3 cell = point / marking.spacing + marking.seed * 7.3f;
  switch (marking.pattern) {
    case Stripes: return bands(glm::dot(offset, glm::normalize(marking.toward)));
    case Swirls: return bands(glm::length(glm::cross(offset, glm::normalize(marking.toward))));
    case Spots: return DistanceToScatter(cell) * marking.spacing - half;
    case Rosettes: return std::abs(DistanceToScatter(cell) * marking.spacing - half * 0.8f) - half * 0.26f;
    case Patches: return std::max(edge, (Noise(cell) + 0.5f - marking.width) * marking.spacing);
    default: return std::max(edge, Noise(cell * Vec3(1, 0.4f, 0.4f)) * marking.softness);
  }
}

}  // namespace

float Marking::Coverage(Vec3 point) const {
  // Folding comes before the wobble, so both sides get the same noise.
  if (mirrored) point.x = std::abs(point.x);
  if (wobble > 0) {
    const Vec3 sample = point * 4.5f + seed;
    point += wobble * Vec3(Noise(sample), Noise(sample + 17.0f), Noise(sample + 41.0f));
  }
  return color.a * (1 - glm::smoothstep(-softness, softness, DistanceToPaint(*this, point)));
}

Vec3 Coat::ColorAt(Region region, Vec3 point) const {
  Vec3 color = base;
  for (const Marking& marking : markings) {
    if (marking.regions.empty() || std::ranges::count(marking.regions, region) > 0)
      color = glm::mix(color, Vec3(marking.color), marking.Coverage(point));
  }
  return color;
}

void Coat::Paint(Image& texture) const {
  // The map is built once, on the first call, and serves later coats too.
  static const std::vector<Texel> Texels = MapTexels();
  for (const Texel& texel : Texels) {
    Vec3 color = ColorAt(texel.region, texel.point);
    if (texel.region == Region::Ears) {
      const float hollow = EarHollow(texel.at);
      const Vec3 skin = innerEar * glm::mix(Vec3(1), Vec3(0.95f, 0.84f, 0.86f), std::max(hollow, 0.0f));
      color = glm::mix(color, skin, glm::smoothstep(-0.12f, 0.18f, hollow));
    }
    texture.Set(texel.x, texel.y, Vec4(color, 1));
  }
}

}  // namespace pt
