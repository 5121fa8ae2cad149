/*
 * Reduces a reward that may hold many things to a single icon with an amount, a note, a favourite
 * cat and a grade. SetReward takes the icon, count and note from LeadingEntry, which tests the
 * kinds of content in a fixed order, then fills whichever optional parts the layout has. The cat
 * step runs after the first note is written and may replace it, and when it fails the grade is not
 * touched. SetTextByAttendance is a separate way in that leaves icon, amount and grade alone.
 */
#include "shop/rewards/RewardViewer.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/numbers/Numbers.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Reporting.h"
#include "shop/rewards/RewardLooks.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

// Only what the player may know of.
const InvenItemInfo* FindOpenItem(const std::string& key) {
  // Null stands both for a key the catalogue lacks and for an item that is not open, so callers
  // treat the two alike. Developer view lets the second through.
  const InvenItemInfo* info = GameData::FindItem(key);
  return info && (info->isOpen || GameData::IsDeveloperView()) ? info : nullptr;
}

// The entries must not be empty, since begin() could not be dereferenced then; each caller tests
// empty() first.
const std::string& FirstKey(const KeyAndCount& entries) { return entries.begin()->first; }

// Puts the resource heading on a line above the name, except for the gacha ticket, whose name
// stands alone.
std::string ResourceNote(const InvenItemInfo& info) {
  const std::string name = Locale::Get("CatItem." + info.name);
  return info.name == "freeItemGachaTicket" ? name : Locale::Get("ui.decoResource") + ":\n" + name;
}

}  // namespace

REGISTER_COMPONENT(RewardViewer);

void RewardViewer::SetReward(const RewardBoxData& rewardBoxData) {
  const Entry entry = LeadingEntry(rewardBoxData);
  // Returning here leaves the amount, note, cat and grade as an earlier reward set them.
  if (entry.iconKey.empty()) return rewardIcon->SetSprite(ImageData::Get("Etc.dummy"));
  rewardIcon->SetSprite(ImageData::Get(entry.iconKey));
  if (!entry.note.empty()) SetAdditionalText(entry.note);
  if (rewardAmount) rewardAmount->SetText(AmountText(rewardBoxData, entry.count));
  if (favoriteCatGO && !ShowFavoriteCat(rewardBoxData)) return;
  if (gradeIcon) ShowGrade(rewardBoxData);
}

// The first kind present wins and the rest go unshown: with gold 500 and gem 10 the result is
// "Price.Gold" and 500. Moving a test therefore changes which icon a mixed reward gets.
RewardViewer::Entry RewardViewer::LeadingEntry(const RewardBoxData& reward) const {
  const auto counted = [](std::string iconKey, double count) { return Entry{std::move(iconKey), count, ""}; };
  if (reward.gold > 0) return counted("Price.Gold", reward.gold);
  // The count stays 0 because AmountText builds the text for income time from goldSecond itself.
  if (reward.goldSecond > 0) return counted(expressGoldHourToValue ? "Shop.gold_large" : "Shop.gold_1h", 0);
  if (reward.gem > 0) return counted("Resource.gem", reward.gem);
  if (reward.churu > 0) return counted("Resource.churu", reward.churu);
  if (reward.catnip > 0) return counted("Resource.catnip", reward.catnip);
  if (!reward.decoDic.empty()) {
    const auto& [key, count] = *reward.decoDic.begin();
    return {"Deco." + key, static_cast<double>(count),
            Locale::Get("ui.editmode") + ": " + Locale::Get("deco." + key)};
  }
  if (!reward.costumeDic.empty())
    return counted("Costume." + FirstKey(reward.costumeDic), reward.costumeDic.begin()->second);
  if (reward.seasonEventPoint > 0) return counted(RewardLooks::SeasonPointIconKey(), reward.seasonEventPoint);
  if (reward.adTicket > 0) return counted("Resource.adTicket", reward.adTicket);

  const auto* item = RewardLooks::FirstHeld(reward.invenItemDic);
  const std::string key = item ? item->first : "";
  const InvenItemInfo* info = FindOpenItem(key);
  if (!info) {
    CrashReporter::Report("RewardViewer: info " + key + " is null");
    return {};
  }
  // An item without a category borrows CatItem, as the icon key needs a category in front of the
  // item key.
  const InvenItemCategory category =
      info->category == InvenItemCategory::None ? InvenItemCategory::CatItem : info->category;
  return counted(Format("{0}.{1}", category, key), item->second);
}

// A costume is named rather than counted. Without income time the count is printed as it is;
// otherwise the seconds become either their worth in gold or a time.
std::string RewardViewer::AmountText(const RewardBoxData& reward, double count) const {
  if (!reward.costumeDic.empty()) return Locale::Get("costume." + FirstKey(reward.costumeDic));
  const int seconds = reward.goldSecond;
  if (seconds < 1) return Numbers::NumberFormat(count);
  if (expressGoldHourToValue)
    return Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds));
  // Integer division keeps whole units: 7200 seconds read as 2 hours, 5400 as 1 hour, and 1800,
  // being under an hour, as 30 minutes.
  return seconds >= SecondsPerHour ? Locale::Get("ui.goldHour", seconds / SecondsPerHour)
                                   : Locale::Get("ui.goldMinuate", seconds / SecondsPerMinute);
}

bool RewardViewer::ShowFavoriteCat(const RewardBoxData& reward) {
  if (reward.invenItemDic.empty()) {
    favoriteCatGO.SetActive(false);
    return true;
  }
  const std::string& key = FirstKey(reward.invenItemDic);
  const InvenItemInfo* info = FindOpenItem(key);
  if (!info) {
    Log::Error("itemInfo is null: " + key);
    return false;
  }
  favoriteCatGO.SetActive(info->category == InvenItemCategory::CatItem);
  // Replaces the note that SetReward may have written from the leading entry.
  if (info->category == InvenItemCategory::Resource) SetAdditionalText(ResourceNote(*info));
  if (info->category != InvenItemCategory::CatItem) return true;

  if (const CatBaseData* kind = RewardLooks::CatThatLoves(key)) {
    favoriteCatImage->SetSprite(ImageData::Get("Cat." + kind->key));
    SetAdditionalText(Locale::Get("catName." + kind->key));
  } else {
    Log::Error("favorite cat is null! ");
  }
  return true;
}

// A costume's grade goes before an item's. When neither is found the grade stays empty and is
// still passed on, so the icon is handled in that case too.
void RewardViewer::ShowGrade(const RewardBoxData& reward) {
  std::optional<Grade> grade;
  if (!reward.costumeDic.empty()) {
    if (const CostumePartData* part = CostumeData::Instance().Find(FirstKey(reward.costumeDic)))
      grade = part->costumeGrade;
  } else if (!reward.invenItemDic.empty()) {
    if (const InvenItemInfo* info = GameData::FindItem(FirstKey(reward.invenItemDic))) grade = info->grade;
  }
  RewardLooks::ShowGrade(*gradeIcon, grade);
}

void RewardViewer::SetAdditionalText(std::string_view text) {
  if (additionalText) additionalText->SetText(text);
}

void RewardViewer::SetTextByAttendance(std::string_view title, const RewardBoxData& rewardBoxData) {
  favoriteCatGO.SetActive(false);
  const KeyAndCount& items = rewardBoxData.invenItemDic;
  const InvenItemInfo* info = items.empty() ? nullptr : FindOpenItem(FirstKey(items));
  if (!info) {
    additionalText.SetActive(false);
  } else if (info->category == InvenItemCategory::Resource) {
    // Switched on again because an earlier call without a usable item may have hidden it. Items of
    // other categories leave the note as it was.
    additionalText.SetActive(true);
    SetAdditionalText(ResourceNote(*info));
  }
  if (titleText) titleText->SetText(title);
}

}  // namespace pt
