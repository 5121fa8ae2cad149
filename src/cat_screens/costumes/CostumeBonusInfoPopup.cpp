/*
 * Shows what a single part of each grade adds to the gold bonus, taking every figure from
 * CatData::GetCostumeBonus so the text follows the real calculation.
 */
#include "cat_screens/costumes/CostumeBonusInfoPopup.h"

#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Callers pass 1 for one grade and 0 for the rest, which isolates that grade's share.
std::string BonusOfOne(int superSpecial, int special, int rare, int normal) {
  return "+" + ToText(CatData::GetCostumeBonus(superSpecial, special, rare, normal, 0), "P0");
}

}  // namespace

REGISTER_COMPONENT(CostumeBonusInfoPopup);

void PopupManager::OpenCostumeBonusInfoPopup() {
  if (!SNGManager::IsMyData()) return;
  Create<CostumeBonusInfoPopup>("cat_screens/CostumeBonusInfoPopup")->Show();
}

void CostumeBonusInfoPopup::OnShow() {
  // The bonus is a fraction, so 0.05 would be passed to the text as 5.
  costumeBonusLimitText->SetText(
      Locale::Get("ui.costumeGoldBonusGrade.desc", 100 * CatData::GetCostumeBonus(0, 0, 0, 0, 1)));
  normalBonusText->SetText(BonusOfOne(0, 0, 0, 1));
  rareBonusText->SetText(BonusOfOne(0, 0, 1, 0));
  specialBonusText->SetText(BonusOfOne(0, 1, 0, 0));
  superSpecialBonusText->SetText(BonusOfOne(1, 0, 0, 0));
}

}  // namespace pt
