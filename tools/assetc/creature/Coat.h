// A cat's colours: a base coat and markings painted over it in order, laid out on the standard cat standing.
#pragma once

#include <optional>
#include <vector>

#include "creature/Patch.h"

namespace pt {

/// Colour inside an ellipsoid, or along a stroke. A pattern thins out towards the ellipsoid's edge, which is
/// what gives stripes their tapered ends.
struct Marking {
  enum class Pattern { Solid, Stroke, Stripes, Swirls, Spots, Rosettes, Patches, Ticking };

  Pattern pattern = Pattern::Solid;
  Vec4 color{1};
  Vec3 center{0};
  Vec3 radii{1};
  /// Where a stroke ends; the direction across stripes.
  Vec3 toward{0, 0, 1};
  float spacing = 0.2f;
  float width = 0.5f;      ///< The share of the spacing that a pattern covers.
  float softness = 0.01f;  ///< Half the width of the edge, in units.
  float wobble = 0;
  float seed = 0;
  bool mirrored = false;
  std::vector<Region> regions;  ///< Empty for everywhere.

  /// How much of the colour lies on this point, from 0 to 1.
  float Coverage(Vec3 point) const;
};

struct Coat {
  Vec3 base{1};
  Vec3 eyes[2]{Vec3(0.5f), Vec3(0.5f)};
  Vec3 nose{0.96f, 0.56f, 0.6f};
  Vec3 innerEar{1, 0.7f, 0.72f};
  std::vector<Marking> markings;

  Vec3 ColorAt(Region region, Vec3 point) const;
  /// Fills the tiles of every patch of fur.
  void Paint(Image& texture) const;
};

}  // namespace pt
