/*
 * Shapes a standing cat as a list of patches, each a function from the unit square to a point in
 * space, with a texture tile, the bones that move it and a near and a far resolution. ShapeBody
 * builds them from the physique and the rig's joints, and adds fur where the physique asks for it.
 * Limbs and trunk are lofted through rings, while the head, ears and fur have formulas of their
 * own. A patch may carry a `finish` that adjusts its normals, so that separate pieces shade as one
 * body. Sizes here leave out physique.size, which the caller applies.
 */
#include "creature/Body.h"

#include "creature/Skull.h"
#include "mesh/Field.h"

namespace pt {
namespace {

// Tiles are given as x, y, width and height and must not overlap: the trunk ends at 256 + 160 =
// 416, where the tail begins. Widening one means moving its neighbours.
constexpr Tile HeadTile{0, 0, 256, 192};
constexpr Tile EarTiles[]{{128, 192, 56, 64}, {184, 192, 56, 64}};
constexpr Tile TrunkTile{256, 0, 160, 128};
constexpr Tile TailTile{416, 0, 32, 128};
constexpr Tile RuffTile{448, 0, 64, 64};
constexpr Tile ManeTile{448, 64, 64, 64};
constexpr Tile ArmTiles[]{{256, 128, 64, 128}, {320, 128, 64, 128}};
constexpr Tile LegTiles[]{{384, 128, 64, 128}, {448, 128, 64, 128}};

const Vec3 Right{1, 0, 0};
const Vec3 Down{0, -1, 0};
const Vec3 Forward{0, 0, 1};

// For a patch that follows one bone as a whole.
BoneChain Rigid(Bone bone) { return {.links = {{bone}}}; }

/// A `finish` that turns normals towards those of `host` near its surface, so that no seam shows where a limb
/// or an ear grows out of it.
std::function<void(Vertex&)> MeltInto(Field host, float reach) {
  // Keeps its own copy of the field, so the patch can outlive the call that made it. Positions
  // stay as they are.
  return [host = std::move(host), reach](Vertex& vertex) {
    // 1 on the surface of the host or inside it, 0 from `reach` outwards. Halfway it is 0.5, which
    // turns the normal 0.225 of the way.
    const float nearness = 1 - glm::smoothstep(0.0f, reach, host(vertex.position));
    const Vec3 hostNormal = FieldNormal(host, vertex.position, 0.02f);
    vertex.normal = NormalizeOr(glm::mix(vertex.normal, hostNormal, 0.45f * nearness), vertex.normal);
  };
}

// A simple rod that stands in for the trunk when limbs blend their normals. It has to stay roughly
// in step with the rings in Trunk, or the shading would follow a body that is not there.
Field TrunkField(const Physique& physique) {
  return [belly = physique.belly](Vec3 point) {
    return RodDistance(point, {0, 0.7f, -0.36f}, {0, 0.72f, 0.24f}, 0.45f * belly, 0.39f * belly);
  };
}

Patch Head(const Skull& skull) {
  const auto point = [skull](Vec2 at) {
    // The face gets more of the vertices and pixels than the back of the head.
    const Vec2 s = at * 2.0f - 1.0f;
    // The cubic leaves the ends in place, so the seam at the back still closes, but is flatter in
    // the middle: s = 0.5 maps to 0.38 of the half turn and not to 0.5. The patch's centre looks
    // forward, and at.y = 0 is the crown.
    const Vec2 angle = s * (0.68f + 0.32f * s * s) * Vec2(Pi, -Pi / 2);
    return skull.Toward(
        {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)});
  };
  Patch patch{Region::Head, HeadTile, point, Rigid(Bone::Head), {26, 16}, {14, 8}};
  patch.finish = [skull](Vertex& vertex) { vertex.normal = skull.LitNormal(vertex.position); };
  return patch;
}

// Both ears are computed from the place of EarR, and OnSide then moves each point to its side, so
// the two mirror each other.
Patch Ear(const Physique& physique, const Rig& rig, int side) {
  const Vec3 root = rig[Bone::EarR].position;
  const Quat lean = FromEuler({0, 14, 0}) * FromEuler({4, 0, -24 - physique.earSpread});
  const auto point = [=](Vec2 at) {
    // The sine crowds the rows towards the tip, where the outline curves most.
    const float rise = std::sin(at.y * Pi / 2);
    // The maximum keeps rounding at the tip from raising a negative number to a fraction, which
    // would give NaN.
    const float pointed = std::pow(std::max(1 - std::pow(rise, 1.45f), 0.0f), 0.68f);
    const float round = std::sqrt(std::max(1 - std::pow((rise - 0.42f) / 0.58f, 2.0f), 0.0f)) * 0.8f;
    // Blends a pointed and a rounded outline. The last row is set to exactly 0, so that the ear
    // closes in one point.
    const float width =
        (at.y < 1 ? glm::mix(pointed, round, physique.earRound) : 0) * 0.255f * physique.earWidth;
    // The back is a dome and the front a shallow cup.
    const float front = -std::cos(Tau * at.x);
    // At the middle of the front this gives 0.55 - 0.62 = -0.07 of the width, while towards the
    // rims it rises to about 0.12, which makes the hollow. The middle of the back lies at -0.62.
    const float depth = width * (front < 0 ? 0.62f * front : 0.55f * front - 0.62f * front * front);
    const float length = 0.43f * physique.earHeight;
    const float fold = glm::radians(physique.earFold) * rise;
    // Bends the ear along an arc that keeps its length, turning by `fold` up to this height. The
    // formula divides by the fold, so a nearly straight ear takes the limit, a plain line.
    const Vec2 spine = std::abs(fold) < 1e-3f
                           ? Vec2(rise * length, 0)
                           : Vec2(std::sin(fold), 1 - std::cos(fold)) * rise * length / fold;
    // The depth is laid square to the bent spine, so a folded ear keeps its thickness.
    const Vec3 local{width * std::sin(Tau * at.x), spine.x - depth * std::sin(fold),
                     0.05f + spine.y + depth * std::cos(fold)};
    return OnSide(root + lean * local, side);
  };
  const BoneChain bones{{{Bone::Head}, {Bone::Ear + side, root.y + 0.04f}}, -Down, 0.12f};
  return {Region::Ears, EarTiles[side], point, bones, {10, 6}, {4, 3}};
}

Patch Trunk(const Physique& physique, const Rig& rig) {
  // The chest follows the belly by 60 percent: a belly of 1.5 gives a chest of 1.3.
  const float chest = glm::mix(1.0f, physique.belly, 0.6f);
  // The rings run from the rump to the chest, the same way as the bone chain below.
  const std::vector<Ring> rings{{{0, 0.7f, -0.38f}, Vec2(0.47f, 0.43f) * physique.belly},
                                {{0, 0.69f, -0.17f}, Vec2(0.485f, 0.45f) * physique.belly},
                                {{0, 0.7f, 0.04f}, Vec2(0.455f, 0.43f) * physique.belly},
                                {{0, 0.73f, 0.25f}, Vec2(0.4f, 0.385f) * chest}};
  const BoneChain bones{{{Bone::Pelvis},
                         {Bone::Spine, rig[Bone::Spine].position.z - 0.05f},
                         {Bone::Spine1, -0.05f},
                         {Bone::Spine2, 0.15f}},
                        Forward,
                        0.16f};
  return {Region::Body, TrunkTile, Loft(rings, Forward, Right, {0.38f * physique.belly, 0.34f * chest}),
          bones,        {16, 9},   {8, 5}};
}

// The rings hang straight above the paw joint, and the lowest is pushed forward to form the paw.
// The top ring at 0.62 is higher than the trunk's underside, so the limb starts within the trunk's
// height.
Patch Arm(const Physique& physique, const Rig& rig, int side) {
  const Vec3 paw = rig[Bone::Hand + side].position;
  const auto ring = [&](float y, float z, Vec2 radius) {
    return Ring{{paw.x, y, paw.z + z}, radius * physique.limbs};
  };
  const std::vector<Ring> rings{ring(0.62f, 0, Vec2(0.17f)), ring(0.42f, 0, Vec2(0.16f)),
                                ring(0.24f, 0.003f, Vec2(0.14f)), ring(0.125f, 0.03f, {0.158f, 0.17f})};
  // Joints are measured along the chain's axis. With Down, a joint at height 0.4 is at -0.4, and
  // the numbers still rise from one link to the next.
  const BoneChain bones{
      {{Bone::UpperArm + side}, {Bone::Forearm + side, -0.4f}, {Bone::Hand + side, -0.19f}}, Down, 0.11f};
  Patch patch{Region::Arms, ArmTiles[side], Loft(rings, Down, Right, {0.15f, 0.125f}),
              bones,        {10, 9},        {6, 5}};
  patch.finish = MeltInto(TrunkField(physique), 0.05f);
  return patch;
}

Patch Leg(const Physique& physique, const Rig& rig, int side) {
  const Vec3 paw = rig[Bone::Foot + side].position;
  // The thigh goes mostly with the belly, so that it grows along with the trunk: limbs 1 and belly
  // 1.4 give 1.28. The two lower rings follow the limbs alone.
  const float haunch = glm::mix(physique.limbs, physique.belly, 0.7f);
  const auto ring = [&](float y, float z, Vec2 radius) { return Ring{{paw.x, y, paw.z + z}, radius}; };
  const std::vector<Ring> rings{ring(0.6f, 0, Vec2(0.25f, 0.3f) * haunch),
                                ring(0.41f, 0, Vec2(0.22f, 0.245f) * haunch),
                                ring(0.24f, 0, Vec2(0.143f, 0.15f) * physique.limbs),
                                ring(0.11f, 0.045f, Vec2(0.152f, 0.18f) * physique.limbs)};
  const BoneChain bones{
      {{Bone::Thigh + side}, {Bone::Calf + side, -0.36f}, {Bone::Foot + side, -0.2f}}, Down, 0.1f};
  Patch patch{Region::Legs, LegTiles[side], Loft(rings, Down, Right, {0.27f * haunch, 0.11f}),
              bones,        {10, 9},        {6, 5}};
  patch.finish = MeltInto(TrunkField(physique), 0.12f);
  return patch;
}

Patch Tail(const Physique& physique, const Rig& rig) {
  constexpr int RingCount = 8;
  const Vec3 root = rig[Bone::Tail].position;
  // Takes the distance between the first two joints for all of them. The fur then ends 0.6 of a
  // segment beyond the last joint.
  const float length = glm::distance(root, rig[Bone::Tail1].position) * (TailBoneCount - 0.4f);
  std::vector<Ring> rings;
  for (int i = 0; i < RingCount; ++i) {
    const float t = i / (RingCount - 1.0f);
    // The plume is a hump that is widest at about 0.58 of the length and still has some width at
    // the tip. The tuft starts at 0.7 and is full from 0.95.
    const float radius = glm::mix(0.11f, 0.14f, t) * physique.tailWidth +
                         0.13f * physique.tailPlume * std::sin(Pi * 0.86f * t) +
                         0.11f * physique.tailTuft * glm::smoothstep(0.7f, 0.95f, t);
    rings.push_back({root - Forward * length * t, Vec2(radius)});
  }
  BoneChain bones{{{Bone::Pelvis}}, -Forward, 0.16f * physique.tailLength};
  for (int i = 0; i < TailBoneCount; ++i)
    bones.links.push_back({Bone::Tail + i, -rig[Bone::Tail + i].position.z});
  // The cap at the end grows with plume and tuft, so that a bushy tail does not end flat.
  const float tip = rings.back().radius.x * (1 + 0.4f * (physique.tailPlume + physique.tailTuft));
  return {Region::Tail, TailTile, Loft(rings, -Forward, Right, {0.1f, tip}), bones, {8, 13}, {5, 6}};
}

/// A ring of long fur whose outer edge falls in `locks` soft scallops.
SurfaceFunction FurRing(Vec3 center, Quat facing, Vec2 radius, Vec2 thickness, int locks, float droop) {
  // at.x runs round the ring and at.y round its cross-section, from the inner edge at 0 to the
  // outer edge at 0.5.
  return [=](Vec2 at) {
    const float outward = -std::cos(Tau * at.y);
    // Swings between -1 and 1 once per lock, and fades to nothing on the inner half. `locks` must
    // be whole, or the ends at x = 0 and x = 1 would not meet.
    const float lock = (2 * std::abs(std::cos(Pi * at.x * locks)) - 1) * std::max(outward, 0.0f);
    const float reach = thickness.x * (outward + 0.22f * lock);
    const Vec2 round = (radius + reach) * Vec2(std::sin(Tau * at.x), -std::cos(Tau * at.x));
    // Fur that reaches outwards hangs down, more so at the front of the ring and on the crests of
    // the locks.
    const float sag = droop * std::max(reach, 0.0f) * (1 + round.y + 0.5f * lock);
    return center + facing * Vec3(round.x, thickness.y * std::sin(Tau * at.y) - sag, round.y);
  };
}

Patch Ruff(const Physique& physique) {
  const Vec2 radius = Vec2(0.3f, 0.3f) * physique.belly;
  const auto ring =
      FurRing({0, 0.88f, 0.35f}, FromEuler({44, 0, 0}), radius, Vec2(0.2f, 0.21f) * physique.ruff, 10, 0.42f);
  // Forty columns give each of the 10 locks four. The far mesh has one per lock and hits just the
  // crests, so its edge is smooth. The mane keeps the same ratio with 48 and 12.
  return {Region::Ruff, RuffTile, ring, Rigid(Bone::Neck), {40, 6}, {10, 3}};
}

Patch Mane(const Physique& physique) {
  const auto ring = FurRing(Skull::Center - Vec3(0, 0.02f, 0.22f), FromEuler({90, 0, 0}), {0.52f, 0.44f},
                            Vec2(0.3f, 0.29f) * physique.mane, 12, 0);
  return {Region::Mane, ManeTile, ring, Rigid(Bone::Head), {48, 8}, {12, 4}};
}

/// A pointed lock of fur growing from a place on `host`.
Patch Wisp(const Patch& host, Vec2 at, Vec3 direction, float length, float radius) {
  const Vec3 axis = glm::normalize(direction);
  // Sinks the base below the host's surface so that no gap shows. The same amount is added to the
  // length below, so the tip still stands `length` beyond the surface.
  const Vec3 root = host.point(at) - axis * radius * 1.1f;
  const Quat frame = LookRotation(axis, Forward);
  const auto point = [=](Vec2 on) {
    const float width = radius * std::pow(1 - on.y * on.y, 0.85f);
    return root + frame * Vec3(width * std::sin(Tau * on.x), width * std::cos(Tau * on.x),
                               (length + radius * 1.1f) * on.y);
  };
  // Has no tile of its own: the host's texture coordinate at the root colours the whole lock, and
  // the host's bones move it.
  return {host.region, {}, point, host.bones, {6, 4}, {}, host.tile.Uv(at)};
}

void AddCheekFur(std::vector<Patch>& patches, const Patch& head, const Skull& skull, float amount) {
  for (int side : Sides) {
    const float u = 0.5f + 0.295f * SideSign(side);
    for (auto [v, rise, length] : {std::tuple(0.55f, -0.05f, 0.11f), std::tuple(0.68f, -0.55f, 0.1f)}) {
      patches.push_back(Wisp(head, {u, v}, OnSide({1, rise, 0}, side), length * amount, 0.17f));
      // Leans the normals towards the skull's, so that the tufts are lit like the cheek they grow
      // from.
      patches.back().finish = [skull](Vertex& vertex) {
        vertex.normal = glm::normalize(glm::mix(vertex.normal, skull.LitNormal(vertex.position), 0.6f));
      };
    }
  }
}

}  // namespace

std::vector<Patch> ShapeBody(const Physique& physique, const Rig& rig) {
  const Skull skull(physique);
  // Kept apart from the list because the cheek fur needs it as its host.
  const Patch head = Head(skull);
  std::vector<Patch> patches{head, Trunk(physique, rig), Tail(physique, rig)};
  for (int side : Sides) {
    const Patch ear = Ear(physique, rig, side);
    patches.insert(patches.end(), {ear, Arm(physique, rig, side), Leg(physique, rig, side)});
    if (physique.earTufts > 0)
      patches.push_back(Wisp(ear, {0, 0.95f}, OnSide({0.3f, 1, 0}, side), 0.12f * physique.earTufts, 0.035f));
  }
  // An amount of zero leaves the part out altogether, so it costs no vertices.
  if (physique.cheekFur > 0) AddCheekFur(patches, head, skull, physique.cheekFur);
  if (physique.ruff > 0) patches.push_back(Ruff(physique));
  if (physique.mane > 0) patches.push_back(Mane(physique));
  return patches;
}

// The middle of the ear's front is at x = 0.5. At the base the hollow ends 0.135 to either side,
// and along the middle it ends at y = 0.6. The fourth power keeps its sides nearly straight before
// they close: halfway up, at y = 0.3, the middle still gives 0.94.
float EarHollow(Vec2 at) {
  const float across = std::abs(at.x - 0.5f) / 0.135f;
  const float up = at.y / 0.6f;
  return 1 - across * across - up * up * up * up;
}

}  // namespace pt
