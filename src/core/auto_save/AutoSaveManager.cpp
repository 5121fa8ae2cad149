/*
 * Saves to the server at a published interval while the network is available, and once more on
 * quitting if the remote settings ask for it.
 */
#include "core/auto_save/AutoSaveManager.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(AutoSaveManager);

double AutoSaveManager::SaveTime() {
  constexpr double FallbackSeconds = 300;
  // A published value that is no number reads as 0, which would save in every frame.
  const double seconds = GameData::RemoteConfigAutoSaveIntervalMinute() * 60;
  // A published 5 gives 300 seconds, and so does 0 or a negative value, through the fallback.
  return seconds > 0 ? seconds : FallbackSeconds;
}

void AutoSaveManager::SaveGameOnQuit() {
  if (GameData::RemoteConfigSaveCloudOnQuit()) PlayData::SaveToServer(SaveReason::quit);
}

void AutoSaveManager::OnUpdate() {
  // Leaving before the timer is advanced means that offline time doesn't count towards the
  // interval.
  if (!NetworkManager::IsNetworkAvailable()) return;
  if (!IntervalPassed(timer, SaveTime(), Time::Delta())) return;
  if (PlayData::HasMyData()) PlayData::SaveToServer(SaveReason::autoSave);
}

}  // namespace pt
