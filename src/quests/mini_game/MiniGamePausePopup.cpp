/*
 * Connects the pause popup to the running mini-game: closing it resumes a game that is still
 * paused, and leaving goes through a confirmation.
 */
#include "quests/mini_game/MiniGamePausePopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "quests/mini_game/MiniGame.h"
#include "quests/mini_game/MiniGameManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(MiniGamePausePopup);

void PopupManager::OpenMiniGamePausePopup() {
  Create<MiniGamePausePopup>("minigame/MiniGamePausePopup")->Show();
}

void MiniGamePausePopup::OnCreate() {
  Popup::OnCreate();
  continueButton->onClick.Set(this, &MiniGamePausePopup::OnContinueButtonClick);
  exitButton->onClick.Set(this, &MiniGamePausePopup::OnExitButtonClick);
  // The back key goes on with the play too.
  onClose.Add(this, [] {
    const Ref<MiniGame> game = MiniGameManager::Instance()->CurrentMiniGame;
    // By the time the popup closes the game may be gone, exiting or no longer paused, and then it
    // must not be put back into play.
    if (game && !game->IsExit() && game->CurrGameState() == MiniGameState::Pause)
      game->ChangeMiniGameState(MiniGameState::Game);
  });
}

// Only closes; the onClose handler does the resuming, so this button and the back key share one
// path.
void MiniGamePausePopup::OnContinueButtonClick() {
  MainUI::PreventTouchUntil(10);
  Close();
}

void MiniGamePausePopup::OnExitButtonClick() {
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.minigame.exit.msg"), Locale::Get("ui.btn.yes"),
      Locale::Get("ui.btn.no"),
      {this,
       [this] {
         MainUI::PreventTouchUntil(10);
         // The game is looked up when the player answers, not when the question was asked, as it
         // may have ended meanwhile.
         if (const Ref<MiniGame> game = MiniGameManager::Instance()->CurrentMiniGame) game->ExitGame();
         Dismiss();
       }},
      Action<>{});
  MainUI::PreventTouchUntil(10);
}

}  // namespace pt
