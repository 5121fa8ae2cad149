/*
 * Shows the result of a finished play and lets the player either go on with it or leave. OnShow
 * fills the popup from the manager's current game id; the ad and ticket buttons both lead to
 * Continue, the exit button to ExitGame, and both ways then dismiss the popup. The manager's
 * gameOverPopupOpen flag, set on creation and cleared on closing, keeps a second popup from
 * opening over the first.
 */
#include "quests/mini_game/MiniGameGameOverPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "online/ads/AdManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/mini_game/MiniGame.h"
#include "quests/mini_game/MiniGameManager.h"
#include "quests/mini_game/MiniGameQuestItem.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(MiniGameGameOverPopup);

void PopupManager::OpenMiniGameGameOverPopup(bool canContinue) {
  if (MiniGameManager::Instance()->gameOverPopupOpen) return;
  Create<MiniGameGameOverPopup>("minigame/MiniGameGameOverPopup")->Show(canContinue);
}

void MiniGameGameOverPopup::Show(bool canContinue) {
  // Stored before Popup::Show, so that OnShow can decide which buttons to offer.
  showContinueButton = canContinue;
  Popup::Show();
}

void MiniGameGameOverPopup::OnCreate() {
  Popup::OnCreate();
  MiniGameManager::Instance()->gameOverPopupOpen = true;
  onClose.Add(this, [] { MiniGameManager::Instance()->gameOverPopupOpen = false; });
  exitButton->onClick.Set(this, &MiniGameGameOverPopup::OnExitButtonClick);
}

void MiniGameGameOverPopup::OnShow() {
  const std::string id = MiniGameManager::Instance()->currentMiniGameId;
  const int pending = MiniGameManager::PendingScore(id);
  scoreText->SetText(Format("{0}", pending));
  highScoreText->SetText(Format("{0}", PlayData::GetMiniGameHighScore(id)));
  // The saved total does not hold this play yet, as its score is still pending: with 12 pending
  // and 40 saved, 52 is shown.
  totalScoreText->SetText(Format("{0}", pending + PlayData::GetMiniGameTotalScore(id)));
  // A ticket is offered only where a continue is allowed at all.
  const bool ticket = showContinueButton && PlayData::HaveAdTicket(1);
  continueButton.SetActive(showContinueButton);
  useAdTicketButton.SetActive(ticket);
  if (showContinueButton)
    continueButton->onClick.Set(this, &MiniGameGameOverPopup::OnContinueButtonClickWithAd);
  if (ticket) useAdTicketButton->onClick.Set(this, &MiniGameGameOverPopup::OnContinueButtonClickWithAdTicket);
  nextRewardItem->SetGameId(id);
  nextRewardItem->Init(GetNextReward());
}

// The first milestone ahead of the saved total, without the play just ended.
MiniGameRewardData MiniGameGameOverPopup::GetNextReward() const {
  return MiniGameManager::NextRewardRow(MiniGameManager::Instance()->currentMiniGameId);
}

// The play goes on only from the success callback; an error shows its code and leaves this popup
// open for another choice.
void MiniGameGameOverPopup::OnContinueButtonClickWithAd() {
  AdManager::Instance()->ShowRewardedAd(
      {this,
       [this] {
         MainUI::PreventTouchUntil(10);
         AnalyticsManager::LogEvent("ad_success", {{"adType", "continueminigame"}}, true);
         AnalyticsManager::LogEvent("ad_success_continueminigame", true);
         Continue();
       }},
      {this, [](const std::string& code) { PopupManager::Instance()->AlertError(code); }});
}

void MiniGameGameOverPopup::OnContinueButtonClickWithAdTicket() {
  MainUI::PreventTouchUntil(10);
  PlayData::AddAdTicket(-1, "continueminigame");
  Continue();
}

void MiniGameGameOverPopup::Continue() {
  // Without a current game there is nothing to continue, and the popup just closes.
  if (const Ref<MiniGame> game = MiniGameManager::Instance()->CurrentMiniGame) game->ContinueGame();
  Dismiss();
}

void MiniGameGameOverPopup::OnExitButtonClick() {
  MainUI::PreventTouchUntil(10);
  if (const Ref<MiniGame> game = MiniGameManager::Instance()->CurrentMiniGame) game->ExitGame();
  Dismiss();
}

}  // namespace pt
