#pragma once

#include "platform/scene/Component.h"

namespace pt {

// Gives a model two looks, by swapping all the materials of the mesh on its own object.
class MaterialChanger : public Component {
 public:
  // Material paths, one for each slot of the mesh.
  std::vector<std::string> baseMaterial;
  std::vector<std::string> alterMaterial;

  RECORD_FIELDS(baseMaterial, alterMaterial);

  bool CheckLength() const;
  void ChangeMaterialToAlter(bool toAlter);

 protected:
  void OnCreate() override { CheckLength(); }
};

}  // namespace pt
