/*
 * Looks up and edits where a costume part sits, in two steps: first the placement for a bone, then
 * the transform for a cat body within it. Reading a transform answers a missing bone with a
 * warning and null, while the template and editing methods throw, because they go through
 * GetTargetNameCatListPair.
 */
#include "foundation/catalogue/CostumePartData.h"

#include <stdexcept>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/collections/Lists.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

template <class Row>
std::string JoinTexts(const std::vector<Row>& rows) {
  std::vector<std::string> texts;
  for (const Row& row : rows) texts.push_back(row.ToString());
  return Strings::Join(texts, ", ");
}

// Takes const and mutable lists alike, so the const check and the editing methods share one
// search.
auto* FindPlacement(auto& placements, std::string_view bone) {
  return FindRow(placements,
                 [bone](const TargetNameCatListPair& pair) { return pair.targetTransformName == bone; });
}

std::string NoPlacementText(std::string_view part, std::string_view bone) {
  return Format("targetNameCatListPair of '{0}' does not exist!, targetTransformName: {1}", part, bone);
}

}  // namespace

std::string CatCostumeTransformPair::ToString() const {
  return Format("catMeshName: {0}, costumeTransform: {1}", catMeshName, costumeTransform);
}

// The pointer leads into catCostumeTransformPairs, so adding or removing a body can invalidate it.
MinTransform* TargetNameCatListPair::GetCatCostumeTransform(std::string_view catMeshName) {
  auto* pair =
      FindRow(catCostumeTransformPairs, [&](const auto& row) { return row.catMeshName == catMeshName; });
  return pair ? &pair->costumeTransform : nullptr;
}

void TargetNameCatListPair::SetCatCostumeTransform(const std::string& catMeshName,
                                                   const MinTransform& transform) {
  // A known body is overwritten in place, so this method adds no second entry for the same mesh
  // name.
  if (MinTransform* existing = GetCatCostumeTransform(catMeshName)) {
    *existing = transform;
  } else {
    catCostumeTransformPairs.push_back({catMeshName, transform});
  }
}

std::string TargetNameCatListPair::ToString() const {
  return Format("targetTransformName: {0}, {1}, catCostumeTransformPairs: {2}", targetTransformName,
                costumeTemplate.empty() ? "null" : costumeTemplate, JoinTexts(catCostumeTransformPairs));
}

Sprite CostumePartData::Thumbnail() const { return GameHooks::icon("Costume." + name); }

// The marker may stand anywhere in the name, so "Hat[0]" counts as a placeholder as well as "[0]".
bool CostumePartData::IsDummy() const { return Strings::Contains(name, CostumeData::Dummy); }

std::string CostumePartData::ToString() const {
  return Format(
      "name: {0}, category: {1}, setName: {2}, costumeGrade: {3}, intimacyGrade: {4}, isOpen: {5}, "
      "getCategory: {6}, isKoreanBuildOnly: {7}, useDBOpen: {8}, targetNameCatListPairs: {9}",
      name, category, setName, costumeGrade, intimacyGrade, isOpen, getCategory, isKoreanBuildOnly, useDBOpen,
      JoinTexts(targetNameCatListPairs));
}

std::vector<std::string> CostumePartData::GetTargetTransformNames() const {
  // The error does not stop the call: the caller gets an empty list.
  if (targetNameCatListPairs.empty()) Log::Error("no target bone name in " + name);
  std::vector<std::string> bones;
  for (const auto& placement : targetNameCatListPairs) bones.push_back(placement.targetTransformName);
  return bones;
}

bool CostumePartData::IsTransformDataExists(std::string_view bone) const {
  return FindPlacement(targetNameCatListPairs, bone) != nullptr;
}

MinTransform* CostumePartData::GetCostumeTransform(std::string_view catMeshName, std::string_view bone) {
  // A known bone without this body gives null silently; the warning below is for a missing bone.
  if (auto* placement = FindPlacement(targetNameCatListPairs, bone))
    return placement->GetCatCostumeTransform(catMeshName);
  Log::Warning(NoPlacementText(name, bone));
  return nullptr;
}

TargetNameCatListPair& CostumePartData::GetTargetNameCatListPair(std::string_view bone) {
  auto* placement = FindPlacement(targetNameCatListPairs, bone);
  // Throwing lets the method return a reference. Ask IsTransformDataExists first where the bone
  // may be absent.
  if (!placement) throw std::out_of_range(Format("no TargetNameCatListPair: {0} of {1}", bone, name));
  return *placement;
}

const std::string& CostumePartData::GetCostumeTemplate(std::string_view bone) {
  return GetTargetNameCatListPair(bone).costumeTemplate;
}

void CostumePartData::SetCostumeTemplate(std::string_view bone, std::string templatePath) {
  GetTargetNameCatListPair(bone).costumeTemplate = std::move(templatePath);
}

// False means that the bone is there with a blank template; an unknown bone throws from
// GetCostumeTemplate.
bool CostumePartData::IsCostumeTemplateExists(std::string_view bone) {
  return !GetCostumeTemplate(bone).empty();
}

void CostumePartData::SetCostumeTransform(const std::string& catMeshName, std::string_view bone,
                                          const MinTransform& transform) {
  // Checked before the lookup so that the exception carries the fuller text. A new body can be
  // added to an existing placement, but no placement is created for a new bone.
  if (!IsTransformDataExists(bone)) throw std::out_of_range(NoPlacementText(name, bone));
  GetTargetNameCatListPair(bone).SetCatCostumeTransform(catMeshName, transform);
}

// A missing bone throws, but a missing body is just a warning and changes nothing.
void CostumePartData::RemoveCatCostumeTransformPair(std::string_view catMeshName, std::string_view bone) {
  auto& pairs = GetTargetNameCatListPair(bone).catCostumeTransformPairs;
  const auto found = std::ranges::find(pairs, catMeshName, &CatCostumeTransformPair::catMeshName);
  if (found != pairs.end()) {
    pairs.erase(found);
  } else {
    Log::Warning(Format("CostumePartData {0} has no CostumeTransform of {1}:{2}!", name, catMeshName, bone));
  }
}

}  // namespace pt
