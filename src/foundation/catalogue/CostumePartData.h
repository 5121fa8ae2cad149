#pragma once

#include <string>
#include <vector>

#include "foundation/catalogue/Grade.h"
#include "foundation/catalogue/MinTransform.h"
#include "platform/ui/Sprite.h"

namespace pt {

NAMED_ENUM(CostumeCategory, None = -1, All, Back, Bracelet, Glasses, Hat, Mask, Necklace);
// How a part is obtained.
NAMED_ENUM(CostumeBookCategory, None, RandomBox, Mileage, Exchange, Shop);

// Where a part sits on one cat body.
struct CatCostumeTransformPair {
  std::string catMeshName;
  MinTransform costumeTransform;

  RECORD_FIELDS(catMeshName, costumeTransform);

  std::string ToString() const;
};

// The model that a part puts on one bone, with its placement on each cat body.
struct TargetNameCatListPair {
  std::string targetTransformName;
  std::string costumeTemplate;
  std::vector<CatCostumeTransformPair> catCostumeTransformPairs;

  RECORD_FIELDS(targetTransformName, costumeTemplate, catCostumeTransformPairs);

  MinTransform* GetCatCostumeTransform(std::string_view catMeshName);
  void SetCatCostumeTransform(const std::string& catMeshName, const MinTransform& transform);
  std::string ToString() const;
};

// One part of a costume.
struct CostumePartData {
  std::string name;
  CostumeCategory category = CostumeCategory::All;
  std::string setName;  // Blank or "0" for a part without a set.
  Grade costumeGrade = Grade::Normal;
  int intimacyGrade = 0;  // A cat below this grade gets only a small bonus from the part.
  bool isOpen = false;
  CostumeBookCategory getCategory = CostumeBookCategory::None;
  bool isKoreanBuildOnly = false;
  bool useDBOpen = false;
  std::vector<TargetNameCatListPair> targetNameCatListPairs;

  RECORD_FIELDS(name, category, setName, costumeGrade, intimacyGrade, isOpen, getCategory, isKoreanBuildOnly,
                useDBOpen, targetNameCatListPairs);

  Sprite Thumbnail() const;
  // A placeholder that stands for wearing nothing.
  bool IsDummy() const;
  std::string ToString() const;

  std::vector<std::string> GetTargetTransformNames() const;
  bool IsTransformDataExists(std::string_view bone) const;
  // Null when the part has no placement for that bone or that body.
  MinTransform* GetCostumeTransform(std::string_view catMeshName, std::string_view bone);

  // These throw for a bone that the part does not use.
  TargetNameCatListPair& GetTargetNameCatListPair(std::string_view bone);
  const std::string& GetCostumeTemplate(std::string_view bone);
  void SetCostumeTemplate(std::string_view bone, std::string templatePath);
  bool IsCostumeTemplateExists(std::string_view bone);
  void SetCostumeTransform(const std::string& catMeshName, std::string_view bone,
                           const MinTransform& transform);
  void RemoveCatCostumeTransformPair(std::string_view catMeshName, std::string_view bone);
};

}  // namespace pt
