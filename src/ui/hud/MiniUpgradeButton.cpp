#include "ui/hud/MiniUpgradeButton.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float updateCostInterval = 1;
constexpr float moveOffset = 400;
// How long after a tap the panel keeps its facility: taps in a row all go to the facility that was shown.
constexpr double keepAfterTap = 1.5;

}  // namespace

REGISTER_COMPONENT(MiniUpgradeButton);

void MiniUpgradeButton::OnUpdate() {
  if (!initialized || paused || !PlayData::HasData()) return;
  if (!PlayData::IsTutorialCompleteAll()) return Hide();
  if (PopupManager::Instance()->IsShopPopupOpen()) return Slide(false, 0);
  // A finger that goes on tapping where the panel was, after the facility it showed could take no more, is
  // still tapping for that facility: the panel offers another only once the taps have stopped.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && tappedAt.Contains(touch.position))
      lastUpgradeAt = Time::SinceStart();
  }
  if (IntervalPassed(timer, updateCostInterval, Time::Delta()) && !IsKept()) GetEfficientFacility();
  if (canvasGroup->IsInteractableInHierarchy()) ShowNextUpgrade();
}

void MiniUpgradeButton::Init() {
  upgradeButton->AddOnHoldListener({this, &MiniUpgradeButton::Upgrade});
  Slide(false, 0);
  initialized = true;
}

const FacilityData* MiniUpgradeButton::Choose(std::span<const FacilityData* const> facilities,
                                              const IslandBaseData& island, double gold, bool showHighest) {
  const FacilityData* best = nullptr;
  const FacilityData* ship = nullptr;
  double bestScore = 0;
  for (const FacilityData* facility : facilities) {
    const double cost = facility->UpgradeCost();
    if (facility->level >= island.maxLv || cost > gold) continue;
    if (facility->FacilityBaseData()->IsShip()) {
      if (facility->level >= island.moveNextIslandLv) continue;
      ship = facility;
    }
    const double score = showHighest ? cost : facility->nextLvGoldDelta() / cost;
    if (best && score < bestScore) continue;
    best = facility;
    bestScore = score;
  }
  return ship && ship->UpgradeCost() < best->UpgradeCost() ? ship : best;
}

void MiniUpgradeButton::GetEfficientFacility() {
  const IslandBaseData* island = FacilityManager::CurrentIslandData();
  if (!island) return Log::Error("currentIslandData is null, check island index!");
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  std::vector<const FacilityData*> records;
  for (const Ref<Facility>& facility : facilities->CatUsableFacilities())
    records.push_back(facility->data.get());
  const FacilityData* choice = Choose(records, *island, PlayData::Golds().Value(),
                                      GameData::Instance().miniUpgradeShowInverseEfficiency);
  targetFacility = choice ? facilities->FindFacility(choice->key) : nullptr;
  if (!choice) return;

  ShowTarget(*choice);
}

void MiniUpgradeButton::ShowTarget(const FacilityData& choice) {
  targetCost = choice.UpgradeCost();
  upgradeButton->UpdateCost(targetCost);
  facilityThumbnail->SetSprite(ImageData::Get("Facility." + choice.key));
  facilityNameText->SetKey("facilityName." + choice.key);
  facilityLevelText->SetText(Locale::Get("ui.level", choice.level));
}

bool MiniUpgradeButton::CanUpgrade() const {
  return targetFacility && targetFacility->data->level < FacilityManager::LevelCap(*targetFacility->data) &&
         PlayData::HaveGold(targetCost);
}

bool MiniUpgradeButton::IsKept() const {
  return targetFacility && (upgradeButton->isPressed() || Time::SinceStart() < lastUpgradeAt + keepAfterTap);
}

void MiniUpgradeButton::ShowNextUpgrade() {
  if (!initialized || !PlayData::IsTutorialCompleteAll() || !CanUpgrade()) return Hide();
  Show();
}

void MiniUpgradeButton::Upgrade() {
  // The pick may be a second old, and the facility's own screen may have raised it to its cap since.
  if (CanUpgrade()) targetFacility->Upgrade();
  lastUpgradeAt = Time::SinceStart();
  tappedAt = upgradeButton.object().RequireComponent<Widget>()->ScreenRect();
  // The next tap buys for the same facility, as long as it can take a level. A hold that has brought it to
  // its cap goes on with the next best buy; taps that did wait for a pause, with the panel out of the way.
  if (targetFacility && (CanUpgrade() || !upgradeButton->isPressed())) {
    ShowTarget(*targetFacility->data);
    return ShowNextUpgrade();
  }
  Refresh();
}

void MiniUpgradeButton::Refresh() {
  if (initialized) GetEfficientFacility();
  ShowNextUpgrade();
}

void MiniUpgradeButton::Show() {
  if (!isShowing) Slide(true, transitionDuration);
}

void MiniUpgradeButton::Hide(float duration) {
  if (isShowing) Slide(false, duration);
}

void MiniUpgradeButton::Slide(bool in, float duration) {
  isShowing = in;
  // Switching the button off also ends a hold.
  upgradeButton->SetEnabled(in);
  canvasGroup->SetBlocksInput(in);
  canvasGroup->KillTweens();
  transform().KillTweens();
  canvasGroup->FadeTo(in ? 1 : 0, duration);
  canvasGroup->AnchoredMoveTo({0, in ? 0 : -moveOffset}, duration)
      .SetEase(in ? Ease::OutCubic : Ease::InCubic);
}

void MiniUpgradeButton::StopUpgrade() {
  if (upgradeButton->isPressed()) upgradeButton->Release();
}

}  // namespace pt
