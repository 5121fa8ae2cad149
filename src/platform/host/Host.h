#pragma once

// Runs the game on a desktop: it owns the window and the Runtime, paces the frames, and turns minimising into
// the background and closing into quitting. The game can be stopped and started again in the same window.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/Runtime.h"

namespace pt {

class GameWindow;

struct WindowSize {
  int width = 0;
  int height = 0;

  // From "540x960". Throws for anything else.
  static WindowSize Parse(std::string_view text);
};

class Host {
 public:
  // Without a size, the window is made to suit the desktop. Throws, with a sentence for the player, when a
  // window is wanted and cannot be had.
  Host(RuntimeOptions options, std::optional<WindowSize> size);
  ~Host();

  // Makes a fresh Runtime; the caller then loads the first scene.
  void StartGame();
  // Quits: the game saves, and all of its state is dropped.
  void StopGame();
  bool isRunning() const { return runtime_ != nullptr; }
  Runtime& runtime() { return *runtime_; }

  // From now on an interrupt, a termination or a hang-up asks Run to end, as closing the window does, even
  // when it comes before Run has begun.
  static void EndOnSignals();
  // Plays in real time until the player or the game quits.
  void Run();
  // False when the desktop has not shown the window within that time.
  bool WaitUntilShown(double seconds);
  // One frame, for a caller with a clock of its own.
  void Step(double seconds, bool draw);

 private:
  void WaitWhileMinimised();
  bool ShouldQuit() const;

  RuntimeOptions options;
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<Runtime> runtime_;
  bool drawsThisFrame = true;
};

}  // namespace pt
