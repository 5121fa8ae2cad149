#pragma once

// The costume parts that a cat wears, one for each category. Putting one on or taking it off also changes the
// cat's record.

#include <map>
#include <memory>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace pt {

class CatData;
class CatRenderer;

class CatCostume : public Component {
 public:
  // Puts on what the record wears.
  void Init(std::shared_ptr<CatData> record);

  void ApplyCostume(CostumeCategory category, std::string costumeDataKey);
  void RemoveCostume(CostumeCategory category);
  // Empty when the category wears nothing.
  std::string GetEquippedCostumeKey(CostumeCategory category) const;
  bool IsEquipped(std::string_view costumeKey) const;
  bool IsEquipped(CostumeCategory category) const { return equippedCostumeMap.contains(category); }
  bool IsEquippedAnyCostume() const { return !equippedCostumeMap.empty(); }

  // Shows the glow of a super-special cat in its whole set.
  void UpdateSSCatCostumeSet();
  // Also holds for parts that are put on later.
  void ChangeCostumeMaterials(Shader shader);
  std::string GetMeshNameFromCat() const;

 private:
  struct WornPart {
    std::string key;
    std::vector<Ref<SceneObject>> models;
  };

  Ref<SceneObject> PutOnBone(const std::string& partKey, TargetNameCatListPair& placement);

  Bound<CatRenderer> catRenderer{this, ""};
  Bound<SceneObject> ssCostumeSetFx{this, "ssCostumeSetFx"};
  std::shared_ptr<CatData> data;
  std::map<CostumeCategory, WornPart> equippedCostumeMap;
  Shader shader_ = Shader::standard;
};

}  // namespace pt
