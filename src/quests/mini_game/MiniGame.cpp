/*
 * Runs a mini-game as a state machine whose hooks a derived game fills in. OnShow enters the
 * title, OnUpdate passes each frame to the current state's update hook, and the button handlers
 * move between states through ChangeMiniGameState. ExitGame leaves by another way: it tells the
 * manager and closes the popup without running a state's exit hook.
 */
#include "quests/mini_game/MiniGame.h"

#include "quests/mini_game/MiniGameManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

void MiniGame::OnShow() {
  // Set before the title's hooks run, so that they can read it.
  if (const Ref<MiniGameManager> manager = MiniGameManager::Find()) gameId = manager->currentMiniGameId;
  // From the title to the title: its exit and then its enter run once, and the enter starts the play.
  ChangeMiniGameState(MiniGameState::Title);
}

void MiniGame::OnUpdate() { UpdateGame(); }

void MiniGame::ChangeMiniGameState(MiniGameState newState) {
  // Both fields change before the hooks run, so even the exit hook sees the new state as current
  // and its own as previous.
  prevGameState = currGameState;
  currGameState = newState;
  ScreenExit(prevGameState);
  ScreenEnter(currGameState);
}

void MiniGame::ScreenEnter(MiniGameState state) {
  switch (state) {
    case MiniGameState::Title: return TitleScreenEnter();
    case MiniGameState::Help: return HelpScreenEnter();
    case MiniGameState::Game: return GameScreenEnter();
    case MiniGameState::Pause: return PauseScreenEnter();
    case MiniGameState::GameOver: return GameOverScreenEnter();
  }
}

void MiniGame::ScreenExit(MiniGameState state) {
  switch (state) {
    case MiniGameState::Title: return TitleScreenExit();
    case MiniGameState::Help: return HelpScreenExit();
    case MiniGameState::Game: return GameScreenExit();
    case MiniGameState::Pause: return PauseScreenExit();
    case MiniGameState::GameOver: return GameOverScreenExit();
  }
}

void MiniGame::UpdateGame() {
  switch (currGameState) {
    case MiniGameState::Title: return TitleScreenUpdate();
    case MiniGameState::Help: return HelpScreenUpdate();
    case MiniGameState::Game: return GameScreenUpdate();
    case MiniGameState::Pause: return PauseScreenUpdate();
    case MiniGameState::GameOver: return GameOverScreenUpdate();
  }
}

void MiniGame::ExitGame() {
  if (isExit) return;
  // Set before the calls below, so that a nested ExitGame returns at once.
  isExit = true;
  OnExitGame();
  if (const Ref<MiniGameManager> manager = MiniGameManager::Find()) manager->EndMiniGame();
  Dismiss();
}

void MiniGame::OnStartButtonClick() {
  ChangeMiniGameState(MiniGameState::Game);
  MainUI::PreventTouchUntil(10);
}

void MiniGame::OnPauseButtonClick() {
  // A second tap, with the state already Pause, would otherwise open another pause popup.
  if (currGameState != MiniGameState::Game) return;
  ChangeMiniGameState(MiniGameState::Pause);
  PopupManager::Instance()->OpenMiniGamePausePopup();
  MainUI::PreventTouchUntil(10);
}

void MiniGame::OnResumeButtonClick() {
  // Runs the same enter hook as a fresh start; prevGameState tells them apart, being Pause here.
  ChangeMiniGameState(MiniGameState::Game);
  MainUI::PreventTouchUntil(10);
}

void MiniGame::OnExitButtonClick() {
  ExitGame();
  MainUI::PreventTouchUntil(10);
}

void MiniGame::OnOpenHelpButtonClick() {
  ChangeMiniGameState(MiniGameState::Help);
  MainUI::PreventTouchUntil(10);
}

void MiniGame::OnCloseHelpButtonClick() {
  // Help opened from Pause goes back to Pause and runs its enter hook again, with Help now the
  // previous state.
  ChangeMiniGameState(prevGameState);
  MainUI::PreventTouchUntil(10);
}

}  // namespace pt
