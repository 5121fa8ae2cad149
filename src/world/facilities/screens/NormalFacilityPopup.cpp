/*
 * Fills the panel of an earning facility and keeps its figures current. Show sets what depends on
 * which facility it is, such as the score's icon and name, while UpdateDisplay redraws what
 * changes with its level, seats, cats and buffs. OnUpdate repeats the income and buff parts on a
 * timer, because those change without any upgrade. All of them read the `facility` held by the
 * base classes, so none of the private Update methods may run before it is set.
 */
#include "world/facilities/screens/NormalFacilityPopup.h"

#include <cmath>

#include "cats/CatManager.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/WorldFacilityUI.h"
#include "world/facilities/screens/FacilitySpecialAddOnUI.h"
#include "world/facilities/screens/FacilityTexts.h"

namespace pt {

REGISTER_COMPONENT(NormalFacilityPopup);

void NormalFacilityPopup::OnCreate() {
  LevelledFacilityPopup::OnCreate();
  UpgradeButtonSeat->AddOnClickListener({this, &NormalFacilityPopup::AddSeat});
}

// Buffs run out while the panel is open, and the income with them.
void NormalFacilityPopup::OnUpdate() {
  // The null test comes first: the updates below dereference `facility`, and the timer does not
  // advance without one. Unscaled time keeps the countdown independent of the game's time scale.
  if (!facility || !cooldownChecker.CheckTime(1, Time::UnscaledDelta())) return;
  UpdateLeftHelpBuffTime();
  UpdateFacility();
}

void NormalFacilityPopup::Show(Ref<Facility> shown) {
  // The base goes first, as the lines below read `facility` and not `shown`.
  LevelledFacilityPopup::Show(shown);
  specialAddOnUI->Init(*facility);
  const ScoreType scoreType = facility->data->FacilityBaseData()->scoreType;
  scoreTypeIconInfo->SetSprite(FacilityTexts::ScoreIcon(scoreType));
  scoreTypeIconList->SetSprite(FacilityTexts::ScoreIcon(scoreType));
  scoreTypeText->SetText(FacilityTexts::ScoreName(scoreType));
  if (const auto label = FindOfType<WorldFacilityUI>(Search::All)) label->Show(facility);
}

void NormalFacilityPopup::UpdateDisplay() {
  LevelledFacilityPopup::UpdateDisplay();
  const FacilityData& data = *facility->data;
  if (data.CurrentBonusLevel() < data.MaxBonusLevel()) {
    // The bonus is a factor, so 1 is taken off to show the gain alone: 1.5 becomes 0.5 and reads
    // as plus 50 percent. At the highest bonus level there is no next bonus to ask for, and the
    // text is left alone.
    majorLevelupDescText->SetText(
        Format("+{0:P0}", data.FacilityBaseData()->GetNextGoldBonus(data.level) - 1));
  }
  UpdateFacility();
  UpdateFavoriteCats();
  UpdateLeftHelpBuffTime();
}

void NormalFacilityPopup::OnClose(bool exitFocus) {
  LevelledFacilityPopup::OnClose(exitFocus);
  if (const auto label = FindOfType<WorldFacilityUI>()) label->Close();
}

void NormalFacilityPopup::UpdateFacility() {
  const FacilityData& data = *facility->data;
  goldText->SetText(FacilityTexts::Income(data));
  catGoldBonusText->SetText(Numbers::Percent(CatManager::GetTotalCatGoldBonus()));
  scorePointText->SetText(Format("{0}", data.ScorePoints()));
  seatText->SetText(Format("{0}", data.seatLevel));
  goldDelta->SetText(FacilityTexts::GoldGain(data.nextLvGoldDelta()));
  scorePointDelta->SetText(Format("+{0}", data.nextLvEnvPointDelta()));
  UpgradeListSeat.SetActive(!data.IsMaxSeats());
  // The cost of another seat is asked for only while there is one left to buy.
  if (!data.IsMaxSeats()) UpgradeButtonSeat->UpdateCost(data.AddSeatCost());
}

void NormalFacilityPopup::UpdateFavoriteCats() {
  favoriteCatList->SetFacility(facility->key);
  favoriteCatList->ShowList(facility->data->GetFavoriteCats());
  // On island 1 the lock shows whatever the player's data says; elsewhere it follows
  // CanAddFavoriteCat alone.
  favoriteCatLock.SetActive(FacilityManager::CurrentIslandIndex() == 1 ||
                            !PlayData::MyData().CanAddFavoriteCat());
}

void NormalFacilityPopup::UpdateLeftHelpBuffTime() {
  const auto buffs = GoldBuffManager::Find();
  const auto [helped, ratio, nickname, left] = GoldBuffManager::GetFacilityHelpBuffData(facility->key);
  goldBuffMiniIconObj.SetActive(buffs && buffs->IsGoldBuff());
  facilityGetBuffBGO.SetActive(helped);
  facilityHelpMiniIconObj.SetActive(helped);
  // The gold buff's icon is set before this return because it does not depend on help. Without
  // help the texts below keep their last words.
  if (!helped) return;

  // Rounded before the cast, which would cut the fraction off: a ratio of 1.15 can give 14.999
  // here, and must read 15%, not 14%.
  const std::string gain = Format("{0}%", static_cast<int>(std::nearbyint((ratio - 1) * 100)));
  facilityGetBuffNameText->SetText(nickname);
  facilityGetBuffLeftTimeText->SetText(CooldownTimer::FormatLeftTime(left, CooldownTimeFormat::Minutes));
  facilityGetBuffDescText->SetText(gain);
  facilityHelpMiniIconText->SetText(gain);
}

void NormalFacilityPopup::AddSeat() {
  // The order matters: at full seats nothing is charged, and a payment that fails ends the method
  // before the sound and the new seat.
  if (facility->data->IsMaxSeats() || !PlayData::AddGold(-facility->data->AddSeatCost(), "seat")) return;
  SoundManager::PlayLevelupSound();
  facility->AddSeat();
}

}  // namespace pt
