/*
 * Rolls a reward's random box once and adds what comes out to the reward itself.
 * ConfirmRandomItems draws an outcome from the box, and an outcome that stands for a grade then
 * draws one item or costume part from that grade's pool. The rate-up cat is passed down through
 * PickRandomCatItem to Random, the one place where the event's multiplier is applied.
 */
#include "core/admin/Admin.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Reporting.h"
#include "shop/ShopManager.h"

namespace pt {

// Rolling a reward's random box, with the favourite item of a featured cat more likely during its event.

namespace {

// The grade of an outcome within the run of four that starts at `normal`, if it is one of them.
std::optional<Grade> GradeInRun(RandomItems outcome, RandomItems normal) {
  // Both enums have to run in step: the outcome at `normal` gives 0, which must be Grade::Normal,
  // and the next three outcomes give the next three grades. Outcomes outside the run fall outside
  // the range and give nothing.
  const auto grade = static_cast<Grade>(static_cast<int>(outcome) - static_cast<int>(normal));
  return grade >= Grade::Normal && grade <= Grade::SuperSpecial ? std::optional(grade) : std::nullopt;
}

std::vector<InvenItemInfo*> RandomBoxItemsOf(InvenItemCategory category) {
  // A copy of the list, so erasing from it leaves the catalogue's own list whole. The pointers
  // still lead to the catalogue's rows.
  std::vector<InvenItemInfo*> items = GameData::Instance().RandomBoxItems();
  std::erase_if(items, [category](const InvenItemInfo* item) { return item->category != category; });
  return items;
}

// The candidates of one grade. When there are none the player still gets something, from the other grades.
template <class Row>
std::vector<Row*> PoolOf(std::vector<Row*> all, Grade Row::* gradeField, Grade grade,
                         std::string_view emptyReport) {
  // Filtered as a copy, because `all` is the fallback when the grade turns out to be empty.
  std::vector<Row*> pool = all;
  std::erase_if(pool, [&](const Row* row) { return row->*gradeField != grade; });
  if (!pool.empty()) return pool;
  CrashReporter::Report(Format(emptyReport, grade));
  return all;
}

// What the event multiplies the chance by, if there is an event for that cat.
std::optional<float> RateUpMod(std::string_view catKey) {
  constexpr float TestMod = 2;
  if (const auto shop = ShopManager::Find()) {
    const auto event = FindFirst(shop->eventRateUpCatInfos,
                                 [catKey](const EventRateUpCatInfo& info) { return info.id == catKey; });
    if (event) return event->mod;
  }
  const bool testing = GameData::Instance().debugReward;
  Log::Warning(testing ? "test mode, set rate up to 200%" : "no event cat found, performing normal gacha");
  return testing ? std::optional(TestMod) : std::nullopt;
}

void LogRateUp(float plainRate, float raisedRate) {
  Log::Info("*************Rate Up Gacha");
  Log::Info(Format("*************before rate: {0}", plainRate));
  Log::Info(Format("*************modded rate: {0}", raisedRate));
  ++Admin::switches().rateUpCount;
}

}  // namespace

// Each call rolls again and adds to what the reward already holds. A box key without a row changes
// nothing.
void RewardBoxData::ConfirmRandomItems(std::string_view rateUpCat) {
  const RandomBoxData* box = RandomBoxData::Get(randomBox);
  if (!box) return;

  const auto addItem = [this](const InvenItemInfo* item, int count) {
    // A pick can come back empty, and a count of 0 would only add an empty entry.
    if (item && count != 0) AddInvenItem(item->name, count);
  };
  const RandomItems outcome = box->PickItem();
  if (outcome == RandomItems::churu) {
    churu += pt::Random::Range(box->churuCount_min, box->churuCount_max);
  } else if (outcome == RandomItems::skein) {
    skein += pt::Random::Range(box->skeinCount_min, box->skeinCount_max);
  } else if (outcome == RandomItems::gold) {
    goldSecond += box->goldSecond;
  } else if (outcome == RandomItems::facilityAddOn) {
    addItem(PickRandomFacilityAddOn(), box->facilityAddOnCount);
  } else if (const auto grade = GradeInRun(outcome, RandomItems::catItem_Normal)) {
    addItem(PickRandomCatItem(*grade, rateUpCat), box->catItemCount);
  } else if (const auto fullGrade = GradeInRun(outcome, RandomItems::catItem_NormalFull)) {
    // A full outcome gives as many pieces as an invitation at that grade costs. With an
    // inviteItemCost of 30 the player gets 30 of one item, since the item is drawn once.
    const int invitation =
        GameData::Instance().catGradeStatDatas.at(static_cast<int>(*fullGrade)).inviteItemCost;
    addItem(PickRandomCatItem(*fullGrade, rateUpCat), invitation);
  } else if (const auto costumeGrade = GradeInRun(outcome, RandomItems::costume_Normal)) {
    const CostumePartData* part = PickRandomCostume(*costumeGrade);
    if (part && box->costumeCount != 0) AddCostumeItem(part->name, box->costumeCount);
  }
}

const InvenItemInfo* RewardBoxData::PickRandomCatItem(Grade grade, std::string_view rateUpCat) {
  return Random(PoolOf(RandomBoxItemsOf(InvenItemCategory::CatItem), &InvenItemInfo::grade, grade,
                       "PickRandomCatItem: result is null at grade {0}"),
                rateUpCat);
}

const CostumePartData* RewardBoxData::PickRandomCostume(Grade grade) {
  return PTUtilityExtension::RandomOrDefault(PoolOf(CostumeData::Instance().RandomBoxGroup(),
                                                    &CostumePartData::costumeGrade, grade,
                                                    "PickRandomCostume: result is null at grade {0}"));
}

const InvenItemInfo* RewardBoxData::PickRandomFacilityAddOn() {
  // Add-ons are drawn without regard to grade, so there is no pool to fall back from.
  return PTUtilityExtension::RandomOrDefault(RandomBoxItemsOf(InvenItemCategory::FacilityAddOn));
}

const InvenItemInfo* RewardBoxData::Random(std::vector<InvenItemInfo*> list, std::string_view rateUpTarget) {
  // The empty list has to leave here, because the chance below is divided by the size of the list.
  if (list.empty() || Strings::IsBlank(rateUpTarget)) return PTUtilityExtension::RandomOrDefault(list);

  const CatBaseData* cat = FindFirst(GameData::Instance().AllCatBaseDatas(),
                                     [&](const CatBaseData& row) { return row.key == rateUpTarget; });
  if (!cat) {
    Log::Warning("no base cat found, performing normal gacha");
    return PTUtilityExtension::Random(list);
  }

  InvenItemInfo* favorite =
      FindFirst(list, [cat](const InvenItemInfo& item) { return item.name == cat->favoriteCatItem; });
  const std::optional<float> mod = RateUpMod(rateUpTarget);
  // A pool of one grade holds the favourite only when the favourite has that grade; in the other
  // grades the event changes nothing.
  if (!mod || !favorite) return PTUtilityExtension::Random(list);

  const auto poolSize = static_cast<float>(list.size());
  // With 20 candidates and a multiplier of 2 the favourite's chance is 2/20 = 0.1 instead of 0.05.
  // The cap matters for small pools: 3 candidates and a multiplier of 4 would give more than 1.
  const float chance = std::min(*mod / poolSize, 1.0f);
  if (GameData::Instance().debugReward) LogRateUp(1 / poolSize, chance);
  // Taken out before the second draw, so that its total chance is exactly `chance` and the others
  // share the rest. The size was read before this.
  std::erase(list, favorite);
  // A pool that held only the favourite is empty by now, so the favourite is returned without a
  // roll.
  return list.empty() || PTUtility::TrueOrFalse(chance) ? favorite : PTUtilityExtension::Random(list);
}

}  // namespace pt
