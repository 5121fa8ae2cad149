/*
 * Shows the attendance card, with a cell for each day and one claim button, and grants at most one
 * reward per local day. The saved count of claimed days is also the index of the next cell, and
 * the saved date of the last claim holds back a second one. Init draws the cells from these two
 * values; OnClickGetReward advances both, saves, and then plays the stamp and the delayed reward
 * screen.
 */
#include "quests/attendance/AttendancePopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/RewardPhaseViewer.h"
#include "shop/rewards/RewardViewer.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Slightly longer than the stamp, 0.5 against 0.45 seconds, so the stamp has landed before the
// reward screen opens.
constexpr float RewardDelaySeconds = 0.5f;
constexpr float StampSeconds = 0.45f;
constexpr float StampStartScale = 1.8f;

// Belongs to the network manager, which owns the wait overlay: closing the card meanwhile must neither leave
// the overlay up nor lose the sight of the reward.
Routine GetRewardEffect(std::shared_ptr<RewardBoxData> reward) {
  co_await Seconds(RewardDelaySeconds);
  NetworkManager::Instance()->HideNetWaitPopup();
  if (reward) PopupManager::Instance()->ShowRewards(reward);
}

}  // namespace

REGISTER_COMPONENT(AttendancePopup);

void PopupManager::OpenAttendancePopup() {
  if (!SNGManager::IsMyData()) return;
  Create<AttendancePopup>("quests/AttendancePopup")->Show();
}

// Days count from 0 in the code and from 1 in the keys: index 0 gives "Attendance_1".
std::string AttendancePopup::GetRewardKey(int index) { return Format("Attendance_{0}", index + 1); }

bool AttendancePopup::AbleToGetReward() {
  const SaveData& save = PlayData::MyData();
  return save.Attendance7On() && PlayData::IsLaterLocalDay(save.LastAttendance7CheckDate()) &&
         save.LastAttendance7CheckCount() < DayCount;
}

void AttendancePopup::Init() {
  SaveData& save = PlayData::MyData();
  // A negative count would mark no cell as claimable and would give a claim an index below zero.
  if (save.LastAttendance7CheckCount() < 0) save.SetLastAttendance7CheckCount(0);
  const int taken = save.LastAttendance7CheckCount();
  for (int i = 0; i < DayCount; ++i) {
    const Ref<RewardPhaseViewer> cell = Cell(i);
    const std::string key = GetRewardKey(i);
    const auto reward = RewardBoxData::Find(key);
    if (reward) cell->Viewer()->SetTextByAttendance(Locale::Get("ui.AttendancePopup.nDay", i + 1), *reward);
    EventRewardPhase phase = EventRewardPhase::NotReady;
    // With two days taken, cells 0 and 1 are completed. Cell 2 waits for its claim if today's is
    // still open, and otherwise looks like the later ones.
    if (i < taken)
      phase = EventRewardPhase::Completed;
    else if (i == taken && AbleToGetReward())
      phase = EventRewardPhase::WaitForReward;
    cell->InitUI(key, phase, {});
    // Claims go through the one button under the card.
    cell->GetRewardButton()->onClick = {};
    cell->GetRewardButton()->SetInteractable(false);
  }
  UpdateButton();
}

void AttendancePopup::UpdateButton() {
  const bool able = AbleToGetReward();
  getButton->SetInteractable(able);
  if (able)
    getButton->onClick.Set(this, &AttendancePopup::OnClickGetReward);
  else
    getButton->onClick = {};
}

void AttendancePopup::OnClickGetReward() {
  // Checked again at the click, as the button's state dates from the last UpdateButton.
  if (!AbleToGetReward()) return;
  SaveData& save = PlayData::MyData();
  const int day = save.LastAttendance7CheckCount();
  const auto reward = RewardBoxData::Find(GetRewardKey(day));
  if (reward) PlayData::AddReward(*reward, "attend7");
  save.SetLastAttendance7CheckDate(NetworkManager::GetLocalShortDateString());
  save.SetLastAttendance7CheckCount(std::min(day + 1, DayCount));
  // The last claim switches the attendance off, which makes AbleToGetReward false from then on.
  if (day + 1 >= DayCount) save.SetAttendance7On(false);
  PlayData::SetSaveData();

  const Ref<RewardPhaseViewer> cell = Cell(day);
  cell->UpdateUI(EventRewardPhase::Completed);
  Transform& stamp = cell->Completed()->transform();
  stamp.SetLocalScale(StampStartScale);
  stamp.ScaleTo(1, StampSeconds).SetEase(Ease::OutBack);

  // The overlay stays up until GetRewardEffect hides it, so the two calls belong together.
  NetworkManager::Instance()->ShowNetWaitPopup();
  NetworkManager::Instance()->StartRoutine(GetRewardEffect(reward));
  // The new date and count turn the button off at once.
  UpdateButton();
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->UpdateAttendance7();
}

// Cells are matched to days by their order among the children, so the layout must keep that order
// and hold at least DayCount of them.
Ref<RewardPhaseViewer> AttendancePopup::Cell(int index) const {
  return rewardViewerIcons->GetComponentsInChildren<RewardPhaseViewer>(Search::All).at(index);
}

}  // namespace pt
