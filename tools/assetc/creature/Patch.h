// A piece of a cat's skin: a surface over the unit square, closed round u, that owns a tile of the texture.
// Meshing it at two densities gives both levels of detail with the same even rows of quads.
#pragma once

#include <functional>
#include <vector>

#include "creature/Rig.h"

namespace pt {

inline constexpr int TextureWidth = 512;
inline constexpr int TextureHeight = 256;

/// A rectangle of the texture, in pixels. Its margin repeats the edge, so filtering picks up no neighbour.
struct Tile {
  static constexpr int Margin = 2;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Vec2 Uv(Vec2 within) const;
  /// The place in the unit square that a pixel of the tile shows.
  Vec2 Within(int column, int row) const;
};

/// What a marking can be confined to.
enum class Region { Head, Ears, Body, Arms, Legs, Tail, Ruff, Mane };

/// Bones in a row. Skin passes smoothly from each to the next round the joint between them.
struct BoneChain {
  struct Link {
    Bone bone = Bone::Root;
    float start = 0;  ///< Along the axis; the first link's is ignored.
  };

  std::vector<Link> links;
  Vec3 axis{0, 1, 0};
  float blend = 0.1f;

  void Weigh(Vertex& vertex) const;
};

struct Grid {
  int around = 0;
  int along = 0;
};

using SurfaceFunction = std::function<Vec3(Vec2)>;

struct Patch {
  Region region = Region::Body;
  Tile tile;
  SurfaceFunction point;
  BoneChain bones;
  Grid near;
  Grid far;  ///< Empty for a patch too small to see from afar.
  /// Set for a wisp of fur, which takes the colour of the coat it grows from and has no tile.
  std::optional<Vec2> rootUv;
  /// Last touches to each vertex, such as easing a limb's shading into the body's.
  std::function<void(Vertex&)> finish;

  Mesh ToMesh(Grid grid) const;
};

/// A cross-section of a limb.
struct Ring {
  Vec3 center{0};
  Vec2 radius{0};
};

/// A smooth skin over rings that all lie across `axis`; `across` is the direction of each ring's first
/// radius, and the seam lies opposite its second. The ends are domes `caps` deep. Each ring, and three more
/// for each dome, takes an equal step of v.
SurfaceFunction Loft(std::vector<Ring> rings, Vec3 axis, Vec3 across, Vec2 caps);

}  // namespace pt
