#pragma once

// The front of the platform's game service: its sign-in, on which the backend's builds, and its saved games.
// On a platform without one, sign-in fails and the rest does nothing.

#include <memory>

#include "foundation/singletons/PersistentSingleton.h"
#include "online/game_services/PlatformBase.h"

namespace pt {

class GameServiceManager : public PersistentSingleton<GameServiceManager> {
 public:
  // Chooses the platform object, once.
  void Init();
  static bool Initialized() { return Instance() && Instance()->initialized; }
  Ref<PlatformBase> Platform() const { return platform.get(); }
  static bool IsAuthenticated();

  void AuthenticateByFirebase(PlatformBase::OnAuthenticated callback);
  // The same, but it also notes the result in the save.
  void Authenticate(PlatformBase::OnAuthenticated callback);
  void SignOut();

  void SaveToCloud();
  void LoadFromCloud();
  // The saved game that was read last; empty when there is none.
  Bytes GetBytes() const;

  void ShowLeaderboard();
  void ShowAchievements();

 private:
  void RunPlatformSignIn(PlatformBase::OnAuthenticated callback);

  std::unique_ptr<PlatformBase> platform;
  bool initialized = false;
};

}  // namespace pt
