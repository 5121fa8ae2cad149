/*
 * Loads the catalogue and derives the lookups that other code uses. Load comes first: it completes
 * the quest list and the box sums, then indexes the rows. Initialize builds the area masks, the
 * tables and the short-key dictionaries from those loaded rows, and InitDBOpenDatas closes the
 * rows marked useDBOpen.
 */
#include "foundation/catalogue/GameData.h"

#include <stdexcept>

#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/navigation/Navigation.h"

namespace pt {

// Loading the catalogue, and the state that is derived from it.

namespace {

int AreaBit(std::string_view areaName) {
  constexpr unsigned BitCount = 32;
  // Area 3 gives 1 << 3 = 8. The unsigned remainder keeps the shift within 0 to 31, where it is
  // defined; a result of -1 would select bit 31.
  return static_cast<int>(1u << (static_cast<unsigned>(Navigation::AreaFromName(areaName)) % BitCount));
}

template <class Row>
void CloseIfServerOpened(Row& row) {
  if (row.useDBOpen) row.isOpen = false;
}

}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

bool GameData::Load() {
  if (!CatalogueFiles::Read(FileName, *this)) return false;

  // A list that came with the file is kept; otherwise it is joined in the order main, daily,
  // seasonal.
  if (allQuests.empty()) {
    for (const auto* quests : {&mainQuests, &dailyQuests, &seasonEventQuests}) {
      allQuests.insert(allQuests.end(), quests->begin(), quests->end());
    }
  }
  for (RandomBoxData& box : randomBoxList) {
    // A sum given in the file wins over the computed weight.
    if (box.sum == 0) box.sum = box.TotalWeight();
  }
  // Must follow the steps above, since the quest index needs the completed list.
  BuildIndexes();
  return true;
}

void GameData::BuildIndexes() {
  itemsByName.Build(invenItems, &InvenItemInfo::name);
  decosByName.Build(decoItems, &DecoItem::name);
  questsById.Build(allQuests, &QuestData::id);
  mainQuestsById.Build(mainQuests, &QuestData::id);
  for (auto& product : shopProducts) productsById.Add(product->ID, product);
  // These pointers lead into decoItems, so adding or removing rows afterwards could leave them
  // dangling. Lists are appended to, not cleared, so this is meant to run once.
  for (DecoItem& deco : decoItems) decoSetItems[deco.setName].push_back(&deco);
}

void GameData::Initialize() {
  InitRemoteConfig();
  InitArea();
  CatBaseData::InitTable(AllCatBaseDatas());
  FacilityBaseData::InitTable(facilityBaseDatas);
  AttachedMeshData::InitTable(attachedMeshes);
  CatIdleAnimationData::InitTable(catIdleAnimations);
  RandomBoxData::InitTable(randomBoxList);
  RewardBoxData::InitTable(rewardBoxList);
  InitShortKeys();
}

void GameData::InitArea() {
  PairAniSafeMask = AreaBit(pairAniSafeAreaName);
  // Needs PairAniSafeMask from the line before: bits 8 and 16 combine to 24, so pair-animation
  // areas are walkable too.
  WalkableAreaMask = AreaBit(walkableAreaName) | PairAniSafeMask;
  FacilityAreaMask = AreaBit(facilityAreaName);
}

int GameData::GetZoneAreaMask(int index) const { return AreaBit(Format("{0}{1}", zoneAreaPrefix, index)); }

void GameData::InitShortKeys() {
  // The search runs only when the table is shorter than the cat list; a missing cat is logged and
  // loading goes on.
  if (catShortKey.size() < catBaseDatas.size()) {
    for (const CatBaseData& cat : catBaseDatas) {
      if (FindRow(catShortKey, [&](const CatShortKey& row) { return row.key == cat.key; })) continue;
      Log::Error("Counld't find cat key from table [CatShortKey] : " + cat.key);
    }
  }

  // Emptied first so that a repeated call doesn't add the same keys twice.
  catKey2ShortKeyDic.Clear();
  shortKey2CatKeyDic.Clear();
  for (const CatShortKey& row : catShortKey) {
    try {
      shortKey2CatKeyDic.Add(row.shortKey, row.key);
      catKey2ShortKeyDic.Add(row.key, row.shortKey);
    } catch (const std::invalid_argument& error) {
      Log::Error(row.key);
      Log::Error(row.shortKey);
      Log::Error(error.what());
      // Rethrown after logging both keys, as the dictionaries are only partly filled at this
      // point.
      throw;
    }
  }
}

// Rows without the flag keep their isOpen. A call made after a marked row was opened closes it
// again.
void GameData::InitDBOpenDatas() {
  for (CatBaseData* cat : AllCatBaseDatas()) {
    if (!cat->useDBOpen) continue;
    cat->isOpen = false;
    // A cat takes its favourite item with it, even if the item has no flag of its own; an unknown
    // item name is skipped.
    if (InvenItemInfo* item = itemsByName.Find(cat->favoriteCatItem)) item->isOpen = false;
  }
  for (CostumePartData* part : CostumeData::Instance().All()) CloseIfServerOpened(*part);
  for (const auto& product : shopProducts) CloseIfServerOpened(*product);
  // Sets and decorations follow their own flags: closing a set doesn't close its items.
  for (DecoSetData& set : decoSetDatas) CloseIfServerOpened(set);
  for (DecoItem& deco : decoItems) CloseIfServerOpened(deco);
}

}  // namespace pt
