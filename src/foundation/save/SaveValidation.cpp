#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ShopProductData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/save/SaveText.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/Format.h"

namespace pt {

// A save's text may come from the cloud or from another player, or have been damaged on the device. The game
// indexes tables, counts loops and builds dates from the values set right here, so each is brought into a
// range that no play could leave, the one value alone: the rest of the island is kept.

namespace {

// Far above anything that play reaches, and far below what would overflow or stall.
constexpr int HighestLevel = 1'000'000;
constexpr int HighestStep = 100;
constexpr double LongestPlayingTime = static_cast<double>(DateTime::MaxTicks) / TimeSpan::TicksPerMillisecond;
// A playing time set right is set well inside its range, so that play does not carry it out again.
constexpr double LongestBelievablePlayingTime = 1e13;
constexpr float MostReducedHours = 1e6f;
// Gold grows by powers of ten in a long game, but sums of it must stay finite.
constexpr double MostGold = 1e200;

class Mender {
 public:
  explicit Mender(SaveMends& repairs) : repairs(repairs) {}

  // A value out of its range goes to the nearer end; one that is no number at all to the lower.
  template <class T>
  void KeepInRange(std::string_view field, T& value, std::type_identity_t<T> lowest,
                   std::type_identity_t<T> highest, std::optional<std::type_identity_t<T>> keptAbove = {}) {
    if (value >= lowest && value <= highest) return;
    const T kept = value > highest ? keptAbove.value_or(highest) : lowest;
    repairs.Note(Format("{0}: {1} is out of range, so it is now {2}", field, value, kept));
    value = kept;
  }

  // An unknown kind becomes the one that a record without it has.
  template <NamedEnum E>
  void KeepDefined(std::string_view field, E& value, E fallback) {
    if (IsEnumDefined(value)) return;
    repairs.Note(
        Format("{0}: {1} is no known kind, so it is now {2}", field, static_cast<int>(value), fallback));
    value = fallback;
  }

  void KeepTicks(std::string_view field, std::int64_t& ticks) {
    KeepInRange(field, ticks, 0, DateTime::MaxTicks);
  }

  SaveMends& repairs;
};

// The catalogue's highest level of any island: the earnings of one far above it are beyond any number.
int HighestFacilityLevel() {
  int highest = 0;
  for (const IslandBaseData& island : GameData::Instance().islands) highest = std::max(highest, island.maxLv);
  return highest > 0 ? highest : HighestLevel;
}

void MendFacility(Mender& mender, FacilityData& facility) {
  // The marina has a slot for each of its levels.
  mender.KeepInRange("level", facility.level, 0,
                     facility.key == GameData::Marina ? HighestStep : HighestFacilityLevel());
  mender.KeepInRange("seatLevel", facility.seatLevel, 0, HighestStep);
  mender.KeepInRange("specialLevel", facility.specialLevel, 0, HighestStep);
  mender.KeepInRange("favoriteLevel", facility.favoriteLevel, 0, HighestStep);
  mender.KeepInRange("maxFavoriteLevel", facility.maxFavoriteLevel, 0, HighestStep);
}

void MendCat(Mender& mender, CatData& cat) {
  // A cat in this list lives here, whatever else its kind says.
  mender.KeepDefined("type", cat.type, CatType::resident);
  mender.KeepInRange("level", cat.level, 0, HighestLevel);
  mender.KeepInRange("grade", cat.grade, 0, HighestStep);
  mender.KeepTicks("travelStartTimeTick", cat.messengerCatData.travelStartTimeTick);
}

// The furthest island whose facilities the save holds, for a save whose island index names none.
int IslandOfFacilities(const SaveData& save) {
  const auto& islands = GameData::Instance().islands;
  int furthest = 0;
  for (const auto& facility : save.FacilityDatas()) {
    const FacilityBaseData* row = facility->FacilityBaseData();
    if (!row) continue;
    const auto found = std::ranges::find(islands, row->islandKey, &IslandBaseData::key);
    if (found != islands.end()) furthest = std::max(furthest, static_cast<int>(found - islands.begin()));
  }
  return furthest;
}

void MendQuest(Mender& mender, QuestStatus* quest) {
  if (quest) mender.KeepDefined("questPhase", quest->questPhase, QuestStatus().questPhase);
}

// Each part has one place: in the wardrobe, or with the one cat that was given it. A cat holds a part once
// and wears only what it holds. A part worn without being held is the wardrobe's, if the wardrobe has one,
// and goes to the cat with it; otherwise it comes off. No part is made or lost by this.
void MendCostumes(CatData& cat, SharedList<InvenItemData>& wardrobe, SaveMends& repairs) {
  const std::string where = "residentCatDatas." + cat.key;
  std::unordered_set<std::string> held;
  const size_t given = cat.costumes.size();
  std::erase_if(cat.costumes, [&held](const std::string& part) { return !held.insert(part).second; });
  if (cat.costumes.size() < given)
    repairs.Note(
        Format("{0}.costumes: {1} repeated parts were left out", where, given - cat.costumes.size()));
  bool recount = cat.costumes.size() < given;
  std::unordered_set<std::string> worn;
  std::erase_if(cat.equippedCostumes, [&](const std::string& part) {
    if (!worn.insert(part).second) {
      repairs.Note(Format("{0}.equippedCostumes: {1} was worn twice, so it is worn once", where, part));
      return true;
    }
    if (held.contains(part)) return false;
    const auto spare =
        std::ranges::find_if(wardrobe, [&part](const auto& entry) { return entry->key == part; });
    if (spare != wardrobe.end() && (*spare)->value > 0) {
      --(*spare)->value;
      cat.costumes.push_back(part);
      held.insert(part);
      recount = true;
      repairs.Note(Format("{0}.equippedCostumes: {1} was worn and in the wardrobe too, so the cat now has it",
                          where, part));
      return false;
    }
    repairs.Note(
        Format("{0}.equippedCostumes: {1} was worn without being owned, so it is taken off", where, part));
    return true;
  });
  if (recount) cat.UpdateCostumeBonus();
}

// The game finds a cat, a facility, a counted entry of the bag or the wardrobe and a stack of stored
// decorations by its key, and plays the first row of it, so a second row of the same key is damage. Rows of
// one key become one by the rule of their kind (`merge` folds the later into the first), so that nothing is
// lost. A list still longer than the catalogue has kinds for can only be padded with rows that it doesn't
// know: those beyond its size are left out.
template <class Row, class KeyOf, class Merge, class Known>
void MergeRows(std::string_view field, SharedList<Row>& rows, KeyOf keyOf, Merge merge, Known known,
               size_t kinds, SaveMends& repairs) {
  // Keys copied, since a merge may swap the kept row's contents with the copy that is then dropped.
  std::unordered_map<std::string, Row*> first;
  size_t merged = 0;
  std::erase_if(rows, [&](const std::shared_ptr<Row>& row) {
    const auto [found, fresh] = first.try_emplace(std::string(keyOf(*row)), row.get());
    if (fresh) return false;
    merge(*found->second, *row);
    ++merged;
    return true;
  });
  if (merged > 0)
    repairs.Note(Format("{0}: {1} rows repeated a key that an earlier row has, and were merged into it",
                        field, merged));
  if (rows.size() <= kinds) return;
  size_t room = rows.size() - kinds;
  std::erase_if(rows, [&](const std::shared_ptr<Row>& row) {
    if (room == 0 || known(*row)) return false;
    --room;
    repairs.NoteDroppedEntry(field);
    return true;
  });
  repairs.Note(
      Format("{0}: more rows than the catalogue has kinds for, so those it doesn't know beyond that "
             "were left out",
             field));
}

void AddCounts(int& into, int more) {
  into = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{into} + more, 0, std::numeric_limits<int>::max()));
}

template <class Range, class Value, class Projection>
bool Has(const Range& range, const Value& value, Projection projection) {
  return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

void MergeRepeatedRows(SharedList<CatData>& cats, SharedList<FacilityData>& facilities,
                       SharedList<InvenItemData>& items, SharedList<InvenItemData>& wardrobe,
                       SharedList<InventoryDecoData>& stacks, SaveMends& repairs) {
  const GameData& game = GameData::Instance();
  const auto sumCounts = [](InvenItemData& kept, const InvenItemData& copy) {
    AddCounts(kept.value, copy.value);
  };
  const auto byKey = [](const auto& row) -> std::string_view { return row.key; };

  // One cat of a kind: the one further along stays, and the parts that the other was given go back to the
  // wardrobe.
  MergeRows(
      "residentCatDatas", cats, byKey,
      [&wardrobe](CatData& kept, CatData& copy) {
        if (std::tie(copy.grade, copy.level, copy.xp) > std::tie(kept.grade, kept.level, kept.xp))
          std::swap(kept, copy);
        for (const std::string& part : copy.costumes) {
          const auto entry =
              std::ranges::find_if(wardrobe, [&part](const auto& spare) { return spare->key == part; });
          if (entry != wardrobe.end()) {
            AddCounts((*entry)->value, 1);
          } else {
            wardrobe.push_back(std::make_shared<InvenItemData>(InvenItemData{part, 1, false}));
          }
        }
      },
      [&game](const CatData& cat) { return Has(game.catBaseDatas, cat.key, &CatBaseData::key); },
      game.catBaseDatas.size(), repairs);
  // One facility of a key: the one built further.
  MergeRows(
      "facilityDatas", facilities, byKey,
      [](FacilityData& kept, FacilityData& copy) {
        if (copy.level > kept.level) std::swap(kept, copy);
      },
      [](const FacilityData& facility) { return facility.FacilityBaseData() != nullptr; },
      game.facilityBaseDatas.size(), repairs);
  // Counted entries: an add finds the entry of its key, so the counts of both rows are the player's.
  MergeRows(
      "invenItems", items, byKey, sumCounts,
      [&game](const InvenItemData& item) {
        return Has(game.invenItems, item.key, &InvenItemInfo::name) ||
               std::ranges::any_of(game.shopProducts,
                                   [&item](const auto& product) { return product->ID == item.key; });
      },
      game.invenItems.size() + game.shopProducts.size(), repairs);
  const auto& parts = CostumeData::Instance().costumePartList;
  MergeRows(
      "costumeItems", wardrobe, byKey, sumCounts,
      [&parts](const InvenItemData& part) { return Has(parts, part.key, &CostumePartData::name); },
      parts.size(), repairs);
  MergeRows(
      "inventoryDecos", stacks, [](const InventoryDecoData& stack) -> std::string_view { return stack.name; },
      [](InventoryDecoData& kept, const InventoryDecoData& copy) { AddCounts(kept.count, copy.count); },
      [&game](const InventoryDecoData& stack) { return Has(game.decoItems, stack.name, &DecoItem::name); },
      game.decoItems.size(), repairs);
}

}  // namespace

void SaveData::Mend(SaveMends& repairs) {
  Mender mender(repairs);
  const int lastIsland = static_cast<int>(GameData::Instance().islands.size()) - 1;
  if (currentIslandIndex < 0 || currentIslandIndex > lastIsland) {
    const int island = IslandOfFacilities(*this);
    repairs.Note(
        Format("currentIslandIndex: {0} names no island, so it is now {1}", currentIslandIndex, island));
    currentIslandIndex = island;
  }
  mender.KeepDefined("graphicSetting", graphicSetting, GraphicSetting::high);
  mender.KeepDefined("numberFormatMode", numberFormatMode, NumberFormatMode::Auto);
  if (std::erase_if(miniTutorialProgress, [](MiniTutorial lesson) { return !IsEnumDefined(lesson); }) > 0)
    repairs.Note("miniTutorialProgress: lessons of no known kind were left out");
  MendQuest(mender, mainQuest.get());
  MendQuest(mender, dailyAllQuest.get());
  for (const auto& quest : dailyQuests) MendQuest(mender, quest.get());
  for (const auto& quest : currentSeasonEventQuests) MendQuest(mender, quest.get());
  mender.KeepInRange("profileObjectLevel", profileObjectLevel, 0, HighestStep);
  mender.KeepInRange("lastAttendance7CheckCount", lastAttendance7CheckCount, 0, HighestStep);
  // A recipe is learnt once; copies of it only make every save longer.
  std::unordered_set<std::string> learnt;
  const size_t given = decoRecipes.size();
  std::erase_if(decoRecipes, [&learnt](const std::string& recipe) { return !learnt.insert(recipe).second; });
  if (decoRecipes.size() < given)
    repairs.Note(Format("decoRecipes: {0} repeated recipes were left out", given - decoRecipes.size()));
  // A balance below zero left nothing of what the player had: that is no detail.
  if (!(golds >= 0)) repairs.NoteLostCollection("golds");
  if (gems < 0) repairs.NoteLostCollection("gems");
  mender.KeepInRange("golds", golds, 0, MostGold);
  // No spend leaves a count below zero, and one that is would be shown, and played, as it is.
  constexpr int MostCount = std::numeric_limits<int>::max();
  mender.KeepInRange("gems", gems, 0, MostCount);
  // Steps of the first play that there are none of: a lesson is never taken back for them.
  constexpr int EverySteps = static_cast<int>(
      TutorialProgress::NotStarted | TutorialProgress::CatVisit | TutorialProgress::FacilityBuild |
      TutorialProgress::UseFacilityAndReward | TutorialProgress::FacilityUpgrade |
      TutorialProgress::CatHouseBuild | TutorialProgress::CatHouseUpgrade | TutorialProgress::InviteCat |
      TutorialProgress::NameEdit | TutorialProgress::Complete);
  if ((tutorialProgress & ~EverySteps) != 0) {
    repairs.Note(Format("tutorialProgress: {0} holds steps of no kind, so it is now {1}", tutorialProgress,
                        tutorialProgress & EverySteps));
    tutorialProgress &= EverySteps;
  }
  mender.KeepInRange("adTicket", adTicket, 0, MostCount);
  mender.KeepInRange("mileage", mileage, 0, MostCount);
  mender.KeepInRange("costumeMileage", costumeMileage, 0, MostCount);
  for (const auto& item : invenItems)
    mender.KeepInRange("invenItems." + item->key, item->value, 0, MostCount);
  for (const auto& part : costumeItems)
    mender.KeepInRange("costumeItems." + part->key, part->value, 0, MostCount);
  for (const auto& stack : decoData.inventoryDecos)
    mender.KeepInRange("inventoryDecos." + stack->name, stack->count, 0, MostCount);
  mender.KeepInRange("additionalRewardGold", additionalRewardGold, 0, MostGold);
  // After the counts are set right, so that a row below zero takes nothing from its twin.
  MergeRepeatedRows(residentCatDatas, facilityDatas, invenItems, costumeItems, decoData.inventoryDecos,
                    repairs);
  for (const auto& facility : facilityDatas) MendFacility(mender, *facility);
  for (const auto& cat : residentCatDatas) MendCat(mender, *cat);
  // After the wardrobe's counts are set right, so that no part below zero is handed out.
  for (const auto& cat : residentCatDatas) MendCostumes(*cat, costumeItems, repairs);
  for (const auto& deco : decoData.installedDecos)
    mender.KeepInRange("islandIndex", deco->islandIndex, -1, DecoData::IslandCount - 1);

  for (const auto& slot : catVisits) {
    mender.KeepDefined("phase", slot->phase, MarinaSlotData().phase);
    mender.KeepDefined("grade", slot->grade, MarinaSlotData().grade);
    mender.KeepInRange("reducedHours", slot->reducedHours, -MostReducedHours, MostReducedHours);
  }
  for (const auto& slot : resourceSearchData) {
    mender.KeepDefined("phase", slot->phase, DecoResourceSearchSlotData().phase);
    mender.KeepDefined("resource", slot->resource, DecoResourceSearchSlotData().resource);
    mender.KeepInRange("reducedHours", slot->reducedHours, -MostReducedHours, MostReducedHours);
  }

  mender.KeepInRange("playingTime", playingTime, 0, LongestPlayingTime, LongestBelievablePlayingTime);
  mender.KeepTicks("lastOnlineDateTick", lastOnlineDateTick);
  mender.KeepTicks("recommandListRefreshDate", recommandListRefreshDate);
  mender.KeepTicks("lastSendSNGOpenLogTick", lastSendSNGOpenLogTick);
  for (auto& [id, ticks] : cooldowns) mender.KeepTicks("cooldowns", ticks);
  for (auto& [key, ticks] : facilityHelpGoldBuff) mender.KeepTicks("facilityHelpGoldBuff", ticks);
  for (const auto& offer : suggestionShopData) mender.KeepTicks("startDateTick", offer->startDateTick);
  for (const auto& effect : catEffects) mender.KeepTicks("dueTick", effect->dueTick);
  for (const auto& rank : contributionRank)
    mender.KeepTicks("lastAddDateTimeTick", rank->lastAddDateTimeTick);
}

}  // namespace pt
