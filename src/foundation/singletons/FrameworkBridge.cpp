/*
 * Holds one save callback and one load callback for the whole process; a newer one replaces the
 * older of its kind.
 */
#include "foundation/singletons/FrameworkBridge.h"

#include "platform/base/ProcessState.h"

namespace pt {

namespace {

struct BridgeCallbacks {
  FrameworkBridge::GameSavedHandler gameSavedCallback;
  FrameworkBridge::GameLoadedHandler gameLoadedCallback;
};

ProcessState<BridgeCallbacks> callbacks;

}  // namespace

// The callback has not run when this returns, so returning says nothing about success.
void FrameworkBridge::saveGame(const std::string& dictionaryString, GameSavedHandler callback) {
  callbacks->gameSavedCallback = std::move(callback);
}

void FrameworkBridge::loadGame(GameLoadedHandler callback) {
  callbacks->gameLoadedCallback = std::move(callback);
}

}  // namespace pt
