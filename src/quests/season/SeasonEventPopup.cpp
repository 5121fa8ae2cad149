/*
 * Opens the season screen, fills it from the save and the current season, and moves the player on
 * to the next quest set. Showing it runs Init, which sets the title, draws both lists through
 * RefreshUI and then starts the routines that scroll the reward track. A quest claim and a move to
 * the next set come back to RefreshUI, which also leaves lastRewardItem and showLastItemBalloon
 * for OnUpdate to read each frame.
 */
#include "quests/season/SeasonEventPopup.h"

#include "core/GameManager.h"
#include "core/admin/Admin.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "quests/season/RefreshSeasonQuestPopup.h"
#include "quests/season/RewardPhaseViewer.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/rewards/RewardViewer.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Added to the normalized position once a frame: the whole track, 0 to 1, takes about 20 frames.
constexpr float ScrollStep = 0.05f;

// One track is enough: a level whose free reward is Completed and whose pass reward is
// WaitForReward still counts as WaitForReward.
bool HasPhase(const EventLevel& level, EventRewardPhase phase) {
  return level.freeRewardPhase == phase || level.passRewardPhase == phase;
}

}  // namespace

REGISTER_COMPONENT(SeasonEventPopup);

void PopupManager::OpenSeasonEventPopup() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Find();
  if (!SNGManager::IsMyData() || !season || !season->CurrentSeasonInfo()) return;
  if (!PlayData::IsVersionMet(season->CurrentSeasonInfo()->version)) {
    GameManager::OpenUpdatePopup();
    return;
  }
  const auto popup = Create<SeasonEventPopup>("quests/SeasonEventPopup");
  // A claimed quest row finds this screen through CurrentSeasonEventPopup to redraw it, so it is
  // recorded before the popup shows.
  Track(CurrentSeasonEventPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  popup->Show();
}

void SeasonEventPopup::OnCreate() {
  Popup::OnCreate();
  // A claim redraws both lists, which stay where the player had scrolled them.
  eventLevelItemList->ResetAnchoredPosition = false;
  eventQuestItemList->ResetAnchoredPosition = false;
  refreshBtn->onClick.Set(this, &SeasonEventPopup::MoveToNextLevel);
  infoBtn->onClick.Set(this, [] {
    PopupManager::Instance()->OpenSeasonEventInfoPopupPopup();
    MainUI::PreventTouchUntil();
  });
  // The button swaps from waiting to ready when the countdown ends, without a redraw of the lists.
  nextQuestCoolDownTimer->onTimeout.Add(this, [this] {
    NetworkManager::Instance()->SyncAction({this, &SeasonEventPopup::RefreshRefreshButtonUI});
  });
  if (adminGO) BindAdminButtons();
}

// Runs each frame because scrolling changes the answer. Until a row has been drawn, lastRewardItem
// is empty and the balloon stays hidden.
void SeasonEventPopup::OnUpdate() {
  const bool outOfView = lastRewardItem && !IsInView(lastRewardItem->rect());
  lastItemBalloon.SetActive(showLastItemBalloon && outOfView);
}

// Tests one point of the item, its ScreenPosition, against the viewport's rectangle, so a partly
// clipped row may count as in or out.
bool SeasonEventPopup::IsInView(const Widget& item) const {
  return rewardScrollRect->widget().ScreenRect().Contains(item.ScreenPosition());
}

void SeasonEventPopup::Init() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  if (!season->CurrentSeasonInfo()) {
    Log::Warning("season info is null");
    Close();
    return;
  }
  titleText->SetText(season->SeasonTitle() + " " + season->GetSesonEventPeriodString());
  if (SeasonEventManager::UseAutomation()) {
    rewardBGPassImage->SetSprite(ImageData::Get(season->rewardBG_passKey()));
    seasonFreePassIcon->SetSprite(ImageData::Get(season->seasonFreePassKey()));
    seasonEventPassIcon->SetSprite(ImageData::Get(season->seasonEventPassKey()));
    rewardBGPreLevelImage->SetSprite(ImageData::Get(season->rewardBG_repeatKey()));
    rewardBGRepeatImage->SetSprite(ImageData::Get(season->rewardBG_repeatKey()));
    rewardBGLevelsImage->SetSprite(ImageData::Get(season->rewardBG_levelsKey()));
    seasonPointIcon->SetSprite(ImageData::Get(season->seasonEventPointKey()));
  }
  RefreshUI();
  StartRoutine(ScrollToStart());
}

// The start of the track, and the top of the quests, once both are laid out.
Routine SeasonEventPopup::SetScrollToDefaultPostion(Ref<ScrollView> scroll) {
  co_await EndOfFrame();
  scroll->SetNormalizedPosition(scroll->isHorizontal() ? 0 : 1);
}

// Order matters: ScrollToRecentEventItemCoroutine only moves forward, so the track is first put
// back to 0, and each reset waits for the end of a frame.
Routine SeasonEventPopup::ScrollToStart() {
  co_await SetScrollToDefaultPostion(rewardScrollRect.ref());
  co_await SetScrollToDefaultPostion(questScrollRect.ref());
  SetRecentEventItemToScrollTarget();
  StartRoutine(scrolling, ScrollToRecentEventItemCoroutine());
}

Routine SeasonEventPopup::ScrollToRecentEventItemCoroutine() {
  while (true) {
    SetRecentEventItemToScrollTarget();
    if (!scrollTarget) {
      if (Runtime::IsDebugBuild()) Log::Warning("no scrollTarget, is quest completed?");
      co_return;
    }
    // Checked before moving, so a row already in view leaves the track still. The test for 1 ends
    // the loop when the target never comes into view.
    if (IsInView(scrollTarget->rect()) || rewardScrollRect->NormalizedPosition() >= 1) co_return;
    rewardScrollRect->SetNormalizedPosition(
        std::min(1.0f, rewardScrollRect->NormalizedPosition() + ScrollStep));
    co_await NextFrame();
  }
}

// Goes through all rows for WaitForReward before it considers NotReady, so a reward to claim beats
// an earlier unfinished level: with level 3 NotReady and level 5 WaitForReward, level 5 is chosen.
void SeasonEventPopup::SetRecentEventItemToScrollTarget() {
  const std::vector<Ref<EventLevelItem>> rows = eventLevelItemList->GetList();
  for (const EventRewardPhase phase : {EventRewardPhase::WaitForReward, EventRewardPhase::NotReady}) {
    for (const Ref<EventLevelItem>& row : rows) {
      if (row->Data && HasPhase(*row->Data, phase)) {
        scrollTarget = row;
        return;
      }
    }
  }
}

void SeasonEventPopup::RefreshUI() {
  // Comes first, as the rows, the balloon and the scroll target all depend on the reward phases.
  SeasonEventManager::RefreshRewardPhase();
  pointText->SetText(std::to_string(PlayData::SeasonEventPointData()->value));
  UpdateSeasonQuestItems();
  UpdateRewardUI();
  NetworkManager::Instance()->SyncAction({this, &SeasonEventPopup::RefreshRefreshButtonUI});
  SetRefreshCooldownTimer();
  adminGO.SetActive(Admin::IsOn() && Admin::switches().bShowAdmin);
}

void SeasonEventPopup::UpdateSeasonQuestItems() {
  eventQuestItemList->ShowList(std::vector(PlayData::MyData().CurrentSeasonEventQuests()));
}

void SeasonEventPopup::UpdateRewardUI() {
  SaveData& save = PlayData::MyData();
  // A level that the catalogue no longer has is kept in the save but not shown.
  std::vector<std::shared_ptr<EventLevel>> levels;
  for (const auto& level : save.EventLevels())
    if (level && level->seasonEventLevelData) levels.push_back(level);
  eventLevelItemList->ShowList(levels);
  if (save.RepeatEventLevel() && save.RepeatEventLevel()->seasonEventLevelData)
    repeatEventLevelItem->Init(save.RepeatEventLevel());
  const std::vector<Ref<EventLevelItem>> rows = eventLevelItemList->GetList();
  if (rows.empty()) return;
  // Only the pass reward counts, not the free one. OnUpdate also wants the row out of view before
  // the balloon shows.
  showLastItemBalloon = rows.back()->Data->passRewardPhase != EventRewardPhase::Completed;
  UpdateLastItemBalloon(rows.back());
}

// Expects a row whose level has its catalogue data, which UpdateRewardUI's filter provides.
// Without a reward the thumbnail keeps its earlier picture.
void SeasonEventPopup::UpdateLastItemBalloon(Ref<EventLevelItem> row) {
  lastRewardItem = row;
  const auto reward = RewardBoxData::Find(row->Data->seasonEventLevelData->passReward);
  if (!reward) return;
  // The first item with a positive count gives the picture and ends the method: with counts 0, 3,
  // 5 the second item is used.
  for (const auto& [key, count] : reward->AllItems()) {
    if (count <= 0) continue;
    const InvenItemInfo* item = GameData::FindItem(key);
    // A cat is pictured by its own key, looked up from the item's; other inventory items fall
    // through to the branches below.
    if (reward->invenItemDic.Contains(key) && item && item->category == InvenItemCategory::CatItem) {
      const CatBaseData* cat = CatBaseData::GetCatKeyByItem(key);
      if (!cat) return Log::Error("no catBaseData: " + key);
      lastItemBalloonThumbnail->SetSprite(ImageData::Get("Cat." + cat->key));
    } else if (reward->costumeDic.Contains(key)) {
      lastItemBalloonThumbnail->SetSprite(ImageData::Get("Costume." + key));
    } else {
      lastItemBalloonThumbnail->SetSprite(ImageData::Get("Resource." + key));
    }
    return;
  }
}

void SeasonEventPopup::SetRefreshCooldownTimer() {
  nextQuestCoolDownTimer->SetCooldownTimeFormat(CooldownTimeFormat::Hours);
  nextQuestCoolDownTimer->SetTimer(GameData::SeasonEventQuest);
}

void SeasonEventPopup::RefreshRefreshButtonUI() {
  const bool finished = PlayData::IsCooldownFinished(GameData::SeasonEventQuest);
  nextQuestCoolDownTimer.SetActive(!finished);
  waitGO.SetActive(!finished);
  readyGO.SetActive(finished);
}

// While the cooldown runs, the next set costs a sand glass, through a popup. Once it has ended, a
// cleared set moves on at once, and one with open quests asks first.
void SeasonEventPopup::MoveToNextLevel() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  if (!SeasonEventManager::IsCoolDownFinished()) {
    PopupManager::Instance()->OpenRefreshSeasonQuestPopup(
        Locale::Get("ui.RefreshSeasonQuestPopup.title"), Locale::Get("ui.RefreshSeasonQuestPopup.message"),
        {this, [this, season] {
           // With quests still open the manager asks first: the screen shows the new set once it is there.
           season->UseSandGlassAndMoveToNextLevel({this, &SeasonEventPopup::RefreshUI});
         }});
    RefreshUI();
  } else if (PlayData::MyData().ClearedAllSeasonQuest()) {
    season->MoveToNextEventQuest();
    RefreshUI();
  } else {
    PopupManager::Instance()->Confirm(" ", Locale::Get("ui.popup.season.checkskip"),
                                      Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"),
                                      {this, [this, season] {
                                         season->MoveToNextEventQuest();
                                         RefreshUI();
                                       }});
  }
  MainUI::PreventTouchUntil();
}

}  // namespace pt
