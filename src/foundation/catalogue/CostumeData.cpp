/*
 * Reads the costume parts, indexes them by name and filters them into views. Find answers from the
 * index that Load builds last. The views are fresh lists of pointers into costumePartList, so
 * adding or removing parts there can leave them dangling.
 */
#include "foundation/catalogue/CostumeData.h"

#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"

namespace pt {

// The costume catalogue's views. The shop's rotation is in CostumeRotation.cpp.

bool CostumeData::Load() {
  const bool exists = CatalogueFiles::Read(FileName, *this);
  // Built after the read, since it indexes the rows that the read put in place.
  partsByName.Build(costumePartList, &CostumePartData::name);
  return exists;
}

std::vector<CostumePartData*> CostumeData::DevCostumes() {
  return FindRows(costumePartList, [](const CostumePartData& part) { return !part.IsDummy(); });
}

std::vector<CostumePartData*> CostumeData::OpenCostumes() {
  return FindRows(costumePartList,
                  [](const CostumePartData& part) { return part.isOpen && !part.IsDummy(); });
}

std::vector<CostumePartData*> CostumeData::All() {
  return GameData::IsDeveloperView() ? DevCostumes() : OpenCostumes();
}

std::vector<CostumePartData*> CostumeData::RandomBoxGroup() {
  // Starting from All keeps closed parts out unless the developer view is on.
  std::vector<CostumePartData*> parts = All();
  std::erase_if(parts, [](const auto* part) { return part->getCategory != CostumeBookCategory::RandomBox; });
  return parts;
}

std::vector<std::string> CostumeData::GetAllCatMeshNames() const {
  std::vector<std::string> meshes;
  for (const CostumePartData& part : costumePartList) {
    for (const TargetNameCatListPair& placement : part.targetNameCatListPairs) {
      for (const auto& pair : placement.catCostumeTransformPairs) AddUnique(meshes, pair.catMeshName);
    }
  }
  return meshes;
}

}  // namespace pt
