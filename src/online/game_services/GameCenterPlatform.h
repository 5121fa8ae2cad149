#pragma once

// The iPhone's game service. It signs in, but keeps no saved games: OnSaved and OnLoaded are where a native
// bridge for those would answer.

#include "online/game_services/PlatformBase.h"

namespace pt {

class GameCenterPlatform : public PlatformBase {
 public:
  // The service always has a local user, signed in or not.
  bool IsAuthenticated() const override { return true; }
  void Authenticate(OnAuthenticated callback) override;

  void Save() override {}
  void LoadCloudData(OnLoad onLoad) override { onDataLoaded = std::move(onLoad); }

  void OnSaved(bool success, const std::string& errorString);
  void OnLoaded(const std::string& gameData, const std::string& errorString);
};

}  // namespace pt
