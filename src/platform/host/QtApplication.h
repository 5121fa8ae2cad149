#pragma once

// The one Qt application object, which outlives every restart of the game.

namespace pt {

class QtApplication {
 public:
  // Connects to the desktop. With no display it ends the process with a sentence on what to do.
  static void StartWithDisplay();
  // Makes sure that there is an application object; unless one was started, it needs no display.
  static void Ensure();
  static bool HasDisplay();

  // Lets Qt deliver what has come in: window events, timers, network answers.
  static void Pump();
};

}  // namespace pt
