#pragma once

// The drop-rate tables of the lucky boxes, built from the weights of their random boxes: by kind of outcome,
// by single thing (each cat, costume part and add-on), and for the mileage reward. They only read tables.

#include <string>
#include <vector>

#include "foundation/catalogue/Grade.h"
#include "foundation/catalogue/RandomBoxData.h"

namespace pt {

// One row of a table.
struct ItemRateInfo {
  std::string randomBoxKey;
  int key = -1;  // The RandomItems outcome, -1 for none.
  std::string itemName;
  std::string catName;
  std::string thumbnailKey;
  int count = 0;
  Grade grade = Grade::Normal;
  bool isRateUp = false;
  bool isCostumeType = false;
  bool isCostume = false;
  bool isItem = false;
  bool isCat = false;
  bool isFullPackage = false;
  bool isMileage = false;
  bool isCostumeMileage = false;
  bool usehighlightBG = false;
  float rate = 0;  // 0 to 1; -1 for a box that the catalogue lacks.

  ItemRateInfo() = default;
  ItemRateInfo(std::string box, int outcome, std::string thumbnail, Grade rowGrade, int rowCount)
      : randomBoxKey(std::move(box)),
        key(outcome),
        thumbnailKey(std::move(thumbnail)),
        count(rowCount),
        grade(rowGrade) {}
};

struct RateTables {
  static constexpr char LuckyBox[] = "random_rareLuckyBox_01";
  static constexpr char CostumeBox[] = "random_costumeBox_01";
  static constexpr char MileageBox[] = "mileageReward";

  std::vector<ItemRateInfo> byType;
  std::vector<ItemRateInfo> byEachItem;
  std::vector<ItemRateInfo> byMileage;

  // The item box; with `isRateUp` the running rate-up's cat leads, its rates multiplied.
  static RateTables ForItems(bool isRateUp);
  static RateTables ForCostumes();
  // The grade that an outcome's name tells of: "catItem_RareFull" is Rare.
  static Grade GradeOfName(std::string_view name);
};

}  // namespace pt
