#pragma once

// Asks the player to confirm handing costume parts to a cat, or taking them back, with the cat's costume
// bonus before and after. Its confirm actions (onConfirm) make the move.

#include <memory>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CatData;
class CostumeItemList;

class GiveCostumePopup : public ConfirmPopup {
 public:
  std::vector<CostumePartData*> selectedItemDatas;
  std::shared_ptr<CatData> data;
  bool isReturnCostume = false;

  void Show(std::shared_ptr<CatData> cat, std::vector<CostumePartData*> costumes, bool isReturn);
  void ShowEstimatedBonus(const CatData& cat);
  // For the lessons.
  void EnableCloseButton(bool enabled);
  void EnableCancelButton(bool enabled);

  // The bonus before and after the move, in whole percent as the screen writes it.
  struct Estimate {
    float before = 0;
    float after = 0;
    bool underGrade = false;
  };
  static Estimate Estimated(const CatData& cat, const std::vector<CostumePartData*>& parts, bool isReturn);
  // The move of a confirmed hand-over: each part leaves the chest and joins the cat's own.
  static void MoveToCat(CatData& cat, const std::vector<CostumePartData*>& parts);

 private:
  void InitCostumeItems();

  Bound<CostumeItemList> costumeItemList{this, "costumeItemList"};
  Bound<SceneObject> giveUnderGradeText{this, "giveUnderGradeText"};
  Bound<Text> estimatedResultText{this, "estimatedResultText"};
  Bound<Text> bonusBeforeText{this, "bonusBeforeText"};
  Bound<Text> bonusAfterText{this, "bonusAfterText"};
};

}  // namespace pt
