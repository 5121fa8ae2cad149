/*
 * Builds the rows of the drop rate screens, one set for the item box and one for the costume box.
 * Each set has three tables: by type of outcome, by each single thing, and for mileage. A type row
 * carries the full probability of its outcome, while a row for a single cat, add-on or costume
 * gets an equal part of it. Outcomes are tied to grades through their enum names, so renaming an
 * enum value changes which grade or probability a row finds.
 */
#include "shop/rates/ItemRateInfo.h"

#include <algorithm>
#include <map>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Strings.h"
#include "shop/ShopManager.h"

namespace pt {
namespace {

// The order here is the order of the rows in the table by type, which is not sorted afterwards.
constexpr RandomItems catItemTypes[] = {RandomItems::churu,
                                        RandomItems::catItem_Normal,
                                        RandomItems::catItem_Rare,
                                        RandomItems::catItem_Special,
                                        RandomItems::catItem_SuperSpecial,
                                        RandomItems::catItem_NormalFull,
                                        RandomItems::catItem_RareFull,
                                        RandomItems::catItem_SpecialFull,
                                        RandomItems::catItem_SuperSpecialFull,
                                        RandomItems::facilityAddOn};
constexpr RandomItems costumeItemTypes[] = {RandomItems::skein, RandomItems::costume_Normal,
                                            RandomItems::costume_Rare, RandomItems::costume_Special,
                                            RandomItems::costume_SuperSpecial};
constexpr RandomItems catItemMileageTypes[] = {RandomItems::catItem_RareFull,
                                               RandomItems::catItem_SpecialFull};
constexpr int ChuruCount = 50;
constexpr int SkeinCount = 15;
constexpr int CatItemCount = 4;

const char* CostumeGradePicture(Grade grade) {
  switch (grade) {
    case Grade::SuperSpecial: return "CostumeRateCategory.costume_superSpecial";
    case Grade::Special: return "CostumeRateCategory.costume_special";
    case Grade::Rare: return "CostumeRateCategory.costume_rare";
    default: return "CostumeRateCategory.costume_normal";
  }
}

// A thing without a grade of its own counts as Normal.
Grade Known(Grade grade) { return grade == Grade::None ? Grade::Normal : grade; }

int InviteCost(Grade grade) {
  const auto& stats = GameData::Instance().catGradeStatDatas;
  const auto index = static_cast<std::size_t>(Known(grade));
  // The grade serves as an index into the table; one beyond its end costs 0 instead of reading
  // outside it.
  return index < stats.size() ? stats[index].inviteItemCost : 0;
}

// Puts the enum name together from its parts: "catItem_", Rare and "Full" give catItem_RareFull. A
// name that does not exist gives none.
RandomItems Outcome(std::string_view prefix, Grade grade, std::string_view suffix = "") {
  return ParseEnum<RandomItems>(std::string(prefix) + EnumName(Known(grade)) + std::string(suffix))
      .value_or(RandomItems::none);
}

// Splits an outcome's probability evenly: 0.1 among 5 cats is 0.02 each. With nothing to share
// among, the result is 0 and no division takes place.
float Share(std::string_view box, RandomItems outcome, int among) {
  const float probability = RandomBoxData::GetProbability(box, outcome);
  return among > 0 ? probability / static_cast<float>(among) : 0;
}

// By grade from the highest down; rows of one grade keep their order.
void SortByGradeDown(std::vector<ItemRateInfo>& rows) {
  // Relies on the enum's numeric values rising with the grade.
  std::ranges::stable_sort(rows, std::greater{},
                           [](const ItemRateInfo& row) { return static_cast<int>(row.grade); });
}

// Gives the row the whole probability of the outcome and the enum name as its item name.
ItemRateInfo Row(std::string_view box, RandomItems outcome, std::string thumbnail, Grade grade, int count) {
  ItemRateInfo row(std::string(box), static_cast<int>(outcome), std::move(thumbnail), grade, count);
  row.itemName = EnumName(outcome);
  row.rate = RandomBoxData::GetProbability(box, outcome);
  return row;
}

}  // namespace

Grade RateTables::GradeOfName(std::string_view name) {
  const std::string lower = Strings::ToLower(name);
  // Has to be tested before "special", which it contains: catItem_SuperSpecialFull would otherwise
  // come out as Special. A name without any grade word is Normal.
  if (Strings::Contains(lower, "superspecial")) return Grade::SuperSpecial;
  if (Strings::Contains(lower, "special")) return Grade::Special;
  if (Strings::Contains(lower, "rare")) return Grade::Rare;
  return Grade::Normal;
}

RateTables RateTables::ForItems(bool isRateUp) {
  RateTables tables;
  for (const RandomItems outcome : catItemTypes) {
    const std::string lower = Strings::ToLower(EnumName(outcome));
    ItemRateInfo row;
    if (Strings::Contains(lower, "full")) {
      const Grade grade = GradeOfName(lower);
      // A full package holds as many items as inviting a cat of that grade costs, so its count
      // follows the grade table and not a constant.
      row = Row(LuckyBox, outcome, "Resource.catItem_full", grade, InviteCost(grade));
      row.usehighlightBG = true;
    } else if (outcome == RandomItems::churu) {
      row = Row(LuckyBox, outcome, "Resource.churu", Grade::Normal, ChuruCount);
    } else if (Strings::Contains(lower, "facility")) {
      // This name has no grade word in it, and GradeOfName would make it Normal, so the grade is
      // given outright.
      row = Row(LuckyBox, outcome, "Resource.catItem", Grade::Special, 1);
    } else {
      row = Row(LuckyBox, outcome, "Resource.catItem", GradeOfName(lower), CatItemCount);
    }
    tables.byType.push_back(row);
  }

  const std::vector<CatBaseData*> cats = GameData::Instance().AllCatBaseDatas();
  std::map<Grade, int> catsOfGrade;
  // Counted in a pass of its own, because each cat's share needs the final number of cats in its
  // grade.
  for (const CatBaseData* cat : cats) ++catsOfGrade[Known(cat->grade)];
  std::vector<ItemRateInfo> items;
  std::vector<ItemRateInfo> packages;
  // Every cat yields two rows, one for the single item and one for the full package. Each draws on
  // its own outcome: a Rare cat takes its part of catItem_Rare and of catItem_RareFull, both
  // divided by the number of Rare cats.
  for (const CatBaseData* cat : cats) {
    const Grade grade = Known(cat->grade);
    const int among = catsOfGrade[grade];
    const RandomItems single = Outcome("catItem_", grade);
    ItemRateInfo item(LuckyBox, static_cast<int>(single), "Cat." + cat->key, grade, CatItemCount);
    item.catName = cat->key;
    item.isCat = true;
    item.rate = Share(LuckyBox, single, among);
    items.push_back(item);

    const RandomItems full = Outcome("catItem_", grade, "Full");
    ItemRateInfo package(LuckyBox, static_cast<int>(full), "Cat." + cat->key, grade, InviteCost(grade));
    package.catName = cat->key;
    package.isCat = true;
    package.isFullPackage = true;
    package.usehighlightBG = true;
    package.rate = Share(LuckyBox, full, among);
    packages.push_back(package);
  }

  std::vector<ItemRateInfo> featured;
  if (isRateUp) {
    if (const auto rateUp = ShopManager::Instance()->CurrentEventRateUpCatInfo()) {
      // The featured cat is taken out of both lists and not copied, so it appears once as a single
      // item and once as a package, ahead of the rest. A cat that is not found leaves the lists as
      // they are.
      for (std::vector<ItemRateInfo>* list : {&items, &packages}) {
        const auto found = std::ranges::find(*list, rateUp->id, &ItemRateInfo::catName);
        if (found == list->end()) continue;
        // Copied before the erase, which makes the iterator invalid.
        ItemRateInfo row = *found;
        list->erase(found);
        row.isRateUp = true;
        // With a mod of 2, a share of 0.02 is shown as 0.04.
        row.rate *= rateUp->mod;
        featured.push_back(row);
      }
    }
  }
  // Sorted after the featured rows are out, so those keep their place at the top whatever their
  // grade.
  SortByGradeDown(items);
  SortByGradeDown(packages);

  std::vector<InvenItemInfo*> addOns = GameData::Instance().OpenInvenItems();
  // Only the open add-ons remain, and their number is what the outcome's probability is divided by
  // below.
  std::erase_if(addOns,
                [](const InvenItemInfo* item) { return item->category != InvenItemCategory::FacilityAddOn; });
  // The order of the finished table: featured rows, single items, packages, add-ons and churu
  // last.
  tables.byEachItem = featured;
  tables.byEachItem.insert(tables.byEachItem.end(), items.begin(), items.end());
  tables.byEachItem.insert(tables.byEachItem.end(), packages.begin(), packages.end());
  for (const InvenItemInfo* addOn : addOns) {
    ItemRateInfo row(LuckyBox, static_cast<int>(RandomItems::facilityAddOn), "FacilityAddOn." + addOn->name,
                     Grade::Special, 1);
    row.itemName = addOn->name;
    row.isItem = true;
    row.rate = Share(LuckyBox, RandomItems::facilityAddOn, static_cast<int>(addOns.size()));
    tables.byEachItem.push_back(row);
  }
  ItemRateInfo churu = Row(LuckyBox, RandomItems::churu, "Resource.churu", Grade::Normal, ChuruCount);
  churu.itemName = "churu";
  churu.isItem = true;
  tables.byEachItem.push_back(churu);

  for (const RandomItems outcome : catItemMileageTypes) {
    const Grade grade = GradeOfName(EnumName(outcome));
    // The mileage list holds Rare and Special, giving 30 and 50; the 100 applies to any other
    // grade added to it.
    const int count = grade == Grade::Rare ? 30 : grade == Grade::Special ? 50 : 100;
    ItemRateInfo row = Row(MileageBox, outcome, "Resource.catItem", grade, count);
    row.isMileage = true;
    row.usehighlightBG = true;
    tables.byMileage.push_back(row);
  }
  return tables;
}

RateTables RateTables::ForCostumes() {
  RateTables tables;
  for (const RandomItems outcome : costumeItemTypes) {
    ItemRateInfo row;
    if (outcome == RandomItems::skein) {
      row = Row(CostumeBox, outcome, "Resource.skein", Grade::Normal, SkeinCount);
    } else {
      const Grade grade = GradeOfName(EnumName(outcome));
      // The count is 0 for a costume grade, unlike skein, which comes in a fixed number.
      row = Row(CostumeBox, outcome, CostumeGradePicture(grade), grade, 0);
    }
    row.isCostumeType = true;
    tables.byType.push_back(row);
  }

  // Only parts from the random box group share the probabilities, so others neither get a row here
  // nor thin out the shares.
  const std::vector<CostumePartData*> parts = CostumeData::Instance().RandomBoxGroup();
  std::map<Grade, int> partsOfGrade;
  for (const CostumePartData* part : parts) ++partsOfGrade[Known(part->costumeGrade)];
  for (const CostumePartData* part : parts) {
    const Grade grade = Known(part->costumeGrade);
    const RandomItems outcome = Outcome("costume_", grade);
    ItemRateInfo row(CostumeBox, static_cast<int>(outcome), "Costume." + part->name, grade, 1);
    row.itemName = part->name;
    row.isCostume = true;
    // With 4 Rare parts and 0.2 for costume_Rare, each part shows 0.05.
    row.rate = Share(CostumeBox, outcome, partsOfGrade[grade]);
    tables.byEachItem.push_back(row);
  }
  SortByGradeDown(tables.byEachItem);
  // Added after the sort, so skein closes the table instead of standing among the Normal costumes.
  ItemRateInfo skein = Row(CostumeBox, RandomItems::skein, "Resource.skein", Grade::Normal, SkeinCount);
  skein.itemName = "skein";
  skein.isCostumeType = true;
  tables.byEachItem.push_back(skein);

  std::vector<CostumePartData*> mileage = CostumeData::Instance().All();
  std::erase_if(
      mileage, [](const CostumePartData* part) { return part->getCategory != CostumeBookCategory::Mileage; });
  for (const CostumePartData* part : mileage) {
    // Mileage costumes belong to no random box, hence the empty box name and the outcome of -1.
    ItemRateInfo row("", -1, "Costume." + part->name, part->costumeGrade, 0);
    row.itemName = part->name;
    row.isCostume = true;
    // Each part has the same chance: 4 parts give 0.25 each. The size cannot be 0 inside this
    // loop.
    row.rate = 1.0f / static_cast<float>(mileage.size());
    tables.byMileage.push_back(row);
  }
  return tables;
}

}  // namespace pt
