/*
 * Turns a Pose, a set of control values, into a transform for each bone relative to its parent.
 * Solver first places bones in the root's space, from the pelvis up the spine and then out to
 * tail, limbs and ears, because Follow and Reach start from a parent that is already placed.
 * MakeLocal converts the result to parent space, and PoseRoot and PoseFace then write straight
 * into `local`, partly on top of the rest values it left, so they must run last. FindControls
 * translates recipe names into the controls that feed all this.
 */
#include "creature/Pose.h"

#include <algorithm>
#include <string>

namespace pt {
namespace {

// The order must follow the Control enumerators, because FindControls turns a position here into
// Control::At + i; the assertion below checks only the count.
constexpr std::string_view SingleNames[]{
    "at",   "turn",  "orbit",  "squash", "hips",  "body", "bend",     "neck",     "head",       "tail",
    "sway", "mouth", "tongue", "brows",  "wince", "prop", "propTurn", "propSize", "propLength", "grip"};
constexpr std::string_view TwinNames[]{"paw", "wrist", "foot", "ankle", "ear", "eye", "lash", "gaze"};
static_assert(std::size(SingleNames) + 2 * std::size(TwinNames) == ControlCount);

const Vec3 Down{0, -1, 0};
/// What the whole cat tumbles about.
const Vec3 CenterOfMass{0, 0.8f, 0};

/// Degrees of nose up, turn to the right and tilt to the right.
Quat Attitude(Vec3 degrees) { return FromEuler({-degrees.x, degrees.y, -degrees.z}); }

Quat SidedAttitude(Vec3 degrees, int side) {
  return Attitude(degrees * Vec3(1, SideSign(side), SideSign(side)));
}

/// `frame`, turned the short way so that its down points along `direction`.
Quat Aim(Quat frame, Vec3 direction) { return Quat(frame * Down, glm::normalize(direction)) * frame; }

class Solver {
 public:
  Solver(const Rig& rig, const Pose& pose) : rig(rig), pose(pose) {}

  std::array<BonePose, BoneCount> Solve(const TailPoses& tail) {
    PoseSpine();
    // These turns are in the root's space, not added to those of the bone before: x = 10 and y = 5
    // in each entry give 10, 15, 20 degrees and so on down the tail.
    for (int i = 0; i < TailBoneCount; ++i)
      Follow(Bone::Tail + i,
             FromEuler({tail[i].x + tail[i].y * i, 0, 0}) * FromEuler({0, -tail[i].z - tail[i].w * i, 0}));
    for (int side : Sides) {
      PoseArm(side);
      PoseLeg(side);
      const Vec3 ear = pose[Control::Ear + side];
      Follow(Bone::Ear + side, World(Bone::Head).rotation * SidedAttitude(ear, side));
    }
    Follow(Bone::Grip, Attitude(pose[Control::Grip]));
    MakeLocal();
    PoseRoot();
    PoseFace();
    return local;
  }

 private:
  BonePose& World(Bone bone) { return world[Index(bone)]; }
  BonePose& Local(Bone bone) { return local[Index(bone)]; }

  /// Where the bone's parent carries it.
  Vec3 Carried(Bone bone) {
    // The rest offset is turned by the parent's rotation in `world`, so the parent must be placed
    // first; an identity rotation leaves the offset as it is in the rig.
    const Bone parent = Bone::Root + rig[bone].parent;
    return World(parent).position + World(parent).rotation * (rig[bone].position - rig[parent].position);
  }

  void Place(Bone bone, Vec3 position, Quat rotation) {
    World(bone) = {position, rotation};
    placed[Index(bone)] = true;
  }

  void Follow(Bone bone, Quat rotation) { Place(bone, Carried(bone), rotation); }

  void PoseSpine() {
    const Vec3 body = pose[Control::Body];
    const Vec3 bend = pose[Control::Bend];
    // Tilting an upright cat should lean it sideways, so the tilt comes after the pitch.
    const Quat trunk = Attitude({0, body.y, body.z}) * Attitude({body.x, 0, 0});
    Place(Bone::Pelvis, pose[Control::Hips], trunk);
    // A cat that sits up settles into itself, or it would look like a sausage.
    const float settle = 0.3f * std::pow(std::sin(glm::radians(body.x)), 4.0f);
    // The bend is shared out along the spine: 30 degrees give 10, 20 and 30. Settling pulls each
    // joint towards the one before it, by nothing when the body is level and by 0.3 when it is
    // upright.
    for (int i = 1; i <= 3; ++i) {
      const Vec3 joint = glm::mix(Carried(Bone::Pelvis + i), World(Bone::Pelvis + (i - 1)).position, settle);
      Place(Bone::Pelvis + i, joint, trunk * Attitude(bend * (i / 3.0f)));
    }
    const Quat chest = World(Bone::Spine2).rotation;
    const float pitch = std::clamp(body.x + bend.x, -30.0f, 90.0f);
    Place(Bone::Neck, Carried(Bone::Neck) + Vec3(pose[Control::Neck]),
          chest * Attitude({-0.4f * pitch, 0, 0}));
    // The head's attitude is absolute within the root's space, so it keeps its direction while the
    // body pitches under it.
    Follow(Bone::Head, Attitude(pose[Control::Head]));
  }

  /// Places a limb's upper and lower bones so that it ends at `target`, with its middle joint towards `pole`.
  void Reach(Bone upper, Bone lower, Bone end, Vec3 target, Vec3 pole, Quat frame) {
    const Vec3 root = Carried(upper);
    const float length = glm::distance(rig[upper].position, rig[end].position);
    // The floor keeps the division by distance below from meeting zero when the target sits on the
    // root.
    const float distance = std::max(glm::distance(root, target), 0.01f);
    // A plush limb takes up half of any slack by shortening, and only the rest by bending.
    const float slack = std::max(length - distance, 0.0f);
    // With length 0.6 and distance 0.4, half is 0.25 and the joint stands out by 0.15. When the
    // target is beyond its length, the limb stays straight and stretches to it.
    const float half = (distance + slack / 2) / 2;
    const Vec3 along = (target - root) / distance;
    const Vec3 out = NormalizeOr(pole - along * glm::dot(pole, along), Vec3(0));
    const Vec3 middle =
        (root + target) / 2.0f + out * std::sqrt(std::max(half * half - distance * distance / 4, 0.0f));
    Place(upper, root, Aim(frame, middle - root));
    Place(lower, middle, Aim(World(upper).rotation, target - middle));
  }

  /// A paw lies flat on the ground, and falls in line with its limb as it lifts.
  Quat PawRotation(Bone limb, float height, float toesDown) {
    const Quat flat = Attitude({0, pose[Control::Body].y, 0});
    // Flat below a height of 0.15, fully in line above 0.45 and halfway at 0.3; the limb must be
    // placed already.
    return glm::slerp(flat, World(limb).rotation * Attitude({-toesDown, 0, 0}),
                      glm::smoothstep(0.15f, 0.45f, height));
  }

  void PoseArm(int side) {
    const Vec3 target = OnSide(pose[Control::Paw + side], side);
    const Quat chest = World(Bone::Spine2).rotation;
    Reach(Bone::UpperArm + side, Bone::Forearm + side, Bone::Hand + side, target,
          chest * OnSide({0.5f, 0, -1}, side), chest);
    Place(Bone::Hand + side, target,
          PawRotation(Bone::Forearm + side, target.y, 35) * SidedAttitude(pose[Control::Wrist + side], side));
  }

  void PoseLeg(int side) {
    const Vec3 target = OnSide(pose[Control::Foot + side], side);
    const Quat pelvis = World(Bone::Pelvis).rotation;
    Reach(Bone::Thigh + side, Bone::Calf + side, Bone::Foot + side, target,
          pelvis * OnSide({0.35f, 0, 1}, side), pelvis);
    const BonePose calf = World(Bone::Calf + side);
    Place(Bone::HorseLink + side, glm::mix(calf.position, target, 0.5f), calf.rotation);
    Place(Bone::Foot + side, target,
          PawRotation(Bone::Calf + side, target.y, 15) * SidedAttitude(pose[Control::Ankle + side], side));
  }

  void MakeLocal() {
    for (int i = 0; i < BoneCount; ++i) {
      const Joint& joint = rig[Bone::Root + i];
      if (joint.parent < 0) continue;
      const Joint& restParent = rig[Bone::Root + joint.parent];
      // A bone that was never placed takes both itself and its parent from the rig, which leaves
      // it at rest relative to a parent that may have moved. Mixing in the posed parent would tear
      // it off.
      const BonePose own = placed[i] ? world[i] : BonePose{joint.position, joint.rotation};
      const BonePose parent =
          placed[i] ? world[joint.parent] : BonePose{restParent.position, restParent.rotation};
      const Quat intoParent = glm::inverse(parent.rotation);
      local[i] = {intoParent * (own.position - parent.position), intoParent * own.rotation, joint.scale};
    }
  }

  void PoseRoot() {
    const Quat turn = Attitude(pose[Control::Turn]);
    const float heading = glm::radians(pose[Control::Turn].y);
    // Moves the cat round a circle centred orbit.x to its side: with 2 and a heading of 90 degrees
    // the offset is (2, 0, 2).
    const Vec3 orbit = pose[Control::Orbit].x * Vec3(1 - std::cos(heading), 0, std::sin(heading));
    const float tall = 1 - pose[Control::Squash].x;
    // Keeps the volume: a squash of 0.25 gives tall 0.75 and wide 1.155, and tall * wide * wide
    // stays 1. The squash must stay below 1.
    const float wide = 1 / std::sqrt(tall);
    Local(Bone::Root) = {
        Vec3(pose[Control::At]) + orbit + CenterOfMass - turn * CenterOfMass, turn, {wide, tall, wide}};
    // A cord or a pole stretches along its own up and keeps its thickness.
    const float size = std::max(pose[Control::PropSize].x, StowedScale);
    const Vec3 propSize(size, std::max(size * pose[Control::PropLength].x, StowedScale), size);
    Local(Bone::Prop) = {pose[Control::Prop], Attitude(pose[Control::PropTurn]), propSize};
    Local(Bone::Grip).scale = propSize;
  }

  /// Shows a hidden part at `size`, turned about its own normal.
  void Reveal(Bone bone, Vec3 size, float roll = 0) {
    BonePose& part = Local(bone);
    // Too small a size leaves the part at its rest scale, still shrunk. A negative y passes the
    // test and turns the part over.
    if (std::abs(size.y) < HiddenScale) return;
    part.scale = size / HiddenScale;
    part.rotation = part.rotation * FromEuler({0, 0, roll});
  }

  void PoseFace() {
    const float wince = std::clamp(pose[Control::Wince].x, 0.0f, 1.0f);
    const float brows = pose[Control::Brows].x;
    for (int side : Sides) {
      const float lash = std::clamp(pose[Control::Lash + side].x + wince, -1.0f, 1.0f);
      // The eye shuts as the lash appears: at a lash of 0.5 a normal eye is about 0.2 open and the
      // lash half grown. The floor keeps the scale above zero.
      const float open =
          std::max(pose[Control::Eye + side].x * (1 - glm::smoothstep(0.0f, 0.7f, std::abs(lash))), 0.001f);
      BonePose& eye = Local(Bone::Eye + side);
      eye.scale = {std::max(open, 1.0f), open, 1};
      // A narrowed or shifted eye would sink into the curve of the head.
      const Vec2 gaze = pose[Control::Gaze + side];
      eye.position +=
          Vec3(gaze.x * SideSign(side), gaze.y, 0.016f * std::abs(1 - open) + 0.15f * glm::length(gaze));
      const float shown = glm::smoothstep(0.3f, 0.7f, std::abs(lash));
      Reveal(Bone::Lash + side, shown * Vec3(1 - 0.3f * wince, std::copysign(1 + 0.7f * wince, lash), 1),
             90 * wince * SideSign(side));
      Reveal(Bone::Brow + side, Vec3(glm::smoothstep(0.0f, 0.5f, std::abs(brows))),
             24 * brows * SideSign(side));
    }
    const float mouth = std::max(pose[Control::Mouth].x, 0.0f);
    // Height follows the control and width its square root, so 0.25 opens the mouth to half its
    // width and a quarter of its height.
    Reveal(Bone::Mouth, {std::sqrt(mouth), mouth, std::max(mouth, 1.0f)});
    const float tongue = std::max(pose[Control::Tongue].x, 0.0f);
    Reveal(Bone::Tongue, {std::sqrt(tongue), tongue, 1});
  }

  const Rig& rig;
  const Pose& pose;
  std::array<BonePose, BoneCount> world;  ///< In the space of the root bone.
  std::array<bool, BoneCount> placed{};
  std::array<BonePose, BoneCount> local;
};

}  // namespace

std::vector<Control> FindControls(std::string_view name) {
  for (int i = 0; i < std::ssize(SingleNames); ++i)
    if (name == SingleNames[i]) return {Control::At + i};
  // Twins alternate left and right from Control::Paw: "ear" is at position 4, so it gives Paw + 8
  // and Paw + 9, and "earR" only the latter.
  for (int i = 0; i < std::ssize(TwinNames); ++i) {
    const Control left = Control::Paw + 2 * i;
    const std::string twins(TwinNames[i]);
    if (name == twins) return {left, left + 1};
    if (name == twins + "L") return {left};
    if (name == twins + "R") return {left + 1};
  }
  return {};
}

bool IsRightSide(Control control) {
  return control > Control::Paw && (static_cast<int>(control) - static_cast<int>(Control::Paw)) % 2 == 1;
}

Pose Pose::Rest() {
  const Rig rig{Physique{}};
  Pose pose;
  pose[Control::Hips] = Vec4(rig[Bone::Pelvis].position, 0);
  pose[Control::Sway] = pose[Control::PropSize] = pose[Control::PropLength] = Vec4(1);
  for (int side : Sides) {
    // The right hand's position goes to both sides, as PoseArm mirrors the left one through
    // OnSide.
    pose[Control::Paw + side] = Vec4(rig[Bone::HandR].position, 0);
    pose[Control::Foot + side] = Vec4(rig[Bone::FootR].position, 0);
    pose[Control::Eye + side] = Vec4(1);
  }
  return pose;
}

std::array<BonePose, BoneCount> SolvePose(const Rig& rig, const Pose& pose, const TailPoses& tail) {
  return Solver(rig, pose).Solve(tail);
}

}  // namespace pt
