/*
 * Brings a save written at an older version up to the current one. SaveData::Migration wraps the
 * save in a SaveMigration, whose Run walks a table of steps in rising version order and calls
 * those that lie above the save's version; the new version is written only after the whole run.
 * The steps share one reference to the save and one flag, set at construction, that tells whether
 * it is the player's own. DecoMigration stands apart from the versions and checks placed
 * decorations against the catalogue.
 */
#include <algorithm>
#include <span>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsHelper.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/utility/GameHooks.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

// The ladder that brings an old save up to the current version. Steps that reach beyond the record (the
// inventory grants, the resets, the device's settings) run for the own save only, never for a friend's.
class SaveMigration {
 public:
  explicit SaveMigration(SaveData& save) : save(save), isOwnSave(PlayData::IsOwnSave(save)) {}

  void Run() {
    for (const Step& step : Steps()) {
      // This loop does not raise the version between steps, so a save of version 16 gets the rows
      // 17, 19, 20, 21 and 22 in one run. The rows must stay in rising order, because later steps
      // build on earlier ones, as 20 does on the lists that 7 makes.
      if (save.version >= step.version) continue;
      if (!step.warning.empty()) Log::Warning(step.warning);
      (this->*step.run)();
    }
  }

  // Whether the own save of this version is replaced by a new one on the way.
  static bool StartsAnew(int version) {
    // A reset is recognised by its function, so a new step that discards the own save counts here
    // only if its row runs ResetOwnSave. The last such row leads to 10: version 9 gives true,
    // version 10 gives false.
    return std::ranges::any_of(Steps(), [version](const Step& step) {
      return step.run == &SaveMigration::ResetOwnSave && version < step.version;
    });
  }

 private:
  struct Step {
    int version;  // The version that the step leads to.
    void (SaveMigration::*run)();
    std::string_view warning;
  };

  static std::span<const Step> Steps() {
    static constexpr Step Steps[] = {
        {2, &SaveMigration::ClearMealDate, "Migration: cat meal date"},
        {3, &SaveMigration::SplitCostumeItems, "Migration: costumeItems"},
        {4, &SaveMigration::ResetOwnSave, "<color=red>Migration 4: Reset SaveData for beta</color>"},
        {5, &SaveMigration::ResetOwnSave, "<color=red>Migration 5: Resident cat data migration</color>"},
        {6, &SaveMigration::DropLockedFacilities, "<color=red>Migration 6: Facility migration</color>"},
        {7, &SaveMigration::AddGradeRewards, "<color=red>Migration 7: CatGradeReward</color>"},
        {8, &SaveMigration::MarkPassedLessons, "<color=red>Migration 8: MiniTutorial</color>"},
        {9, &SaveMigration::UseAutomaticNumbers, "<color=red>Migration 9: NumberFormat</color>"},
        {10, &SaveMigration::ResetOwnSave, "<color=red>Migration 10: launching app - Reset all data</color>"},
        {11, &SaveMigration::GrantCatItems, "<color=red>Migration 11: Add CatItem, Catnip</color>"},
        {12, &SaveMigration::RemapMainQuest, "<color=red>Migration 12: remap quest</color>"},
        {13, &SaveMigration::ConvertNumberFormat, "<color=red>Migration 13: numberformat</color>"},
        {14, &SaveMigration::HideItems, "<color=red>Migration 14: InvenItemInfo isHidden</color>"},
        {15, &SaveMigration::AddRecipes, "<color=red>Migration 15: Add default deco recipe</color>"},
        {16, &SaveMigration::FixCatGrades, "<color=red>Migration 16: FixCatGrade</color>"},
        {17, &SaveMigration::AddMarinaSlots, "<color=red>Migration 17: FixCatVisitData</color>"},
        {19, &SaveMigration::FixDates, "<color=red>Migration 19: Fix DateTime format</color>"},
        {20, &SaveMigration::ExpandGradeRewards,
         "<color=red>Migration 20: Expand cat data grade reward</color>"},
        {21, &SaveMigration::UsePlainFriendActions, ""},
        {22, &SaveMigration::MarkSocialIntroduction, "<color=red>Migration 22: OpennedSNGInfo</color>"},
    };
    return Steps;
  }

  // The length that steps 7 and 20 assume for an old reward list. It is separate from
  // CatData::GradeRewardCount, so a change to that count does not alter what step 7 builds.
  static constexpr int OldGradeRewardCount = 6;

  std::string MainQuestId() const { return save.mainQuest ? save.mainQuest->questId : ""; }

  // The comparison is strict: a player who still stands on the quest is not past it.
  bool IsPastQuest(std::string_view id) const {
    return GameData::MainQuestIndex(MainQuestId()) > GameData::MainQuestIndex(id);
  }

  void ClearMealDate() { save.SetLastMealDate(DateTime::MinValue().ToString()); }

  void SplitCostumeItems() {
    static constexpr std::string_view ItemKeys[] = {"churu", "fishDoll", "mouseDoll", "catnip"};
    // The four listed keys stay in the inventory and every other entry goes to the end of
    // costumeItems. The kept ones are gathered in a new list, as the loop is still reading
    // save.invenItems.
    SharedList<InvenItemData> items;
    for (const auto& entry : save.invenItems)
      (Contains(ItemKeys, entry->key) ? items : save.costumeItems).push_back(entry);
    save.SetInvenItems(std::move(items));
  }

  void ResetOwnSave() {
    if (isOwnSave) GameHooks::resetAllData();
  }

  void DropLockedFacilities() {
    // Works on a copy of the list and hands it back through the setter; facilities of level 0 or
    // below are gone from it.
    SharedList<FacilityData> facilities = save.facilityDatas;
    std::erase_if(facilities, [](const auto& facility) { return facility->level <= 0; });
    save.SetFacilityDatas(std::move(facilities));
  }

  void AddGradeRewards() {
    for (const auto& cat : save.residentCatDatas) {
      cat->gradeRewardStatus = CatData::NewGradeRewardStatus(OldGradeRewardCount);
      // The upper bound keeps the index inside the old list. A cat of grade 4 gets entries 2 and 3
      // made available, and one of grade 9 gets entries 2 to 5.
      for (int grade = 2; grade < std::min(cat->grade, OldGradeRewardCount); ++grade) {
        cat->gradeRewardStatus[grade] = GradeRewardStatus::Available;
      }
    }
  }

  void MarkPassedLessons() {
    static constexpr std::pair<std::string_view, MiniTutorial> Lessons[] = {
        {"firstCatVisit", MiniTutorial::Quest},
        {"firstInteraction", MiniTutorial::Interaction},
        {"freeLuckyBox", MiniTutorial::Shop},
        {"firstPose", MiniTutorial::Pose},
    };
    // Emptied first, so that a lesson already listed does not end up there twice.
    save.SetMiniTutorialProgress({});
    for (const auto& [quest, lesson] : Lessons) {
      if (IsPastQuest(quest)) save.miniTutorialProgress.push_back(lesson);
    }
  }

  void UseAutomaticNumbers() {
    if (isOwnSave) Numbers::SetNumberFormatFirstTime();
  }

  void GrantCatItems() {
    constexpr int CatnipGift = 100;
    // AddInvenItem takes no save and works on PlayData, so for a friend's save the gifts would
    // land in the wrong place.
    if (!isOwnSave) return;
    // The flowers match the birds in number: 7 birds bring 7 flowers, and the birds stay. Without
    // a bird only the catnip is given.
    if (const auto bird = save.FindInvenItem("fishing_bird"))
      PlayData::AddInvenItem("fishing_flower", bird->value);
    PlayData::AddInvenItem(GameData::catnip, CatnipGift);
  }

  void RemapMainQuest() {
    static constexpr std::pair<std::string_view, std::string_view> Renamed[] = {
        {"island02_openFacility_springride", "island02_bonus01"},
        {"island02_openFacility_drinkShop", "favoriteCatUpgrade"},
        {"island03_openFacility_yogaBooth", "island03_bonus01"},
        {"island03_openFacility_balloonRider", "openFacility_catTree"},
        {"island03_openFacility_cave", "openFacility_catTree"},
        {"island03_openFacility_stoneMountainObservatory", "openFacility_catTree"},
    };
    // Copied before the loop, since SetMainQuest changes what MainQuestId returns. Each row is
    // thus compared with the quest the save came with, and a renamed quest is not renamed again.
    const std::string current = MainQuestId();
    for (const auto& [oldId, newId] : Renamed) {
      if (current != oldId) continue;
      Log::Warning(Format("<color=red>currentQuest changed from {0} to {1}</color>", oldId, newId));
      // The new status is built from the id alone, so nothing of the old quest's progress is
      // carried over.
      save.SetMainQuest(std::make_shared<QuestStatus>(std::string(newId)));
    }

    constexpr int GemsPerIsland = 1000;
    // Paid whether or not the quest was renamed: index 1 brings 1000 gems, index 2 brings 2000,
    // any other index none. The saturating sum stops at the limit instead of overflowing.
    const int island = save.currentIslandIndex;
    if (island == 1 || island == 2) save.SetGems(SaturatingAdd(save.gems, GemsPerIsland * island));
  }

  void ConvertNumberFormat() {
    const bool usedLetters = save.numberFormatMode == NumberFormatMode::Etc;
    save.SetNumberFormatMode(usedLetters ? NumberFormatMode::Alphabet : NumberFormatMode::Auto);
  }

  void HideItems() {
    for (const auto& entry : save.invenItems) {
      // An item that the catalogue does not know gives null and is left as it is. The step only
      // sets the flag and never clears it.
      const InvenItemInfo* info = GameData::FindItem(entry->key);
      if (!info || !info->isHidden) continue;
      Log::Warning("hiddenItem: " + entry->key);
      entry->isHidden = true;
    }
  }

  void AddRecipes() {
    constexpr int ClothGift = 400;
    save.AddDefaultDecoRecipe();
    if (isOwnSave && IsPastQuest("make_decoItem_recipe")) PlayData::AddInvenItem(GameData::cloth, ClothGift);
  }

  void FixCatGrades() {
    for (const auto& cat : save.residentCatDatas) cat->FixCatGrade();
  }

  void AddMarinaSlots() {
    const auto marina = FindFirst(
        save.facilityDatas, [](const FacilityData& facility) { return facility.key == GameData::Marina; });
    // Only adds: a marina of level 3 with one slot gets two idle ones, while surplus slots stay.
    // Without a marina nothing happens. ssize keeps the comparison with the int level signed.
    while (marina && std::ssize(save.catVisits) < marina->level) {
      save.catVisits.emplace_back(std::make_shared<MarinaSlotData>())->phase = CatVisitPhase::Idle;
    }
  }

  void FixDates() {
    const auto fix = [](std::string& date) { date = SaveData::FixDateTimeFormat(date); };
    save.SetLastAttendDate(SaveData::FixDateTimeFormat(save.lastAttendDate));
    save.SetNextDailyQuestResetTime(SaveData::FixDateTimeFormat(save.nextDailyQuestResetTime));
    for (std::string* date : {&save.lastOnlineDate, &save.lastMealDate, &save.goldBuffEndDate}) fix(*date);

    // Generic, because the two lists hold different slot types that share these two date fields.
    // Slots added by step 17 pass through here too, as that step runs earlier.
    const auto fixSlots = [&fix](const auto& slots) {
      for (const auto& slot : slots) {
        fix(slot->startDate);
        fix(slot->finishDate);
      }
    };
    fixSlots(save.catVisits);
    fixSlots(save.resourceSearchData);
  }

  void ExpandGradeRewards() {
    for (const auto& cat : save.residentCatDatas) {
      // Cutting to the old length first drops whatever stood past index 5, so all entries added by
      // the second resize start as None.
      cat->gradeRewardStatus.resize(OldGradeRewardCount, GradeRewardStatus::None);
      cat->gradeRewardStatus.resize(CatData::GradeRewardCount, GradeRewardStatus::None);
    }
  }

  void UsePlainFriendActions() { save.useOptimizedFriendAction = false; }

  void MarkSocialIntroduction() {
    // Writes false as well as true, so an earlier value of this preference is overwritten either
    // way.
    if (isOwnSave) PrefsHelper::Set(PrefsKeys::OPENED_SNG_INFO, IsPastQuest("levelUpFacility_drinkShop110"));
  }

  SaveData& save;
  bool isOwnSave;
};

void SaveData::Migration() {
  Log::Info(Format("SaveData has migration? current: {0}, last: {1}", version, LatestVersion));
  if (version == LatestVersion) return;

  SaveMigration(*this).Run();
  // Must follow Run, which compares each step with the version that the save came with.
  version = LatestVersion;
  PlayData::SetDirty();
  Log::Info(Format("SaveData migration complete. Version: {0}", version));
}

bool SaveData::MigrationStartsAnew(int version) { return SaveMigration::StartsAnew(version); }

void SaveData::DecoMigration() {
  // Drops each placed decoration whose name the catalogue does not find. The catalogue has to be
  // filled before this call, or the whole list would be emptied.
  std::erase_if(decoData.installedDecos,
                [](const auto& deco) { return !GameData::FindDecoItem(deco->name); });
}

std::string SaveData::FixDateTimeFormat(std::string_view date) {
  // Never fails: a date that cannot be parsed becomes the minimum date, and one that can is
  // written anew in the format of ToString.
  return DateTime::TryParse(date).value_or(PTUtility::DateTimeMinValue()).ToString();
}

}  // namespace pt
