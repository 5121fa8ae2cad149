/*
 * Builds the cat's skeleton at rest as a table of joints indexed by bone, then copies it into a
 * model as nodes. The constructor fills the table with places in the model's space: fixed ones for
 * the spine and limbs, others worked out from the physique and the skull. Only AddTo reads a
 * joint's parent, turning those places into relative ones, so the filling steps do not depend on
 * each other's order.
 */
#include "creature/Rig.h"

#include "creature/Skull.h"

namespace pt {
namespace {

constexpr float TailBoneLength = 0.23f;
constexpr float UnderSkin = -0.012f;

std::string Letter(int side) { return side == 0 ? "L" : "R"; }

}  // namespace

Rig::Rig(const Physique& physique) {
  joints[Index(Bone::Root)].name = "Bip001";
  // Like the root, this keeps the default parent of -1, so it does not hang from the body's bones.
  joints[Index(Bone::Prop)] = {.name = "Prop", .scale = Vec3(StowedScale)};
  AddSpine(physique);
  AddLimbs();
  AddFace(physique);
  AddSockets(physique);
}

void Rig::Set(Bone bone, std::string name, Bone parent, Vec3 position, Quat rotation, Vec3 scale) {
  joints[Index(bone)] = {std::move(name), Index(parent), position, rotation, scale};
}

void Rig::AddSpine(const Physique& physique) {
  Set(Bone::Pelvis, "Bip001 Pelvis", Bone::Root, {0, 0.7f, -0.36f});
  Set(Bone::Spine, "Bip001 Spine", Bone::Pelvis, {0, 0.7f, -0.2f});
  Set(Bone::Spine1, "Bip001 Spine1", Bone::Spine, {0, 0.71f, 0});
  Set(Bone::Spine2, "Bip001 Spine2", Bone::Spine1, {0, 0.72f, 0.2f});
  Set(Bone::Neck, "Bip001 Neck", Bone::Spine2, {0, 0.88f, 0.34f});
  Set(Bone::Head, "Bip001 Head", Bone::Neck, {0, 1.04f, 0.46f});
  for (int i = 0; i < TailBoneCount; ++i) {
    // With belly and tail length both 1, the five bones lie at z -0.68, -0.91, -1.14, -1.37 and
    // -1.6. A fuller belly pushes the whole tail back.
    const float z = -0.3f - 0.38f * physique.belly - TailBoneLength * physique.tailLength * i;
    Set(Bone::Tail + i, i == 0 ? "Bip001 Tail" : "Bip001 Tail" + std::to_string(i),
        i == 0 ? Bone::Pelvis : Bone::Tail + (i - 1), {0, 0.86f, z});
  }
}

void Rig::AddLimbs() {
  for (int side : Sides) {
    // Points are written for the right side and mirrored here. The side is added to the bone but
    // not to the parent, so a paired parent has to be passed with its side.
    const auto add = [&](Bone bone, const char* name, Bone parent, Vec3 position) {
      Set(bone + side, "Bip001 " + Letter(side) + " " + name, parent, OnSide(position, side));
    };
    add(Bone::Thigh, "Thigh", Bone::Pelvis, {0.25f, 0.62f, -0.42f});
    add(Bone::Calf, "Calf", Bone::Thigh + side, {0.25f, 0.37f, -0.42f});
    add(Bone::HorseLink, "HorseLink", Bone::Calf + side, {0.25f, 0.24f, -0.42f});
    add(Bone::Foot, "Foot", Bone::HorseLink + side, {0.25f, 0.12f, -0.42f});
    add(Bone::UpperArm, "UpperArm", Bone::Spine2, {0.21f, 0.64f, 0.3f});
    add(Bone::Forearm, "Forearm", Bone::UpperArm + side, {0.21f, 0.38f, 0.3f});
    add(Bone::Hand, "Hand", Bone::Forearm + side, {0.21f, 0.12f, 0.3f});
  }
}

void Rig::AddFace(const Physique& physique) {
  const Skull skull(physique);
  // The offset is as seen from the front. The joint sinks just under the skin there and turns its
  // z axis along the skin's normal.
  const auto onFace = [&](Bone bone, std::string name, Bone parent, Vec2 offset) {
    const Vec3 point = skull.Front(offset);
    Set(bone, std::move(name), parent, skull.Settle(point, UnderSkin), LookRotation(skull.Normal(point)));
  };
  for (int side : Sides) {
    const float sign = SideSign(side);
    const float earAngle = glm::radians(40 + physique.earSpread);
    const Vec3 earRoot = skull.Toward({sign * std::sin(earAngle), std::cos(earAngle), 0.02f});
    Set(Bone::Ear + side, "Ear " + Letter(side), Bone::Head, skull.Settle(earRoot, -0.09f));
    const Vec2 eye{sign * 0.26f, -0.045f};
    onFace(Bone::Blink + side, "Blink " + Letter(side), Bone::Head, eye);
    // Lying exactly where Blink lies, the eye gets a zero offset from it and follows its scale and
    // turn, while the lash hangs from the head and does not.
    onFace(Bone::Eye + side, "Eye " + Letter(side), Bone::Blink + side, eye);
    onFace(Bone::Lash + side, "Lash " + Letter(side), Bone::Head, eye);
    onFace(Bone::Brow + side, "Brow " + Letter(side), Bone::Head, {sign * 0.22f, 0.15f});
  }
  onFace(Bone::Mouth, "Mouth", Bone::Head, {0, -0.19f});
  onFace(Bone::Tongue, "Tongue", Bone::Head, {0, -0.21f});
}

void Rig::AddSockets(const Physique& physique) {
  const Skull skull(physique);
  Set(Bone::Grip, "Grip", Bone::HandR, {0.21f, 0.1f, 0.34f}, NoRotation, Vec3(StowedScale));
  Set(Bone::HatSocket, "HatSocket", Bone::Head, skull.Toward({0, 1, 0}), NoRotation,
      Vec3(glm::mix(1.0f, physique.cheeks, 0.5f)));
  Set(Bone::GlassesSocket, "GlassesSocket", Bone::Head, Skull::Center + Vec3(0, -0.045f, 0.53f));
  Set(Bone::MaskSocket, "MaskSocket", Bone::Head, skull.Front({0, -0.15f}));
  // A belly of 1.2 and a ruff of 0.5 give 1.12 + 0.1 = 1.22.
  const float collar = glm::mix(1.0f, physique.belly, 0.6f) + 0.2f * physique.ruff;
  Set(Bone::NecklaceSocket, "NecklaceSocket", Bone::Neck, {0, 0.9f, 0.34f}, FromEuler({41, 0, 0}),
      Vec3(collar));
  Set(Bone::BackSocket, "BackSocket", Bone::Spine1, {0, 0.71f + 0.44f * physique.belly, -0.16f}, NoRotation,
      Vec3(physique.belly));
  for (int side : Sides)
    Set(Bone::BraceletSocket + side, "BraceletSocket" + Letter(side), Bone::Forearm + side,
        OnSide({0.21f, 0.25f, 0.3f}, side), FromEuler({0, 35 * SideSign(side), 0}), Vec3(physique.limbs));
}

int Rig::AddTo(Model& model) const {
  const int first = static_cast<int>(model.nodes.size());
  for (const Joint& joint : joints) {
    const Joint parent = joint.parent < 0 ? Joint{} : joints[joint.parent];
    Node& node = model.nodes[model.AddNode(joint.name, joint.parent < 0 ? 0 : first + joint.parent)];
    // Undoes the parent's turn. The parent's scale is not undone, which works while joints with a
    // scale other than 1 have no children, as is so in this table.
    const Quat intoParent = glm::inverse(parent.rotation);
    node.position = intoParent * (joint.position - parent.position);
    node.rotation = intoParent * joint.rotation;
    node.scale = joint.scale;
  }
  return first;
}

}  // namespace pt
