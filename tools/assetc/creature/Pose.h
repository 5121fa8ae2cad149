// A cat's pose, as the handful of controls an animator thinks in. docs/art/cats.md lists them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "creature/Rig.h"

namespace pt {

/// A control with a right-hand twin is followed by it; the twins' x runs outward on both sides.
enum class Control {
  At,
  Turn,
  Orbit,
  Squash,
  Hips,
  Body,
  Bend,
  Neck,
  Head,
  Tail,
  Sway,
  Mouth,
  Tongue,
  Brows,
  Wince,
  Prop,
  PropTurn,
  PropSize,
  PropLength,
  Grip,
  Paw,
  PawR,
  Wrist,
  WristR,
  Foot,
  FootR,
  Ankle,
  AnkleR,
  Ear,
  EarR,
  Eye,
  EyeR,
  Lash,
  LashR,
  Gaze,
  GazeR,
  Count
};

inline constexpr int ControlCount = static_cast<int>(Control::Count);
inline constexpr Control operator+(Control control, int side) {
  return static_cast<Control>(static_cast<int>(control) + side);
}

/// The controls that a recipe's name stands for: "pawL" is one, "paw" is both. Empty for an unknown name.
std::vector<Control> FindControls(std::string_view name);
bool IsRightSide(Control control);

struct Pose {
  std::array<Vec4, ControlCount> values{};

  /// Standing square, as the cat is modelled.
  static Pose Rest();

  Vec4& operator[](Control control) { return values[static_cast<size_t>(control)]; }
  const Vec4& operator[](Control control) const { return values[static_cast<size_t>(control)]; }
};

/// A bone's place relative to its parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation = NoRotation;
  Vec3 scale{1};
};

using TailPoses = std::array<Vec4, TailBoneCount>;

/// Turns the controls into bones. Paws land exactly where the pose puts them: limbs bend, and stretch when
/// they must. Each tail bone has its own value of the tail control, so that the tip can trail the root.
std::array<BonePose, BoneCount> SolvePose(const Rig& rig, const Pose& pose, const TailPoses& tail);

}  // namespace pt
