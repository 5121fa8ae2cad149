/*
 * Builds the face as small meshes laid on the skull, and paints the texture tiles they sample.
 * FaceMaker makes parts with Button, a dome, or Line, a cord, and passes them to Add, which ties
 * each rigidly to one bone and merges it into a single mesh. Parts added as hidden are shrunk
 * towards their bone until a pose scales them up again. ShapeFace and PaintFace meet through
 * EyeTiles and SwatchTile, so a change to those layouts moves geometry and paint together. The
 * paint samples the coat on the standard cat's skull, while the geometry follows the model's
 * physique.
 */
#include "creature/Face.h"

#include "creature/Skull.h"

namespace pt {
namespace {

constexpr Tile EyeTiles[]{{0, 192, 64, 64}, {64, 192, 64, 64}};

enum class Swatch { LashL, LashR, Lip, Nose, Throat, Tongue, Whisker, Count };

// Swatches stack nine pixels apart: Nose is 3, so it starts at y = 219. The seventh ends at 255 of
// the texture's 256 rows, so an eighth would not fit.
Tile SwatchTile(Swatch swatch) { return {240, 192 + 9 * static_cast<int>(swatch), 16, 9}; }

const Vec3 Ink{0.2f, 0.14f, 0.18f};

/// Dark lines would vanish on dark fur.
Vec3 InkOn(Vec3 fur) {
  const bool dark = glm::dot(fur, Vec3(0.3f, 0.59f, 0.11f)) < 0.34f;
  return dark ? Vec3(0.8f, 0.72f, 0.77f) : glm::mix(Ink, fur, 0.12f);
}

/// The colour at a point of the unit disc, y up.
Vec3 EyeColor(Vec2 point, Vec3 iris) {
  const auto inside = [&](Vec2 center, Vec2 radii) {
    const float edge = 0.028f / radii.x;
    return 1 - glm::smoothstep(1 - edge, 1 + edge, glm::length((point - center) / radii));
  };
  const Vec3 glow = glm::mix(iris, Vec3(1, 1, 0.85f), 0.35f);
  const Vec3 lit =
      glm::mix(iris * Vec3(0.36f, 0.3f, 0.36f), glm::mix(iris, glow, glm::smoothstep(0.4f, 0.9f, -point.y)),
               glm::smoothstep(-0.45f, 0.55f, -point.y));
  // Layers go from back to front: the dark rim, the iris, the pupil, then two highlights, so
  // reordering them would bury the smaller shapes.
  Vec3 color = glm::mix(Ink, lit, inside({0, -0.07f}, {0.9f, 0.87f}));
  color = glm::mix(color, glm::mix(Ink * 0.8f, iris, 0.06f), inside({0, 0.16f}, {0.68f, 0.68f}));
  color = glm::mix(color, Vec3(1), inside({0.3f, 0.38f}, Vec2(0.29f, 0.27f)));
  return glm::mix(color, Vec3(1), 0.9f * inside({-0.33f, -0.3f}, Vec2(0.125f, 0.115f)));
}

class FaceMaker {
 public:
  FaceMaker(const Physique& physique, const Rig& rig, bool far)
      : physique(physique), rig(rig), skull(physique), far(far) {}

  Mesh Make() {
    for (int side : Sides) {
      AddEye(side);
      AddLash(side);
      if (far) continue;
      AddBrow(side);
      AddLip(side);
      if (physique.whiskers > 0) AddWhiskers(side);
    }
    AddNose();
    AddOpenMouth();
    return mesh;
  }

 private:
  /// The point of the skin at an offset from a face bone, raised by `height`.
  Vec3 Beside(Bone bone, Vec2 offset, float height) const {
    return skull.Settle(rig[bone].position + rig[bone].rotation * Vec3(offset, 0), height);
  }

  Vec3 Ahead(Vec2 offset, float height) const { return skull.Settle(skull.Front(offset), height); }

  void Add(Mesh part, Bone bone, bool hidden) {
    for (Vertex& vertex : part.vertices) {
      // The shrinking is about the bone, so Reveal in Pose.cpp can undo it by scaling the bone by
      // 1 / HiddenScale. That scale must therefore not be zero.
      if (hidden) vertex.position = glm::mix(rig[bone].position, vertex.position, HiddenScale);
      vertex.joints = {Index(bone), 0, 0, 0};
      vertex.weights = {1, 0, 0, 0};
    }
    mesh.Append(part);
  }

  /// A low dome facing out of the head. `place` maps the unit disc onto it.
  Mesh Button(const std::function<Vec3(Vec2)>& place, Tile tile, int sides, int rings) const {
    Mesh button;
    const auto add = [&](Vec2 on) {
      const Vec3 point = place(on);
      // Texture rows run down while the disc's y runs up, so its top, (0, 1), samples (0.5, 0);
      // PaintFace makes the same flip in reverse.
      button.Add({.position = point,
                  .normal = skull.LitNormal(point),
                  .uv = tile.Uv(Vec2(on.x, -on.y) * 0.5f + 0.5f)});
    };
    add(Vec2(0));
    for (int ring = 0; ring < rings; ++ring) {
      // The square root gives the rings equal shares of the disc's area: two rings lie at 0.71 and
      // 1. Vertex 0 is the centre, and later ones follow ring by ring.
      for (int i = 0; i < sides; ++i)
        add(Vec2(-std::sin(Tau * i / sides), std::cos(Tau * i / sides)) * std::sqrt((ring + 1.0f) / rings));
      for (int i = 0; i < sides; ++i) {
        const uint32_t here = 1 + ring * sides + i;
        const uint32_t next = 1 + ring * sides + (i + 1) % sides;
        if (ring == 0)
          button.AddTriangle(0, here, next);
        else
          button.AddQuad(here - sides, here, next, next - sides);
      }
    }
    return button;
  }

  /// A drawn line: a thin three-sided cord along `path`, lit like the skin under it.
  Mesh Line(const std::function<Vec3(float)>& path, Swatch swatch, Vec2 radii, int steps) const {
    Mesh line;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      const Vec3 point = path(t);
      // The slope is read a little past both ends, so a path must also work for t from -0.02 to
      // 1.02.
      const Vec3 along = glm::normalize(path(t + 0.02f) - path(t - 0.02f));
      const Vec3 out = skull.Normal(point);
      const Quat frame = LookRotation(along, NormalizeOr(out + Vec3(0, 0, 0.5f), out));
      const float radius = glm::mix(radii.x, radii.y, std::sin(Pi * t));
      for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 0.8f), Vec2(-1, 0)})
        line.Add({.position = point + frame * Vec3(corner * radius, 0),
                  .normal = skull.LitNormal(point),
                  .uv = SwatchTile(swatch).Uv(Vec2(0.5f))});
      for (uint32_t k = 0; i > 0 && k < 3; ++k) {
        const uint32_t ring = 3 * i;
        line.AddQuad(ring - 3 + k, ring - 3 + (k + 1) % 3, ring + (k + 1) % 3, ring + k);
      }
    }
    return line;
  }

  void AddEye(int side) {
    const Bone bone = Bone::Eye + side;
    const float slant = std::tan(glm::radians(physique.eyeSlant)) * SideSign(side);
    const auto place = [&](Vec2 on) {
      // The shear lifts the outer corner on both sides, since slant changes sign with the side,
      // and the height gives way a little: 10 degrees give a slope of 0.176 and a half height of
      // about 0.133.
      const Vec2 offset = Vec2(on.x, on.y + slant * on.x) * Vec2(0.132f, 0.145f - 0.07f * std::abs(slant));
      return Beside(bone, offset * physique.eyeSize, 0.008f + 0.016f * (1 - glm::dot(on, on)));
    };
    Add(Button(place, EyeTiles[side], far ? 8 : 20, far ? 1 : 2), bone, false);
  }

  /// The arch of a happily closed eye. Clips turn it over for sleep and on its side for a wince.
  void AddLash(int side) {
    const Bone bone = Bone::Lash + side;
    const auto path = [&](float t) {
      // The arch spans -1.25 to 1.25 radians and runs from 0.04 below the bone to 0.035 above it,
      // so it stays nearly in place when a pose flips it about the bone.
      const float angle = (t - 0.5f) * 2.5f;
      return Beside(bone, {0.125f * std::sin(angle), 0.11f * std::cos(angle) - 0.075f}, 0.014f);
    };
    Add(Line(path, side == 0 ? Swatch::LashL : Swatch::LashR, far ? Vec2(0.03f) : Vec2(0.013f, 0.025f),
             far ? 2 : 7),
        bone, true);
  }

  void AddBrow(int side) {
    const Bone bone = Bone::Brow + side;
    const auto path = [&](float t) { return Beside(bone, {(t - 0.5f) * 0.2f, 0}, 0.03f); };
    Add(Line(path, side == 0 ? Swatch::LashL : Swatch::LashR, {0.013f, 0.021f}, 2), bone, true);
  }

  /// Half of the "w".
  void AddLip(int side) {
    const auto path = [&](float t) {
      // Stopping short of pi leaves the outer end turned up but lower than the middle: the line
      // starts at -0.158, dips to -0.206 and ends near -0.176.
      const float angle = t * 2.75f;
      return Ahead({SideSign(side) * 0.056f * (1 - std::cos(angle)), -0.158f - 0.048f * std::sin(angle)},
                   0.012f);
    };
    Add(Line(path, Swatch::Lip, {0.008f, 0.011f}, 6), Bone::Head, false);
  }

  void AddWhiskers(int side) {
    for (float fan : {-1.0f, 0.0f, 1.0f}) {
      const Vec3 root = Ahead({0.44f * physique.cheeks, -0.19f + 0.036f * fan}, 0.004f);
      const Vec3 reach =
          Vec3(0.33f - 0.03f * std::abs(fan), 0.075f * fan + 0.02f, -0.04f) * physique.whiskers;
      // Root and reach are worked out for one side and mirrored by OnSide; the t * t term bends
      // the tip down by 0.03 whatever the whisker's length.
      const auto path = [&](float t) { return OnSide(root + reach * t - Vec3(0, 0.03f * t * t, 0), side); };
      Add(Line(path, Swatch::Whisker, {0.004f, 0.008f}, 2), Bone::Head, false);
    }
  }

  void AddNose() {
    const auto place = [&](Vec2 on) {
      const Vec2 offset =
          Vec2(on.x * (0.047f + 0.022f * on.y), on.y * 0.036f - 0.006f * on.y * on.y) * physique.noseSize;
      // Rounding can push a rim point just past the unit circle; the clamp keeps the square root
      // from becoming not-a-number.
      return Ahead(offset + Vec2(0, -0.16f + 0.04f * physique.noseSize),
                   0.008f + 0.028f * physique.noseSize * std::sqrt(std::max(1 - glm::dot(on, on), 0.0f)));
    };
    Add(Button(place, SwatchTile(Swatch::Nose), far ? 5 : 10, far ? 1 : 2), Bone::Head, false);
  }

  void AddOpenMouth() {
    const auto oval = [&](Vec2 center, Vec2 radii, float height) {
      return [=, this](Vec2 on) { return Ahead(center + on * radii, height); };
    };
    const int sides = far ? 5 : 12;
    Add(Button(oval({0, -0.255f}, {0.078f, 0.075f}, 0.012f), SwatchTile(Swatch::Throat), sides, 1),
        Bone::Mouth, true);
    if (far) return;
    // Lies 0.006 higher than the throat, so it shows in front, and shares the mouth's bone, so the
    // two open together.
    Add(Button(oval({0, -0.285f}, {0.054f, 0.038f}, 0.018f), SwatchTile(Swatch::Tongue), 10, 1), Bone::Mouth,
        true);
    const auto tongue = [&](Vec2 on) {
      return rig[Bone::Tongue].position + Vec3(on.x * 0.05f, on.y * 0.06f - 0.045f, 0.04f - 0.012f * on.y);
    };
    Add(Button(tongue, SwatchTile(Swatch::Tongue), 10, 1), Bone::Tongue, true);
  }

  const Physique& physique;
  const Rig& rig;
  Skull skull;
  bool far;
  Mesh mesh;
};

void FillTile(Image& texture, Tile tile, const std::function<Vec3(Vec2)>& color) {
  for (int row = 0; row < tile.height; ++row)
    for (int column = 0; column < tile.width; ++column)
      texture.Set(tile.x + column, tile.y + row, Vec4(color(tile.Within(column, row)), 1));
}

}  // namespace

Mesh ShapeFace(const Physique& physique, const Rig& rig, bool far) {
  return FaceMaker(physique, rig, far).Make();
}

void PaintFace(const Coat& coat, Image& texture) {
  for (int side : Sides)
    FillTile(texture, EyeTiles[side],
             [&](Vec2 at) { return EyeColor(Vec2(2 * at.x - 1, 1 - 2 * at.y), coat.eyes[side]); });

  const Skull skull{Physique{}};
  const auto furAt = [&](Vec2 offset) { return coat.ColorAt(Region::Head, skull.Front(offset)); };
  const Vec3 cheek = furAt({0.5f, -0.19f});
  // Pale cheeks would swallow near-white whiskers, so above a mean of 0.8 the whiskers take a
  // darker shade of the cheek.
  const bool paleCheek = glm::dot(cheek, Vec3(1.0f / 3)) > 0.8f;
  const std::pair<Swatch, Vec3> swatches[]{
      {Swatch::LashL, InkOn(furAt({-0.255f, -0.03f}))},
      {Swatch::LashR, InkOn(furAt({0.255f, -0.03f}))},
      {Swatch::Lip, InkOn(furAt({0.05f, -0.21f}))},
      {Swatch::Nose, coat.nose},
      {Swatch::Throat, {0.5f, 0.17f, 0.24f}},
      {Swatch::Tongue, {1, 0.55f, 0.6f}},
      {Swatch::Whisker, paleCheek ? cheek * Vec3(0.76f, 0.7f, 0.7f) : Vec3(1, 0.98f, 0.94f)}};
  for (const auto& swatch : swatches)
    FillTile(texture, SwatchTile(swatch.first), [&](Vec2) { return swatch.second; });
}

}  // namespace pt
