/*
 * Loads one of two lists of material paths and hands the complete set to the mesh in one call. A
 * change needs both lists to be as long as the mesh has slots.
 */
#include "foundation/scene/MaterialChanger.h"

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(MaterialChanger);

bool MaterialChanger::CheckLength() const {
  if (baseMaterial.size() == alterMaterial.size()) return true;
  Log::Error("baseMaterial.lengh and changeMaterial.Length should eqal");
  return false;
}

void MaterialChanger::ChangeMaterialToAlter(bool toAlter) {
  const Ref<MeshRenderer> meshRenderer = GetComponent<MeshRenderer>();
  if (!CheckLength() || !meshRenderer || meshRenderer->materialCount() != std::ssize(baseMaterial)) return;

  std::vector<MaterialPtr> materials;
  for (const std::string& path : toAlter ? alterMaterial : baseMaterial) {
    materials.push_back(Material::Load(path));
    // Nothing has been set yet, so one missing material leaves the mesh with its present look.
    if (!materials.back()) return Log::Error("There is no material " + path);
  }
  meshRenderer->SetSharedMaterials(std::move(materials));
}

}  // namespace pt
