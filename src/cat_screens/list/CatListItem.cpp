/*
 * Draws one cat cell from its record: the parts shared by all cats, then those for a resident or a
 * non-resident, then the invitation progress. In travel mode the rest timer is drawn last and
 * refreshed from OnUpdate. The cell also listens to its record and passes type changes to the
 * handler it was given; that subscription ends when the cell is disabled or despawned.
 */
#include "cat_screens/list/CatListItem.h"

#include "cats/CatManager.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/widgets/ProgressGauge.h"

namespace pt {
namespace {

constexpr float TravelRefreshSeconds = 1;

// The order of a kind's invitation conditions.
enum Condition : size_t { Items, House, FirstOfIsland };

}  // namespace

REGISTER_COMPONENT(CatListItem);

void CatListItem::InitOnChangeTypeEvent(const Action<>& handler) {
  onChangeType = handler;
  // Dropping the old subscription first keeps a repeated call from hearing the same record twice.
  // Data must be set before this method is called.
  StopListening();
  Data->onChangeType.Add(this, &CatListItem::OnChangeType);
}

void CatListItem::StopListening() {
  if (Data) Data->onChangeType.Remove(this);
}

void CatListItem::Select(bool isSelected) {
  IsSelected = isSelected;
  selected.SetActive(isSelected);
}

void CatListItem::UpdateUI() {
  if (!Data) {
    Log::Error("no CatData!");
    return SetActive(false);
  }
  const CatBaseData* kind = Data->CatBaseData();
  if (!kind) return Log::Error("UpdateUI: no catbasedata: " + Data->key);

  icon->SetSprite(Data->GetIcon());
  catName->SetText(Data->Name());
  isDev.SetActive(!kind->isOpen);
  rarityGrade->SetSprite(ImageData::Get(Format("Grade.{0}", kind->grade)));
  rect().SetProperty("tone", ImageData::GetGradeColor(kind->grade));
  ShowRole();
  Guard("a cat's invitation progress", [this] { ShowInviteProgress(); });
  // Has to follow ShowInviteProgress, which may show inviteReady; the travel button hides it
  // again.
  if (isTravelCatSelectMode) UpdateTravelCatButton();
}

void CatListItem::ShowRole() {
  const bool isResident = Data->type == CatType::resident;
  residentIcon.SetActive(isResident);
  notResident.SetActive(!isResident);
  guestIcon.SetActive(Data->type == CatType::guest);
  inHouseGO.SetActive(!isResident && Data->isInHouse);
  if (!isResident) return;
  level->SetText(Locale::Get("ui.level", Data->level));
  intimacyGrade->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", Data->grade)));
}

Ref<ProgressGauge> CatListItem::InviteConditionBar() const {
  return notResident->Made().FindNearest("inviteConditionBar")->RequireComponent<ProgressGauge>();
}

void CatListItem::ShowInviteProgress() {
  // Asking for the bar would make notResident, so it is hidden only if that part already exists.
  if (notResident->IsMade()) InviteConditionBar()->object().SetActive(false);
  inviteReady.SetActive(false);
  homeIcon.SetActive(false);
  islandConditionIcon.SetActive(false);
  if (Data->type == CatType::resident || PlayData::Data().FindCat(Data->key)) return;

  const std::vector<InviteConditionData> conditions = CatManager::GetInviteConditions(Data->key);
  // The item condition must exist for every kind that gets here, as at() throws on an empty list.
  const InviteConditionData& items = conditions.at(Items);
  const Ref<ProgressGauge> inviteConditionBar = InviteConditionBar();
  inviteConditionBar->object().SetActive(items.currentPoint > 0 || items.IsMet());
  inviteConditionBar->UpdateProgressAndText(items.currentPoint, items.requiredPoint);
  if (!items.IsMet()) return;

  const auto isUnmet = [&](Condition index) {
    // A kind may have fewer conditions than the enum names; a missing one counts as met.
    return index < conditions.size() && !conditions[index].IsMet();
  };
  // Shown as soon as the items are complete, even if the house or island condition is still open.
  // The two icons and the bar's text then tell what is left.
  inviteReady.SetActive(true);
  homeIcon.SetActive(isUnmet(House));
  islandConditionIcon.SetActive(isUnmet(FirstOfIsland));
  inviteConditionBar->UpdateText(
      Locale::Get(isUnmet(House) || isUnmet(FirstOfIsland) ? "checkCondition" : "inviteReady"));
}

void CatListItem::OnUpdate() {
  if (isTravelCatSelectMode && Data &&
      cooldownChecker.CheckTime(TravelRefreshSeconds, Time::UnscaledDelta())) {
    UpdateTravelCatButton();
  }
}

void CatListItem::UpdateTravelCatButton() {
  const bool rests = !Data->messengerCatData.AbleToTravel();
  inviteReady.SetActive(false);
  travelCoolTime.SetActive(rests);
  // The cell cannot be clicked during the rest; the first refresh after it ends enables the button
  // again.
  button->SetEnabled(!rests);
  if (!rests) return;
  const auto [left, percent] = Data->messengerCatData.GetLeftCoolTime();
  const int seconds = static_cast<int>(left.TotalSeconds());
  SceneObject& timer = travelCoolTime->Made();
  timer.FindNearest("travelCoolTimeProgress")->RequireComponent<Image>()->SetFillAmount(percent);
  // Hours are not wrapped into days: 3725 seconds read 01:02:05, and 90000 read 25:00:00.
  timer.FindNearest("travelCoolTimeText")
      ->RequireComponent<Text>()
      ->SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace pt
