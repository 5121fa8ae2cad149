/*
 * Shows the board from the save's two lists and leads the player through one draw: the unlock
 * button lifts the case, a click folds a paper, the manager picks the prize, and the case comes
 * down again. The case being active is the gate between these steps: papers ignore clicks while it
 * is, and the unlock button shows only then. The save's DrawLotsAdShowed flag remembers an opening
 * that is paid but not yet used, so a popup opened again shows the case already lifted. OnCreate
 * must build the rows before a refresh, since the refreshes index them.
 */
#include "shop/draw_lots/DrawLotsPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "quests/QuestManager.h"
#include "shop/draw_lots/DrawLotsManager.h"
#include "shop/rewards/RewardViewer.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float CaseOpenSeconds = 0.6f;
constexpr float CaseOpenScale = 1.12f;
constexpr float PaperTouchSeconds = 0.25f;
// DrawPaper halves this: 0.225 seconds to fold the paper edge-on and 0.225 to open it again.
constexpr float PaperUnfoldSeconds = 0.45f;
constexpr float PaperTouchScale = 1.2f;

Ref<DrawLotsManager> Board() { return DrawLotsManager::Instance(); }

const SaveData& Save() { return PlayData::MyData(); }

// An index past the end counts as not set, so a list shorter than the table reads as prizes not
// won and papers not opened.
bool IsSet(const std::vector<std::uint8_t>& list, std::size_t index) {
  return index < list.size() && list[index] == 1;
}

// Runs for a ticket as well as for a watched ad, so both count for the quests; with no quest
// manager nothing is counted.
void CountPaidOpening() {
  if (const Ref<QuestManager> quests = QuestManager::Find()) quests->onShowRewardedAd();
}

}  // namespace

REGISTER_COMPONENT(DrawLotsPopup);

void PopupManager::OpenDrawLotsPopup() {
  if (!SNGManager::IsMyData() || CurrentDrawLotsPopup) return;
  NetworkManager::Instance()->SyncAction({this, [this] {
                                            // Checked again inside the synced action, so that two
                                            // requests waiting at once still make one popup.
                                            if (CurrentDrawLotsPopup) return;
                                            const auto popup = Create<DrawLotsPopup>("shop/DrawLotsPopup");
                                            Track(CurrentDrawLotsPopup, popup);
                                            popup->Show();
                                          }});
}

void DrawLotsPopup::OnCreate() {
  Popup::OnCreate();
  BuildRows();
  buttonUnlockCase->onClick.Set(this, &DrawLotsPopup::OnClickUnlock);
}

// The layout holds the pattern of a prize and of a paper; the table decides how many there are.
void DrawLotsPopup::BuildRows() {
  const int rows = static_cast<int>(GameData::Instance().drawLotsList.size());
  const auto make = [](SceneObject& row) {
    // The pattern stays as child 0 and the copies follow it, which is why RefreshPrizes looks for
    // prize 0 at child 1.
    const Ref<SceneObject> made = row.child(0)->Clone(&row);
    made->SetActive(true);
    return made;
  };
  for (int i = 0; i < rows; ++i) {
    rewardViewerIcons.push_back(make(*prizeRow)->GetComponentInChildren<RewardViewer>());
    const Ref<SceneObject> paperObject = make(*paperRow);
    paperObject->SetName(Format("paper{0}", i + 1));
    const Ref<Button> paper = paperObject->RequireComponent<Button>();
    // The index is captured by value; the object named paper1 reports index 0, its place in
    // DrawLotsCheck.
    paper->onClick.Set(this, [this, i] { OnClickPaper(i); });
    buttonPaper.push_back(paper);
  }
}

void DrawLotsPopup::OnShow() {
  titleText->SetText(Locale::Get("ui.drawlots.title"));
  const Ref<DrawLotsManager> board = Board();
  const DateTime start = board->drawLotsStartDate;
  const DateTime end = board->drawLotsEndDate;
  periodText->SetText(Locale::Get("ui.timeLimiteEvent") + "\r\n" + DateTexts::Period(start, end));
  RefreshAll();
}

void DrawLotsPopup::OnUpdate() {
  sinceTick += Time::Delta();
  if (sinceTick < 1) return;
  sinceTick = 0;
  UpdateLeftTime();
}

void DrawLotsPopup::RefreshAll() {
  // Comes first, because the steps below compare the papers left with the sizes of these lists.
  DrawLotsManager::FitToTable(PlayData::MyData());
  RefreshPrizes();
  lockCase.SetActive(!Save().DrawLotsAdShowed());
  // Undoes the fade and the growth that OpenCase leaves on the case.
  lockCase->SetAlpha(1);
  lockCase->transform().SetLocalScale(1);
  RefreshPapers();
  // Has to follow the setting of the case, whose active state decides whether the button shows.
  RefreshUnlockButton();
  UpdateLeftTime();
}

void DrawLotsPopup::RefreshPrizes() {
  const std::vector<DrawLotsData>& table = GameData::Instance().drawLotsList;
  for (std::size_t i = 0; i < rewardViewerIcons.size(); ++i) {
    const Ref<SceneObject> cell = prizeRow->child(static_cast<int>(i) + 1);
    if (const Ref<Button> button = cell->GetComponentInChildren<Button>()) button->SetInteractable(false);
    if (const auto reward = RewardBoxData::Find(table[i].rewardsId)) rewardViewerIcons[i]->SetReward(*reward);
    // TodayDrawLots goes by prize and DrawLotsCheck by paper, so the first paper may well mark the
    // third prize.
    cell->FindDescendant("completed", Search::All)->SetActive(IsSet(Save().TodayDrawLots(), i));
  }
}

void DrawLotsPopup::RefreshPapers() {
  for (std::size_t i = 0; i < buttonPaper.size(); ++i) {
    const bool opened = IsSet(Save().DrawLotsCheck(), i);
    SceneObject& paper = buttonPaper[i]->object();
    paper.FindDescendant("ready", Search::All)->SetActive(!opened);
    paper.FindDescendant("finished", Search::All)->SetActive(opened);
    buttonPaper[i]->SetInteractable(!opened);
    paper.FindDescendant("art", Search::All)->transform().SetLocalScale(1);
  }
}

void DrawLotsPopup::RefreshUnlockButton() {
  const int left = DrawLotsManager::GetRemainDrawCount();
  buttonUnlockCase.SetActive(left > 0 && lockCase->object().activeSelf());
  // With 8 entries, 8 papers left means none was opened today and the opening is free; from 7 down
  // it costs a ticket or an ad.
  const bool free = left >= static_cast<int>(Save().DrawLotsCheck().size());
  freeDrawBase.SetActive(free);
  adDrawBase.SetActive(!free);
}

void DrawLotsPopup::UpdateLeftTime() {
  const std::optional<DateTime> day = DateTime::TryParse(Save().DrawLotsRefreshDate());
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // Counts to the midnight that ends the stored day: at 21:30:15 on that day it shows 02:29:45. A
  // date that cannot be read gives a zero span, and a day already over a negative one; both show
  // zeros.
  const TimeSpan left = day ? day->Date().AddDays(1) - now : TimeSpan();
  if (left.TotalSeconds() <= 0)
    return textLeftTime->SetText(Locale::Get("ui.drawlots.remainTime", "00", "00", "00"));
  textLeftTime->SetText(Locale::Get("ui.drawlots.remainTime",
                                    Format("{0:00}", static_cast<int>(left.TotalHours())),
                                    Format("{0:00}", left.Minutes()), Format("{0:00}", left.Seconds())));
}

void DrawLotsPopup::OnClickUnlock() {
  MainUI::PreventTouchUntil(10);
  if (!NetworkManager::IsNetworkAvailable())
    return PopupManager::Instance()->AlertError("required_connection", {}, "error.title");
  if (DrawLotsManager::GetRemainDrawCount() >= static_cast<int>(Save().TodayDrawLots().size())) {
    AnalyticsManager::LogEvent("drawlots_free", true);
    // A free opening is not noted in the save. If the popup closes before a paper is drawn, the
    // case is locked again but still free, as the count of papers left has not changed.
    return UnlockCase(false, false);
  }
  if (PlayData::HaveAdTicket(1)) {
    PopupManager::Instance()->OpenAdConfirmPopup(
        Locale::Get("ui.popup.drawLots.adPopup"), Locale::Get("ui.AdConfirmPopup.drawLots"),
        {this, [this] { UnlockCase(true, true); }},
        {this,
         [this] { ShowAd(Unowned{[] { AnalyticsManager::LogEvent("watch_ad_have_ticket", true); }}); }});
    return;
  }
  ShowAd({});
}

// Holds preventRefresh from the request until the ad has succeeded or failed. Both callbacks must
// clear it, or the manager's refresh would go on waiting.
void DrawLotsPopup::ShowAd(const Action<>& onWatched) {
  preventRefresh = true;
  AdManager::Instance()->ShowRewardedAd({this,
                                         [this, onWatched] {
                                           // Stored on disk before the case opens, so a game
                                           // killed after the ad still finds the opening paid for.
                                           PlayData::MyData().SetDrawLotsAdShowed(true);
                                           PlayData::SaveToDisk();
                                           UnlockCase(true, false);
                                           AnalyticsManager::LogEvent("ad_success", {{"adType", "drawlots"}},
                                                                      true);
                                           AnalyticsManager::LogEvent("ad_success_drawlots", true);
                                           onWatched();
                                           preventRefresh = false;
                                         }},
                                        {this, [this](const std::string& error) {
                                           PopupManager::Instance()->AlertError(error, {}, "error.title");
                                           preventRefresh = false;
                                         }});
}

void DrawLotsPopup::UnlockCase(bool paid, bool withTicket) {
  // The ad path has already set the flag, so only a ticket is noted and taken here.
  if (paid && withTicket) {
    PlayData::MyData().SetDrawLotsAdShowed(true);
    PlayData::AddAdTicket(-1, "drawLots");
  }
  if (paid) CountPaidOpening();
  buttonUnlockCase.SetActive(false);
  StartRoutine(OpenCase());
}

Routine DrawLotsPopup::OpenCase() {
  lockCase->transform().ScaleTo(CaseOpenScale, CaseOpenSeconds).SetEase(Ease::InBack);
  lockCase->FadeTo(0, CaseOpenSeconds);
  co_await Seconds(CaseOpenSeconds);
  lockCase.SetActive(false);
}

void DrawLotsPopup::OnClickPaper(int index) {
  if (lockCase->object().activeSelf()) return;
  // Disables the whole row, so that a second click cannot start another draw while this paper
  // grows and folds; RefreshPapers enables the unopened ones again.
  for (const Ref<Button>& paper : buttonPaper) paper->SetInteractable(false);
  StartRoutine(DrawPaper(index));
}

Routine DrawLotsPopup::DrawPaper(int index) {
  // The paper's picture moves, not its button, whose size the layout keeps.
  Transform& paper = buttonPaper[index]->object().FindDescendant("art", Search::All)->transform();
  co_await paper.ScaleTo(PaperTouchScale, PaperTouchSeconds).SetEase(Ease::OutBack);
  co_await paper.ScaleTo(Vec3(0, PaperTouchScale, 1), PaperUnfoldSeconds / 2).SetEase(Ease::InSine);
  // The paid opening is used up here, at the draw and not at the click on the case.
  PlayData::MyData().SetDrawLotsAdShowed(false);
  // The prize is drawn while the paper has no width, so the change from ready to finished is not
  // seen.
  Board()->GetDrawLotsReward(index);
  RefreshPrizes();
  RefreshPapers();
  // RefreshPapers has just set every picture back to full size; without this line the paper would
  // jump open instead of unfolding.
  paper.SetLocalScale(Vec3(0, 1, 1));
  co_await paper.ScaleTo(1, PaperUnfoldSeconds / 2).SetEase(Ease::OutSine);
  lockCase->SetAlpha(1);
  lockCase->transform().SetLocalScale(1);
  lockCase.SetActive(true);
  RefreshUnlockButton();
  if (!DrawLotsManager::IsRemainPaper()) AnalyticsManager::LogEvent("drawlots_complete", true);
}

}  // namespace pt
