/*
 * Runs a daily board of papers, each of which hides a prize from drawLotsList. Two lists in the
 * save hold its state: DrawLotsCheck marks opened papers by their place on the board, and
 * TodayDrawLots marks won prizes by their row in the table. GetDrawLotsReward sets one mark in
 * each. A loop begun in OnStart waits for the event data, then keeps checking for a new local day,
 * on which both lists are cleared, and keeps the HUD button up to date.
 */
#include "shop/draw_lots/DrawLotsManager.h"

#include <numeric>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/events/PTEventInfo.h"
#include "shop/draw_lots/DrawLotsPopup.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float RefreshSeconds = 10;

std::size_t TableSize() { return GameData::Instance().drawLotsList.size(); }

// The entries are 0 or 1, so the sum is the number of marks.
int Sum(const std::vector<std::uint8_t>& list) { return std::accumulate(list.begin(), list.end(), 0); }

Ref<DrawLotsPopup> OpenBoard() {
  const Ref<PopupManager> popups = PopupManager::Find();
  return popups ? popups->CurrentDrawLotsPopup.As<DrawLotsPopup>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(DrawLotsManager);

void DrawLotsManager::OnStart() {
  if (!SNGManager::IsMyData()) return;
  RefreshDrawLotsButton();
  StartRoutine(RefreshLoop());
}

// The dates are taken over just from a valid event; otherwise the earlier ones stay.
bool DrawLotsManager::CheckDrawLotsData(const DrawLotsDBData& data) {
  if (!PTEventInfo::IsEventDateValid(data, true)) return false;
  drawLotsStartDate = data.StartDate();
  drawLotsEndDate = data.EndDate();
  if (GameData::Instance().debugDB)
    Log::Info(Format("drawLotsStartDate: {0} drawLotsEndDate: {1}", drawLotsStartDate.ToString(),
                     drawLotsEndDate.ToString()));
  return true;
}

DateTime DrawLotsManager::LocalToday() { return NetworkManager::GetCurrentTime().ToLocalTime().Date(); }

void DrawLotsManager::FitToTable(SaveData& save) {
  for (std::vector<std::uint8_t>* list : {&save.TodayDrawLots(), &save.DrawLotsCheck()}) {
    // When the table has grown since the save was made, the new places start as unopened and not
    // won. Longer lists are not cut here; ResetDrawLots brings them to the table's size.
    if (list->size() < TableSize()) list->resize(TableSize(), 0);
  }
}

int DrawLotsManager::GetRemainDrawCount() {
  if (!PlayData::HasMyData()) return 0;
  const std::vector<std::uint8_t>& opened = PlayData::MyData().DrawLotsCheck();
  return static_cast<int>(opened.size()) - Sum(opened);
}

bool DrawLotsManager::IsRemainPaper() {
  if (!PlayData::HasMyData()) return false;
  return std::ranges::any_of(PlayData::MyData().DrawLotsCheck(),
                             [](std::uint8_t opened) { return opened == 0; });
}

// On until the first paper of the day is opened.
bool DrawLotsManager::IsNotiOn() {
  return PlayData::HasMyData() && Sum(PlayData::MyData().DrawLotsCheck()) == 0;
}

int DrawLotsManager::RemainWeight(const std::vector<std::uint8_t>& won) {
  const std::vector<DrawLotsData>& table = GameData::Instance().drawLotsList;
  int sum = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A row beyond the end of the won list counts as not won, and PickPrize treats it the same
    // way. The two must agree, or a roll could miss.
    if (i >= won.size() || won[i] != 1) sum += table[i].percent;
  }
  return sum;
}

// Walks the prizes still to be won and returns the row where the running total reaches the roll,
// which should lie between 1 and RemainWeight. With percents 50, 30 and 20 and the first one won,
// rolls 1 to 30 give row 1 and 31 to 50 give row 2. A roll above the total gives -1.
int DrawLotsManager::PickPrize(const std::vector<std::uint8_t>& won, int roll) {
  const std::vector<DrawLotsData>& table = GameData::Instance().drawLotsList;
  int total = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i < won.size() && won[i] == 1) continue;
    total += table[i].percent;
    if (total >= roll) return static_cast<int>(i);
  }
  return -1;
}

// The prize is drawn by weight when the paper is opened and does not depend on which paper was
// chosen; the index just says which one to mark.
void DrawLotsManager::GetDrawLotsReward(int paperUIIndex) {
  SaveData& save = PlayData::MyData();
  FitToTable(save);
  if (save.TodayDrawLots().empty() || !IsRemainPaper()) return;
  const int sum = RemainWeight(save.TodayDrawLots());
  // The roll covers the weight that is left, not 100, so the remaining prizes keep their odds
  // relative to each other. It starts at 1, because a roll of 0 would take the first unwon row
  // even if its percent were 0.
  const int prize = sum > 0 ? PickPrize(save.TodayDrawLots(), Random::Range(1, sum + 1)) : -1;
  // Checked before the first change, so a failed draw leaves the save untouched.
  if (prize < 0 || paperUIIndex < 0 || paperUIIndex >= static_cast<int>(save.DrawLotsCheck().size()))
    return Log::Error("Can't find EmptyField");

  const auto reward = RewardBoxData::Find(GameData::Instance().drawLotsList[prize].rewardsId);
  save.DrawLotsCheck()[paperUIIndex] = 1;
  save.TodayDrawLots()[prize] = 1;
  save.SetDrawLotsAdShowed(false);
  PlayData::AddReward(reward, "drawLots");
  PopupManager::Instance()->ShowRewards(reward, {}, false);
  RefreshDrawLotsButton();
}

void DrawLotsManager::ResetDrawLots() {
  SaveData& save = PlayData::MyData();
  save.SetDrawLotsAdShowed(false);
  // Today's date is what stops Refresh from resetting the board again before the next local day.
  save.SetDrawLotsRefreshDate(LocalToday().ToString(DayPattern));
  save.TodayDrawLots().assign(TableSize(), 0);
  save.DrawLotsCheck().assign(TableSize(), 0);
  // Not while the save is held, as for an island that can't be played.
  PlayData::SaveToDisk();
  if (const Ref<DrawLotsPopup> board = OpenBoard()) board->RefreshAll();
  RefreshDrawLotsButton();
}

bool DrawLotsManager::IsButtonOffered() const {
  if (!receivedDrawLotsData || GetRemainDrawCount() <= 0) return false;
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // Both end points belong to the event.
  return !(now < drawLotsStartDate) && !(now > drawLotsEndDate);
}

void DrawLotsManager::RefreshDrawLotsButton() const {
  if (const Ref<MainUI> hud = MainUI::Find()) hud->OfferDrawLots(SNGManager::IsMyData() && IsButtonOffered());
}

Routine DrawLotsManager::RefreshLoop() {
  // The routine stays here until the event data has arrived, so no board is reset before that.
  co_await Until([this] { return receivedDrawLotsData; });
  while (true) {
    Refresh();
    co_await Seconds(RefreshSeconds);
  }
}

void DrawLotsManager::Refresh() {
  if (!SNGManager::IsMyData() || !NetworkManager::IsNetworkAvailable()) return;
  NetworkManager::Instance()->SyncAction(
      {this,
       [this] {
         const Ref<PopupManager> popups = PopupManager::Find();
         if (!popups) return;
         // An open board can hold the refresh off, and a day change is then picked up by a later
         // round of the loop.
         if (const Ref<DrawLotsPopup> board = OpenBoard(); board && board->preventRefresh) return;
         SaveData& save = PlayData::MyData();
         FitToTable(save);
         std::optional<DateTime> last = DateTime::TryParse(save.DrawLotsRefreshDate());
         if (!last) {
           // A missing or unreadable date is replaced by NeverReset, which has to parse, because
           // the comparison below reads the result unchecked.
           save.SetDrawLotsRefreshDate(NeverReset);
           last = DateTime::TryParse(NeverReset);
         }
         // Only an earlier day resets the board, so a clock that moves back does not clear it.
         if (last->Date() < LocalToday()) ResetDrawLots();
         RefreshDrawLotsButton();
       }},
      {}, NetworkManager::ActionType::Silent);
}

}  // namespace pt
