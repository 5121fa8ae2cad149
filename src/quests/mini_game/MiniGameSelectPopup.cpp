/*
 * Runs the screen where the player picks a mini-game, pays for a play and looks over the
 * milestones. OnShow settles the current event first, then the tab, then the one play button that
 * fits today's allowance. A tap on it goes through Play, which charges by way of MiniGameManager,
 * and on to OnStartMiniGame, which hides the island and closes the popup. The reward rows are
 * built on the first visit to their tab and only refreshed after that. OnUpdate keeps the
 * countdown and the pointer to the last reward current.
 */
#include "quests/mini_game/MiniGameSelectPopup.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "online/ads/AdManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "quests/mini_game/MiniGameQuestItem.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float ScrollSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(MiniGameSelectPopup);

void PopupManager::OpenMiniGameSelectPopup(bool rewardTab) {
  if (!SNGManager::IsMyData()) return;
  const Ref<MiniGameSelectPopup> popup = Create<MiniGameSelectPopup>("minigame/MiniGameSelectPopup");
  popup->Show();
  // ShowTabMenu stores the tab in currentTab, which is also the tab that OnShow opens.
  if (rewardTab) popup->ShowTabMenu(MiniGameSelectPopup::MiniGameTab::Reward);
}

void MiniGameSelectPopup::OnCreate() {
  Popup::OnCreate();
  const Ref<MiniGameManager> manager = MiniGameManager::Instance();
  // Rebuilds the list so that its titles and descriptions come from the current locale texts. The
  // first game becomes the selected one.
  manager->RefreshGameDatas();
  if (!manager->MiniGameDatas().empty()) gameData = manager->MiniGameDatas().front();
  InitTabButtons();
  prevButton->onClick.Set(this, &MiniGameSelectPopup::SelectPrev);
  nextButton->onClick.Set(this, &MiniGameSelectPopup::SelectNext);
  playButton->onClick.Set(this, &MiniGameSelectPopup::PlayGame);
  playWithAdButton->onClick.Set(this, &MiniGameSelectPopup::PlayGameWithAd);
  playWithTicketButton->onClick.Set(this, &MiniGameSelectPopup::PlayGameWithAdTicket);
  playWithGemButton->onClick.Set(this, &MiniGameSelectPopup::PlayGameWithGem);
  // The template is only a pattern to clone; ShowRewardTable activates the copies.
  rowTemplate->SetActive(false);
}

void MiniGameSelectPopup::InitTabButtons() {
  gameTab->onClick = {this, [this] {
                        ShowTabMenu(MiniGameTab::Game);
                        MainUI::PreventTouchUntil(10);
                      }};
  rewardTab->onClick = {this, [this] {
                          ShowTabMenu(MiniGameTab::Reward);
                          MainUI::PreventTouchUntil(10);
                        }};
}

void MiniGameSelectPopup::OnShow() {
  if (!NetworkManager::IsNetworkAvailable()) {
    PopupManager::Instance()->AlertError("required_connection");
    Dismiss();
    return;
  }
  const Ref<MiniGameManager> manager = MiniGameManager::Instance();
  // With a single game there is nothing to step to, so the arrows are hidden.
  EnableChangeGame(manager->MiniGameDatas().size() > 1);
  // The order matters: TryReset compares the saved name with the event chosen here, and the views
  // below show the scores it may have cleared.
  manager->UpdateMiniGameEventInfo();
  manager->TryReset();
  // On the game tab this sets isOnEvent, which UpdatePlayButton reads next.
  ShowTabMenu(currentTab);
  UpdatePlayButton();
  const DateTime start = manager->miniGameStartDate();
  const DateTime end = manager->miniGameEndDate();
  eventDateText->SetText(Locale::Get("ui.timeLimiteEvent") + "\n" + DateTexts::Period(start, end));
}

void MiniGameSelectPopup::OnUpdate() {
  // Claimed, the last milestone needs no pointing at any more.
  const bool showLastItemBalloon =
      lastRewardItem && !MiniGameManager::Instance()->IsReceived(lastRewardItem->Data);
  // Tests the row's screen position, a single point, against the list's rectangle.
  const bool outOfView = lastRewardItem && !rewardScrollRect->widget().ScreenRect().Contains(
                                               lastRewardItem->rect().ScreenPosition());
  lastItemBalloon.SetActive(currentTab == MiniGameTab::Reward && showLastItemBalloon && outOfView);
  // The balloon follows the scrolling on each update, while the countdown, whose smallest unit is
  // a second, is redrawn about once a second.
  timer += Time::Delta();
  if (timer <= 1) return;
  timer = 0;
  if (updateLeftTime) UpdateEventLeftTimeText();
}

void MiniGameSelectPopup::EnableChangeGame(bool enabled) {
  prevButton.SetActive(enabled);
  nextButton.SetActive(enabled);
}

void MiniGameSelectPopup::ShowTabMenu(MiniGameTab tab) {
  currentTab = tab;
  gameTabOn.SetActive(tab == MiniGameTab::Game);
  rewardTabOn.SetActive(tab == MiniGameTab::Reward);
  gameView.SetActive(tab == MiniGameTab::Game);
  rewardView.SetActive(tab == MiniGameTab::Reward);
  // The countdown rests while the reward tab is open. Going back to the game tab checks the event
  // afresh and restarts it if the event is still on.
  if (tab == MiniGameTab::Reward)
    updateLeftTime = false;
  else
    UpdateEventLeftTime();
  RefreshView(currentTab);
}

void MiniGameSelectPopup::RefreshView(MiniGameTab tab) {
  if (tab == MiniGameTab::Game) return ShowGameData(gameData);
  totalScoreText->SetText(Format("{0}", PlayData::GetMiniGameTotalScore(gameData.id)));
  highScoreText->SetText(Format("{0}", PlayData::GetMiniGameHighScore(gameData.id)));
  ShowRewardTable();
}

// Besides the text, this sets the two flags others read: isOnEvent for UpdatePlayButton and
// updateLeftTime for OnUpdate.
void MiniGameSelectPopup::UpdateEventLeftTime() {
  isOnEvent = MiniGameManager::Instance()->IsOnEvent();
  updateLeftTime = isOnEvent;
  if (isOnEvent)
    UpdateEventLeftTimeText();
  else
    leftTimeText->SetText(Locale::Get("준비중입니다"));
  EnablePlayButton(isOnEvent);
}

void MiniGameSelectPopup::UpdateEventLeftTimeText() {
  const TimeSpan left =
      MiniGameManager::Instance()->miniGameEndDate() - NetworkManager::GetCurrentTime().ToLocalTime();
  // Zero seconds left already reads as expired. 90061 seconds would read as 1 day, 1 hour, 1
  // minute and 1 second.
  leftTimeText->SetText(left.TotalSeconds() > 0 ? Locale::Get("ui.left_time_overday", left.Days(),
                                                              left.Hours(), left.Minutes(), left.Seconds())
                                                : Locale::Get("ui.event.expired"));
}

void MiniGameSelectPopup::EnablePlayButton(bool enabled) {
  for (const Bound<Button>* button :
       {&playButton, &playWithAdButton, &playWithTicketButton, &playWithGemButton})
    (*button)->SetInteractable(enabled);
}

// All four buttons are hidden first, so at most the one for the current way shows, and none
// outside an event.
void MiniGameSelectPopup::UpdatePlayButton() {
  for (const Bound<Button>* button :
       {&playButton, &playWithAdButton, &playWithTicketButton, &playWithGemButton})
    button->SetActive(false);
  if (!isOnEvent) return;
  switch (MiniGameManager::CurrentPlayWay()) {
    case MiniGamePlayWay::Free:
      playButton.SetActive(true);
      // Plays left over the full allowance: 1 left of 3 reads "1/3".
      playButtonCountText->SetText(
          Format("{0}/{1}", PlayData::MyData().MiniGamePlayCount(), GameConstants::DefaultMiniGamePlayCount));
      break;
    case MiniGamePlayWay::Gems: playWithGemButton.SetActive(true); break;
    case MiniGamePlayWay::AdTicket: playWithTicketButton.SetActive(true); break;
    case MiniGamePlayWay::RewardedAd: playWithAdButton.SetActive(true); break;
  }
}

void MiniGameSelectPopup::ShowGameData(const MiniGameData& data) {
  miniGameThumbnail->SetSprite(ImageData::Get(data.thumbnail));
  miniGameTitle->SetText(data.title);
  miniGameDesc->SetText(data.desc);
  // The handler keeps its own copy of the id, because data is a reference and the handler runs
  // long after this call, when the object behind it may have changed or gone.
  const std::string id = data.id;
  helpButton->onClick = {this, [this, id] {
                           ShowHelp(id);
                           MainUI::PreventTouchUntil(10);
                         }};
}

void MiniGameSelectPopup::ShowHelp(const std::string& gameId) {
  PopupManager::Instance()->ShowMiniGameHelpPopup(gameId);
}

void MiniGameSelectPopup::ShowRewardTable() {
  const Ref<MiniGameManager> manager = MiniGameManager::Instance();
  // Rows are made once for the life of the popup; a filled list goes straight to the refresh at
  // the end.
  if (questRewards.empty()) {
    for (const MiniGameRewardData& row : manager->RewardRows()) {
      const Ref<SceneObject> copy = rowTemplate->Clone(rowTemplate->parent());
      // Each row is named for its reward, so that a script can tell them apart.
      copy->SetName(row.reward);
      copy->SetActive(true);
      const Ref<MiniGameQuestItem> item = copy->GetComponent<MiniGameQuestItem>();
      item->SetGameId(gameData.id);
      item->Init(row);
      questRewards.push_back(item);
    }
    const auto& table = GameData::Instance().miniGameRewardDatas;
    // RewardRows puts the repeating row after the table's rows, so the last milestone sits at the
    // table's size less one. With 5 table rows there are 6 items, and it is item 4.
    if (!table.empty() && std::ssize(questRewards) >= std::ssize(table)) {
      lastRewardItem = questRewards[table.size() - 1];
      UpdateLastItemBalloon(*lastRewardItem);
    }
    // The first milestone still ahead of the saved total, or the last row when all are behind it.
    const int total = PlayData::GetMiniGameTotalScore(gameData.id);
    const auto ahead = std::ranges::find_if(
        questRewards, [total](const Ref<MiniGameQuestItem>& item) { return item->Data.score > total; });
    if (!questRewards.empty())
      StartRoutine(ScrollToNextMilestone(ahead != questRewards.end() ? *ahead : questRewards.back()));
  }
  // Redraws kept rows as well, whose scores or claims may have changed since they were built.
  for (const Ref<MiniGameQuestItem>& item : questRewards) item->UpdateUI();
}

// The row is taken by value because the routine resumes after its caller has returned, when a
// reference to the caller's temporary would dangle.
Routine MiniGameSelectPopup::ScrollToNextMilestone(Ref<MiniGameQuestItem> row) {
  // Once the rows have their places.
  co_await EndOfFrame();
  // The row comes to the top of the list whole, rather than half under the totals above it.
  if (row) rewardScrollRect->ScrollTo(row->rect(), 0, ScrollSeconds);
}

// The picture of the last milestone's reward: its first item, or the event's own reward.
void MiniGameSelectPopup::UpdateLastItemBalloon(const MiniGameQuestItem& row) {
  const Ref<MiniGameManager> manager = MiniGameManager::Instance();
  std::string picture;
  // A reward box found under the row's key takes precedence; the event's reward is considered only
  // when there is none.
  if (const auto box = RewardBoxData::Find(row.Data.reward)) {
    for (const auto& [key, count] : box->AllItems()) {
      // The first item with a positive count gives the picture, and the loop stops there.
      if (count <= 0) continue;
      // Gems are drawn as a resource even if a dictionary holds that key.
      if (key != "gem" && box->invenItemDic.Contains(key))
        picture = "CatItem." + key;
      else if (key != "gem" && box->costumeDic.Contains(key))
        picture = "Costume." + key;
      else
        picture = "Resource." + key;
      break;
    }
  } else if (manager->EffectiveRow(row.Data).reward == GameConstants::MiniGameDBReward) {
    const std::string key = manager->currentMiniGameEvent ? manager->currentMiniGameEvent->reward : "";
    // With no key the picture shows the same costume that GetDBReward pays as its fallback.
    if (key.empty())
      picture = "Costume.salmonSushi";
    else if (key == "gem")
      picture = "Resource." + key;
    else if (CostumeData::Instance().Find(key))
      picture = "Costume." + key;
    else
      picture = "CatItem." + key;
  }
  // When no picture was found, the thumbnail keeps the sprite it has.
  if (!picture.empty()) lastItemBalloonThumbnail->SetSprite(ImageData::Get(picture));
}

// The game so many steps along the list, round at both ends.
MiniGameData MiniGameSelectPopup::GetNextGame(int step) const {
  const auto& list = MiniGameManager::Instance()->MiniGameDatas();
  // With no games on offer the present selection stays.
  if (list.empty()) return gameData;
  const auto at = std::ranges::find_if(list, [this](const MiniGameData& d) { return d.id == gameData.id; });
  const auto n = std::ssize(list);
  // The remainder of a negative number is negative in C++, hence the correction below. Among 3
  // games, a step of -1 from index 0 gives -1 and then 2; a step of 1 from index 2 gives 3 % 3,
  // which is 0. The callers step by 1 or -1.
  auto j = ((at - list.begin()) + step) % n;
  if (j < 0) j = n - 1;
  return list[j];
}

void MiniGameSelectPopup::SelectNext() {
  MainUI::PreventTouchUntil(10);
  gameData = GetNextGame(1);
  ShowGameData(gameData);
}

void MiniGameSelectPopup::SelectPrev() {
  MainUI::PreventTouchUntil(10);
  gameData = GetNextGame(-1);
  ShowGameData(gameData);
}

void MiniGameSelectPopup::PlayGame() { Play(MiniGamePlayWay::Free); }
void MiniGameSelectPopup::PlayGameWithAd() { Play(MiniGamePlayWay::RewardedAd); }
void MiniGameSelectPopup::PlayGameWithAdTicket() { Play(MiniGamePlayWay::AdTicket); }
void MiniGameSelectPopup::PlayGameWithGem() { Play(MiniGamePlayWay::Gems); }

void MiniGameSelectPopup::Play(MiniGamePlayWay way) {
  MainUI::PreventTouchUntil(10);
  // The button may have been drawn before the allowance changed, so its way is compared with the
  // current one before any ad is shown.
  if (MiniGameManager::IsMiniGamePlaying() || way != MiniGameManager::CurrentPlayWay()) return;
  // ChargePlay would refuse a lack of gems as well, but only by returning false; asking here lets
  // the player be told why.
  if (way == MiniGamePlayWay::Gems && !PlayData::HaveGem(MiniGameManager::PlayGemPrice))
    return PopupManager::Instance()->AlertError("no_gem");
  if (way == MiniGamePlayWay::RewardedAd) {
    // The charge waits for the success callback, so a failed ad costs nothing and only shows its
    // error code. ChargePlay then checks the way again, as time has passed.
    AdManager::Instance()->ShowRewardedAd(
        {this,
         [this] {
           if (MiniGameManager::ChargePlay(MiniGamePlayWay::RewardedAd)) OnStartMiniGame();
         }},
        {this, [](const std::string& code) { PopupManager::Instance()->AlertError(code); }});
    return;
  }
  if (MiniGameManager::ChargePlay(way)) OnStartMiniGame();
}

void MiniGameSelectPopup::OnStartMiniGame() {
  if (MiniGameManager::IsMiniGamePlaying()) return;
  // The island stays hidden until the callback in MiniGameManager::EndMiniGame shows it again.
  GameManager::Instance()->ToggleRenderAll(false);
  // The callback that opens the game is set up by the manager, not by this popup, which closes
  // right after.
  MiniGameManager::Instance()->StartMiniGame(gameData.id);
  Close();
}

}  // namespace pt
