/*
 * Adds an upgrade button that can be held, a level cap and a bonus gauge to the base panel.
 * UpdateDisplay refreshes them after the base display, and the base class calls it again on each
 * upgrade.
 */
#include "world/facilities/screens/LevelledFacilityPopup.h"

#include "platform/base/Format.h"
#include "ui/localization/ImageData.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float BarSeconds = 0.15f;

}  // namespace

void LevelledFacilityPopup::OnCreate() {
  FacilityBasePopup::OnCreate();
  UpgradeButtonMain->AddOnHoldListener({this, &LevelledFacilityPopup::Upgrade});
}

void LevelledFacilityPopup::UpdateDisplay() {
  FacilityBasePopup::UpdateDisplay();
  UpdateLevelBonus();
  const FacilityData& data = *facility->data;
  UpgradeButtonMain->UpdateCost(data.UpgradeCost());
  const bool atCap = data.level >= FacilityManager::LevelCap(data);
  lockUpgradeMain.SetActive(atCap);
  // At the cap the listeners go too, so a hold still in progress cannot upgrade further. They are
  // added only in OnCreate, so the button stays idle for the rest of this panel's life.
  if (atCap) UpgradeButtonMain->RemoveAllListeners();
}

void LevelledFacilityPopup::UpdateLevelBonus() {
  const FacilityData& data = *facility->data;
  const bool bonusAhead = data.CurrentBonusLevel() < data.MaxBonusLevel();
  levelBonusObject.SetActive(bonusAhead);
  levelGauge.SetActive(bonusAhead);
  if (!bonusAhead) return;

  const auto [from, to] = data.NextMajorUpgradeLevel();
  // Progress within the current step: at level 30 between 25 and 50 the fill is 5 / 25 = 0.2 and
  // the text "5/25". The two bounds must differ.
  const float fill = static_cast<float>(data.level - from) / static_cast<float>(to - from);
  // The first draw sets the bar at once; later ones slide it from where it stood.
  if (std::exchange(barDrawn, true)) {
    levelBar->FillTo(fill, BarSeconds);
  } else {
    levelBar->SetFillAmount(fill);
  }
  levelBarText->SetText(Format("{0}/{1}", data.level - from, to - from));
  // The picture is that of the next bonus, one above the level already reached.
  bonusThumbnail->SetSprite(
      ImageData::Get(Format("FacilityBonus.{0}Lv{1}", data.key, data.CurrentBonusLevel() + 1)));
}

}  // namespace pt
