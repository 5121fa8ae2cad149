#pragma once

// One run of a script: the game, its simulated clock, and the player's hand.

#include <QEvent>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>

#include "platform/base/Math.h"
#include "platform/host/Host.h"
#include "playtest/ErrorWatch.h"

namespace pt {

// Presses, moves or lifts the one finger at a screen position, through the window as a player's hand does.
void SendMouse(QEvent::Type type, Vec2 point);

class Playtest {
 public:
  using Options = std::map<std::string, std::string>;

  explicit Playtest(Options options);

  bool Has(const std::string& option) const { return options.contains(option); }
  std::string Get(const std::string& option, std::string otherwise = {}) const;
  uint64_t seed() const;
  ErrorWatch& errors() { return errors_; }

  // Starts the game if it never has been. Throws if it has quit.
  void RequireGame();
  void Restart(float secondsAway);
  // Quits, and starts the game on another device: a data folder of its own, with the save at `savePath` on
  // it when that is given, and the same backend and game-service account. A device of that name that was
  // played before is picked up again with its folder as it was.
  void SwitchDevice(const std::string& name, const std::string& savePath);
  void Background(float seconds);
  void Finish();
  bool isFirstStart() const { return starts == 1; }
  bool isRunning() const { return host.isRunning(); }

  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the time ran out first.
  bool WaitUntil(float seconds, const std::function<bool()>& condition);
  void SetNetwork(bool on);

  // The hand. Points are screen positions; the events go through the window, as a player's do.
  void Press(Vec2 point, float seconds);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Wheel(float notches);
  void Type(const std::string& text);
  // The keys that paste, Ctrl+V.
  void Paste();
  void Back();
  void Enter();

 private:
  void Start();
  int ReadFramesPerDrawing() const;
  void PressKey(int key, const QString& text);

  Options options;
  QTemporaryDir scratch;
  ErrorWatch errors_;
  Host host;
  int starts = 0;
  int64_t frame = 0;
  int framesPerDrawing;
  int64_t backOnlineAt = -1;
  std::optional<Vec2> pointer;
  // For the next start.
  std::string deviceSave;
};

// The PostgreSQL database of the backend server that the driver started; empty for none, or one on SQLite.
std::string ServerDatabase();

}  // namespace pt
