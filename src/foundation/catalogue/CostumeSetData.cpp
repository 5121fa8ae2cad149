/*
 * Groups the released costume parts into sets and answers whether a set is open and how it is
 * obtained. Init rebuilds the groups from CostumeData, which must be loaded first, and has to run
 * again after parts are added or change sets. The answers about a set come from its first part,
 * looked up afresh, so a change to that part's isOpen shows without a rebuild.
 */
#include "foundation/catalogue/CostumeSetData.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

// No asset is read: the sets are derived, so there is no missing one to report.
bool CostumeSetData::Load() {
  Init();
  return true;
}

void CostumeSetData::Init() {
  devCostumeSets.clear();
  for (const CostumePartData& part : CostumeData::Instance().costumePartList) {
    // A part that the server opens may be closed just now, and still belongs in its set.
    const bool released = part.isOpen || part.useDBOpen;
    if (!released || Strings::IsBlank(part.setName) || part.setName == CostumeData::DummySet) continue;

    CostumeSetItemData* set = Find(part.setName);
    // The pointer is used up before the next emplace_back, which may move the sets.
    if (!set) set = &devCostumeSets.emplace_back(CostumeSetItemData{part.setName});
    set->parts.push_back({part.setName, part.category, part.getCategory, part.name});
  }
}

std::vector<CostumeSetItemData*> CostumeSetData::OpenCostumeSets() {
  return FindRows(devCostumeSets, [this](const auto& set) { return IsSetOpen(set.setName); });
}

std::vector<CostumeSetItemData*> CostumeSetData::All() {
  return FindRows(devCostumeSets,
                  [this](const auto& set) { return GameData::IsDeveloperView() || IsSetOpen(set.setName); });
}

CostumeSetItemData* CostumeSetData::Find(std::string_view setName) {
  return FindRow(devCostumeSets, [setName](const auto& set) { return set.setName == setName; });
}

const CostumePartData* CostumeSetData::FirstPart(std::string_view setName) {
  const CostumeSetItemData* set = Find(setName);
  if (!set || set->parts.empty()) {
    Log::Error(Format("set '{0}' has no parts!", setName));
    return nullptr;
  }
  const std::string& key = set->parts.front().costumeKey;
  const CostumePartData* part = CostumeData::Instance().Find(key);
  if (!part) Log::Error(Format("costume '{0}' data is null!", key));
  return part;
}

bool CostumeSetData::IsSetOpen(std::string_view setName) {
  const CostumePartData* part = FirstPart(setName);
  // The first part in catalogue order speaks for the whole set: if it is closed, the set counts as
  // closed even when other parts are open.
  return part && part->isOpen;
}

CostumeBookCategory CostumeSetData::GetCostumeBookCategory(std::string_view setName) {
  const CostumePartData* part = FirstPart(setName);
  return part ? part->getCategory : CostumeBookCategory::None;
}

}  // namespace pt
