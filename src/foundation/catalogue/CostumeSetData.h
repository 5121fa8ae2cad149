#pragma once

#include "foundation/catalogue/CostumePartData.h"
#include "foundation/singletons/ScriptableSingleton.h"

namespace pt {

struct CostumeSetPart {
  std::string setName;
  CostumeCategory category = CostumeCategory::All;
  CostumeBookCategory getCategory = CostumeBookCategory::None;
  std::string costumeKey;
};

struct CostumeSetItemData {
  std::string setName;
  std::vector<CostumeSetPart> parts;
};

// The costume parts grouped into their sets, for the costume book. It is derived from CostumeData.
class CostumeSetData : public ScriptableSingleton<CostumeSetData> {
 public:
  static constexpr std::string_view FileName = "CostumeSetData";

  std::vector<CostumeSetItemData> devCostumeSets;

  bool Load();
  void Init();

  std::vector<CostumeSetItemData*> OpenCostumeSets();
  // The open sets, or every set in the developer view.
  std::vector<CostumeSetItemData*> All();
  CostumeSetItemData* Find(std::string_view setName);
  // A set's first part answers for the whole set.
  bool IsSetOpen(std::string_view setName);
  CostumeBookCategory GetCostumeBookCategory(std::string_view setName);

 private:
  const CostumePartData* FirstPart(std::string_view setName);
};

}  // namespace pt
