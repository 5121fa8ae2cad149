#pragma once

// The base of a mini-game: its five screens, in which exactly one state is current, and the hooks for
// starting, leaving and continuing a play. A game lives for one play and is destroyed when the player leaves
// it.

#include <string>

#include "platform/base/EnumNames.h"
#include "ui/popups/Popup.h"

namespace pt {

NAMED_ENUM(MiniGameState, Title = 0, Help = 1, Game = 2, Pause = 3, GameOver = 4);

class MiniGame : public Popup {
 public:
  MiniGameState CurrGameState() const { return currGameState; }
  MiniGameState PrevGameState() const { return prevGameState; }
  int Score() const { return score; }
  bool IsPaused() const { return isPaused; }
  bool IsExit() const { return isExit; }

  void ChangeMiniGameState(MiniGameState newState);
  // Leaves the game, once.
  void ExitGame();
  virtual void ContinueGame() {}

  // The actions of the screens' buttons.
  void OnStartButtonClick();
  void OnPauseButtonClick();
  void OnResumeButtonClick();
  void OnExitButtonClick();
  void OnOpenHelpButtonClick();
  void OnCloseHelpButtonClick();

 protected:
  void OnShow() override;
  void OnUpdate() override;

  virtual void ScreenEnter(MiniGameState state);
  virtual void ScreenExit(MiniGameState state);
  virtual void UpdateGame();
  virtual void OnStartGame() {}
  virtual void OnExitGame() {}

  virtual void TitleScreenEnter() {}
  virtual void TitleScreenUpdate() {}
  virtual void TitleScreenExit() {}
  virtual void HelpScreenEnter() {}
  virtual void HelpScreenUpdate() {}
  virtual void HelpScreenExit() {}
  virtual void GameScreenEnter() {}
  virtual void GameScreenUpdate() {}
  virtual void GameScreenExit() {}
  virtual void PauseScreenEnter() {}
  virtual void PauseScreenUpdate() {}
  virtual void PauseScreenExit() {}
  virtual void GameOverScreenEnter() {}
  virtual void GameOverScreenUpdate() {}
  virtual void GameOverScreenExit() {}

  MiniGameState currGameState = MiniGameState::Title;
  MiniGameState prevGameState = MiniGameState::Title;
  bool isPlaying = false;
  bool isPaused = false;
  bool isExit = false;
  int score = 0;
  int comboCount = 0;
  std::string gameId;
};

}  // namespace pt
