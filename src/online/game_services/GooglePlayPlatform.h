/*
 * Overrides the base's file-backed saving and loading with saved games of GameService, while
 * LoadFromCloud and the sign-in guard stay in the base.
 */
#pragma once

// Android's game service, with its named saved games.

#include <optional>

#include "online/game_services/PlatformBase.h"
#include "platform/services/GameService.h"

namespace pt {

class GooglePlayPlatform : public PlatformBase {
 public:
  // Each automatic save opens this same name, so it needs no picker.
  static constexpr char AutoSaveName[] = "Autosaved";

  GooglePlayPlatform();

  bool IsAuthenticated() const override { return GameService::IsSignedIn(); }
  void Authenticate(OnAuthenticated callback) override;
  // Also keeps the base's version from running, so the signedIn preference is left alone.
  void SignOut() override {}

  // Unlike the base, this writes at once and opens no backup popup.
  void CheckSave() override { Save(); }
  void Save() override { SaveToCloud(AutoSaveName); }
  // Without a name, the player picks the saved game.
  void SaveToCloud(const std::optional<std::string>& filename);
  void LoadCloudData(OnLoad onLoad) override;

  void ShowLeaderboard() override { GameService::ShowLeaderboard(); }
  void ShowAchievements() override { GameService::ShowAchievements(); }

 private:
  void Pick(std::string title);
  void Open(const std::string& filename);
  void SavedGameSelected(SavedGameStatus status, const SavedGame& game);
  void SavedGameOpened(SavedGameStatus status, const SavedGame& game);
  void SavedGameLoaded(SavedGameStatus status, const Bytes& data);
  void SavedGameWritten(SavedGameStatus status, const SavedGame& game);

  // True from the start of a save until the next load begins; the callbacks read it to know their
  // direction.
  bool isOnSaving = false;
};

}  // namespace pt
