#pragma once

#include <functional>
#include <string>

namespace pt {

// The game's side of a native saved-game framework. No platform that we ship has the native half, so the
// bridge only keeps the callbacks through which it would answer.
class FrameworkBridge {
 public:
  using GameSavedHandler = std::function<void(bool success, const std::string& errorString)>;
  using GameLoadedHandler = std::function<void(const std::string& gameData, const std::string& errorString)>;

  static void saveGame(const std::string& dictionaryString, GameSavedHandler callback);
  static void loadGame(GameLoadedHandler callback);
  static void initializeDelegate() {}
};

}  // namespace pt
