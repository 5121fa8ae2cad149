/*
 * Holds what one object draws: a mesh, a material for each slot and, for a skin, the joints that
 * bend it. Materials stay shared until material() copies one for this renderer, and copiedShaders,
 * kept as long as the material list, marks the slots that have a copy. A clone gets only joint
 * names in CopyFrom and looks them up in OnBuilt. OnEnable finds the Animator above, on which
 * MayBeSeen and TrackStillness then depend.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/animation/Animator.h"
#include "platform/render/View.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr double SecondsToSettle = 2.5;
// Limbs and tails swing out beyond the rest pose.
constexpr float PoseSlack = 1.4f;

// Takes the farther side on each axis: a box from (-3, 0, 0) to (1, 4, 0) gives the length of (3,
// 4, 0), which is 5.
float RadiusAboutOrigin(const Bounds& bounds) { return glm::length(glm::max(-bounds.min, bounds.max)); }

}  // namespace

// Keeps its object's mesh from being drawn; colliders and navigation still see it.
class Invisible : public Component {
  void OnBuilt() override {
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
  }
};

REGISTER_COMPONENT(Invisible);

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh, std::vector<MaterialPtr> slots) {
  mesh_ = std::move(mesh);
  batch = {};
  SetSharedMaterials(std::move(slots));
}

Bounds MeshRenderer::bounds() const {
  return (mesh_ ? mesh_->bounds : Bounds{}).Transformed(object().worldMatrix());
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> replacements) {
  materials = std::move(replacements);
  copiedShaders.assign(materials.size(), std::nullopt);
}

void MeshRenderer::SetSharedMaterial(int slot, MaterialPtr replacement) {
  materials.at(slot) = std::move(replacement);
  // Without this, material() would take the new shared material for a copy and let callers change
  // it for everyone.
  copiedShaders[slot].reset();
}

Material& MeshRenderer::material(int slot) {
  MaterialPtr& held = materials.at(slot);
  if (!copiedShaders[slot]) {
    held = std::make_shared<Material>(held ? *held : Material{});
    copiedShaders[slot] = held->shader();
  }
  return *held;
}

void MeshRenderer::SetShader(Shader shader) {
  for (int slot = 0; slot < materialCount(); ++slot) {
    // This call comes first because it fills copiedShaders[slot], which the next line reads.
    Material& own = material(slot);
    own.SetShader(shader == Shader::standard ? *copiedShaders[slot] : shader);
  }
}

void MeshRenderer::SetSkin(std::vector<Ref<SceneObject>> joints,
                           std::shared_ptr<const std::vector<Mat4>> inverseBinds) {
  joints_ = std::move(joints);
  inverseBinds_ = std::move(inverseBinds);
}

bool MeshRenderer::MayBeSeen(const View& view) const {
  if (!animator || animator->bodyRadius == 0) return true;
  const float reach =
      animator->bodyRadius + animator->reach() + (isSkinned() ? 0 : RadiusAboutOrigin(mesh_->bounds));
  const Vec3 scale = animator->object().worldScale();
  return view.Sees(animator->object().position(), reach * std::max({scale.x, scale.y, scale.z}));
}

bool MeshRenderer::TrackStillness(double now) {
  if (isSkinned() || (animator && animator->bodyRadius > 0)) return false;
  const Mat4& place = object().worldMatrix();
  // A move seen at 10 puts stillness off until 12.5. The first call has no earlier place to
  // compare, so it starts no wait.
  if (lastPlace && *lastPlace != place) stillFrom = now + SecondsToSettle;
  lastPlace = place;
  return now >= stillFrom;
}

void MeshRenderer::OnBuilt() {
  if (jointsToFind.empty()) return;
  Ref<SceneObject> root = &object();
  while (root->parent() && !root->FindDescendant(jointsToFind.front())) root = root->parent();
  for (const std::string& joint : std::exchange(jointsToFind, {}))
    joints_.push_back(root->FindDescendant(joint));
}

void MeshRenderer::OnEnable() {
  Listed::OnEnable();
  animator = GetComponentInParent<Animator>();
  if (animator && mesh_ && isSkinned()) {
    animator->bodyRadius = std::max(animator->bodyRadius, RadiusAboutOrigin(mesh_->bounds) * PoseSlack);
  }
}

void MeshRenderer::CopyFrom(const Component& original) {
  const auto& other = static_cast<const MeshRenderer&>(original);
  SetMesh(other.mesh_, other.materials);
  for (int slot = 0; slot < materialCount(); ++slot) {
    if (!other.copiedShaders[slot]) continue;
    // Gives the clone a copy of its own. It records the present shader, so the original's first
    // shader is put back below for SetShader to restore.
    material(slot);
    copiedShaders[slot] = other.copiedShaders[slot];
  }
  inverseBinds_ = other.inverseBinds_;
  // A lost joint still adds an empty name, which keeps the joints in step with inverseBinds_.
  for (const auto& joint : other.joints_) jointsToFind.push_back(joint ? joint->name() : "");
}

}  // namespace pt
