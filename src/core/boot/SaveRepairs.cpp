/*
 * Checks the loaded save for two kinds of inconsistency and corrects them in place. One pass
 * compares finished quests with the feature switches they should have set, the other looks through
 * the resource search slots. Both work on PlayData::Data(), so the save must be loaded first.
 */
#include "core/boot/SaveRepairs.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveRecords.h"
#include "quests/QuestManager.h"

namespace pt::SaveRepairs {
namespace {

// Ties a quest to the getter and setter of its switch through member pointers, so one loop serves
// every row. The field name is used only in the log.
struct FeatureSwitch {
  const char* quest;
  const char* field;
  const bool& (SaveData::*isOn)() const;
  void (SaveData::*set)(bool);
};

constexpr FeatureSwitch FeatureSwitches[] = {
    {"favoriteCatUpgrade", "canAddFavoriteCat", &SaveData::CanAddFavoriteCat,
     &SaveData::SetCanAddFavoriteCat},
    {"search_decoItem", "canResourceSearch", &SaveData::CanResourceSearch, &SaveData::SetCanResourceSearch},
    {"install_decoItem", "canInstallDeco", &SaveData::CanInstallDeco, &SaveData::SetCanInstallDeco},
};

void ReportBug(const std::string& name) {
  AnalyticsManager::LogEvent(name, true);
  Log::Error("!!!" + name);
}

// Expects entries 0 and 1 to be filled, as both are read without a check.
void FixSearch(DecoResourceSearchSlotData& slot, const SaveData& save) {
  const std::string firstKey = slot.searchCatDatas.at(0)->catKey;
  SearchCatData& second = *slot.searchCatDatas.at(1);
  if (second.catKey == firstKey) {
    ReportBug("FixResourceSearchData_sameCatBug");
    const auto& cats = save.ResidentCatDatas();
    const auto other = std::ranges::find_if(cats, [&](const auto& cat) { return cat->key != firstKey; });
    // With cats "a" and "a" and residents "a" and "b", the second becomes "b". If no resident has
    // another key, the pair stays as it is, though it was reported.
    if (other != cats.end()) second.SetCatKey((*other)->key);
  }
  if (slot.resource == DecoResource::none) {
    ReportBug("FixResourceSearchData_noResource");
    slot.resource = DecoResource::wood;
  }
}

}  // namespace

void FixTutorialQuests() {
  SaveData& save = PlayData::Data();
  for (const FeatureSwitch& feature : FeatureSwitches) {
    if ((save.*feature.isOn)() || !QuestManager::IsQuestCompleted(feature.quest)) continue;
    // The quests pass over a lesson that can't be given yet, and it opened nothing.
    const QuestData* quest = GameData::FindQuest(feature.quest);
    // A quest that the catalogue doesn't have passes this test, so its completed record alone
    // opens the feature.
    if (quest && !QuestStatus::IsPlayable(quest->goalType)) continue;
    (save.*feature.set)(true);
    Log::Warning(Format("<color=green>!!!Fix Data.{0}!!!</color>", feature.field));
  }
}

void FixResourceSearchData() {
  for (const auto& slot : PlayData::Data().ResourceSearchData()) {
    // An idle slot has no cats and no resource, and is sound that way.
    const bool isInUse = slot->phase == SearchPhase::OnGoing || slot->phase == SearchPhase::Finished;
    if (slot->isOpen && isInUse) FixSearch(*slot, PlayData::Data());
  }
}

}  // namespace pt::SaveRepairs
