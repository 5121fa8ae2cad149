#pragma once

#include <span>

#include "platform/render/Listed.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pt {

class Animator;
class View;

// Draws a mesh where its object stands, or bent by a skin, with one material for each part of the mesh.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  // The renderer's share of a StaticBatch. It counts only while the object stays where it was batched.
  struct BatchShare {
    std::shared_ptr<const Mesh> mesh;
    Mat4 placed{1};
    std::vector<Mesh::Part> nearParts;
    std::vector<Mesh::Part> farParts;
  };

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh, std::vector<MaterialPtr> materials);
  // In the world; for a skin, as it stands at rest.
  Bounds bounds() const;

  int materialCount() const { return static_cast<int>(materials.size()); }
  // Changing one of these changes every object that uses it.
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<MaterialPtr> replacements);
  void SetSharedMaterial(int slot, MaterialPtr replacement);
  // This renderer's own copy of a slot's material, made on first use. Throws for a bad slot.
  Material& material(int slot = 0);
  // Swaps the shader of every slot, for this renderer alone. `standard` brings back what each slot was made
  // with.
  void SetShader(Shader shader);

  bool isSkinned() const { return !joints_.empty(); }
  void SetSkin(std::vector<Ref<SceneObject>> joints, std::shared_ptr<const std::vector<Mat4>> inverseBinds);

  // The rest is for the renderer.
  std::span<const Ref<SceneObject>> joints() const { return joints_; }
  const Mat4& inverseBind(size_t joint) const { return (*inverseBinds_)[joint]; }
  // For a skin, or something a skin wears: false when it is surely out of view. Asks for no pose.
  bool MayBeSeen(const View& view) const;
  // Whether it has stood still for a while, so that its shadow can be kept. Call once a frame.
  bool TrackStillness(double now);

  BatchShare batch;

 protected:
  void OnBuilt() override;
  void OnEnable() override;
  void CopyFrom(const Component& original) override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::vector<MaterialPtr> materials;
  // For each slot that holds a copy of its own, the shader that the copy began with.
  std::vector<std::optional<Shader>> copiedShaders;

  std::vector<Ref<SceneObject>> joints_;
  std::shared_ptr<const std::vector<Mat4>> inverseBinds_;
  // A clone finds its own joints by these names once its tree is whole.
  std::vector<std::string> jointsToFind;
  Ref<Animator> animator;

  std::optional<Mat4> lastPlace;
  double stillFrom = 0;
};

}  // namespace pt
