// The skeleton that every cat shares. Limbs and spine are the same on all, so one clip library plants every
// cat's feet; the face, ears, tail and costume sockets follow the physique.
#pragma once

#include <array>
#include <string>

#include "creature/Physique.h"
#include "model/Model.h"

namespace pt {

/// Parents come before their children, and each right-hand bone directly after its left-hand twin.
enum class Bone {
  Root,
  Pelvis,
  Spine,
  Spine1,
  Spine2,
  Neck,
  Head,
  Tail,
  Tail1,
  Tail2,
  Tail3,
  Tail4,
  Thigh,
  ThighR,
  Calf,
  CalfR,
  HorseLink,
  HorseLinkR,
  Foot,
  FootR,
  UpperArm,
  UpperArmR,
  Forearm,
  ForearmR,
  Hand,
  HandR,
  Ear,
  EarR,
  Blink,
  BlinkR,
  Eye,
  EyeR,
  Lash,
  LashR,
  Brow,
  BrowR,
  Mouth,
  Tongue,
  // These carry things, and no skin.
  Prop,
  Grip,
  HatSocket,
  GlassesSocket,
  MaskSocket,
  NecklaceSocket,
  BackSocket,
  BraceletSocket,
  BraceletSocketR,
  Count
};

inline constexpr int BoneCount = static_cast<int>(Bone::Count);
inline constexpr int SkinBoneCount = static_cast<int>(Bone::Prop);
inline constexpr int TailBoneCount = 5;
inline constexpr int Index(Bone bone) { return static_cast<int>(bone); }
inline constexpr Bone operator+(Bone bone, int step) { return static_cast<Bone>(Index(bone) + step); }

/// Sides are 0 for the left and 1 for the right, so that `Bone::Ear + side` is that side's ear.
inline constexpr std::array Sides{0, 1};
inline constexpr float SideSign(int side) { return side == 0 ? -1.0f : 1.0f; }
/// A point given for the right side, on `side`.
inline Vec3 OnSide(Vec3 point, int side) { return {point.x * SideSign(side), point.y, point.z}; }

/// Parts of the face that only some expressions show are modelled this small, under the skin, and clips scale
/// them up. So the rest pose is a calm face, and a cross-fade grows them smoothly.
inline constexpr float HiddenScale = 1.0f / 32;

/// The bones that carry props are this small at rest, so a prop grows in and shrinks away with its clip.
inline constexpr float StowedScale = 0.001f;

/// A bone at rest, in the model's space.
struct Joint {
  std::string name;
  int parent = -1;
  Vec3 position{0};
  Quat rotation = NoRotation;
  Vec3 scale{1};
};

class Rig {
 public:
  explicit Rig(const Physique& physique);

  const Joint& operator[](Bone bone) const { return joints[Index(bone)]; }
  /// Adds a node for each bone, in their order, and returns the first.
  int AddTo(Model& model) const;

 private:
  void Set(Bone bone, std::string name, Bone parent, Vec3 position, Quat rotation = NoRotation,
           Vec3 scale = Vec3(1));
  void AddSpine(const Physique& physique);
  void AddLimbs();
  void AddFace(const Physique& physique);
  void AddSockets(const Physique& physique);

  std::array<Joint, BoneCount> joints;
};

}  // namespace pt
