/*
 * Finds the picture and the grade for a reward key by asking the catalogues in turn: items,
 * costume parts, then decorations. A key that none of them has gets an icon by name, and no grade.
 * The season's pass and point icons follow the current event when it has a look of its own.
 */
#include "shop/rewards/RewardLooks.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/ui/Image.h"
#include "quests/season/SeasonEventManager.h"
#include "ui/localization/ImageData.h"

namespace pt::RewardLooks {
namespace {

bool FollowsSeason() { return SeasonEventManager::HasOwnLook(); }

std::string SeasonPassIconKey() {
  return FollowsSeason() ? SeasonEventManager::Instance()->seasonEventPassKey() : "Resource.seasonEventPass";
}

// For what has no row in the catalogue.
std::string IconKey(const std::string& key) {
  if (key == "gem") return "Price.Gem";
  if (key == "gold" || key == "goldSecond") return "Price.Gold";
  if (key == "seasonEventPoint") return SeasonPointIconKey();
  if (key == "sandGlass") return "Resource.sandGlass";
  // The prefix is cut off, so the recipe of a decoration "bench" shows "Deco.bench".
  if (key.starts_with(RewardBoxData::RecipePrefix))
    return "Deco." + key.substr(RewardBoxData::RecipePrefix.size());
  return "CatItem." + key;
}

}  // namespace

const KeyAndCount::value_type* FirstHeld(const KeyAndCount& entries) {
  // Entries can hold 0 or less, so the first entry is not enough: of a = 0 and b = 3, b is
  // returned.
  return FindRow(entries, [](const auto& entry) { return entry.second > 0; });
}

const CatBaseData* CatThatLoves(const std::string& itemKey) {
  return FindFirst(GameData::Instance().AllCatBaseDatas(),
                   [&](const CatBaseData& kind) { return kind.favoriteCatItem == itemKey; });
}

std::string SeasonPointIconKey() {
  return FollowsSeason() ? SeasonEventManager::Instance()->seasonEventPointKey()
                         : "Resource.seasonEventPoint";
}

Sprite Thumbnail(const std::string& key) {
  // Tested ahead of the catalogues, so the season's look wins over any row with this key.
  if (key == "seasonEventPass") return ImageData::Get(SeasonPassIconKey());
  if (const InvenItemInfo* item = GameData::FindItem(key)) return item->Thumbnail();
  if (const CostumePartData* part = CostumeData::Instance().Find(key)) return part->Thumbnail();
  if (const DecoItem* deco = GameData::FindDecoItem(key)) return deco->Thumbnail();
  return ImageData::Get(IconKey(key));
}

std::optional<Grade> GradeOf(const std::string& key) {
  if (const InvenItemInfo* item = GameData::FindItem(key)) return item->grade;
  if (const CostumePartData* part = CostumeData::Instance().Find(key)) return part->costumeGrade;
  if (const DecoItem* deco = GameData::FindDecoItem(key)) return static_cast<Grade>(deco->GetGrade());
  return std::nullopt;
}

void ShowGrade(Image& badge, std::optional<Grade> grade) {
  // Set both ways, so a badge that an earlier reward switched off comes back.
  badge.SetEnabled(grade.has_value());
  if (grade) badge.SetSprite(ImageData::Get(Format("Grade.{0}", *grade)));
}

}  // namespace pt::RewardLooks
