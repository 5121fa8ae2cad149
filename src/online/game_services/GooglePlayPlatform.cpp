/*
 * Signs in to Google Play Games and runs saving and loading as one chain of callbacks: pick a
 * saved game, open it, then commit or read it. SaveToCloud can skip the picker when it is given a
 * name. Both directions share Pick, Open and SavedGameOpened, and isOnSaving, set before the chain
 * starts, tells them which one is running. A step that fails logs a warning and ends the chain
 * there.
 */
#include "online/game_services/GooglePlayPlatform.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"

namespace pt {

namespace {

constexpr int MaxListedGames = 4;

// The local time's ticks, with the top bit that marks a time as local.
std::string NewSavedGameName() { return Format("save{0}", Clock::Now().Ticks() | INT64_MIN); }

}  // namespace

// Logs only in a debug build; signing in waits for Authenticate.
GooglePlayPlatform::GooglePlayPlatform() {
  if (Runtime::IsDebugBuild()) Log::Info("Try Init GooglePlayPlatform.. ");
}

void GooglePlayPlatform::Authenticate(OnAuthenticated callback) {
  // Logged only when no sign-in is running, because SignInToGameService drops a second request.
  if (!isOnAuthenticating && Runtime::IsDebugBuild()) Log::Info("Google Authenticate Start!");
  SignInToGameService(std::move(callback), [] { Log::Warning("Failed to sign in with Google Play Games."); });
}

void GooglePlayPlatform::SaveToCloud(const std::optional<std::string>& filename) {
  // The checks come before isOnSaving is set, so a refused save does not change the direction of a
  // load that is still under way.
  if (!SNGManager::IsMyData() || !IsAuthenticated()) return;
  Log::Info("Saving progress to the cloud...");
  isOnSaving = true;
  filename ? Open(*filename) : Pick("Save game progress");
}

void GooglePlayPlatform::LoadCloudData(OnLoad onLoad) {
  onDataLoaded = std::move(onLoad);
  Log::Info("Loading game progress from the cloud.");
  // Has to be cleared before Pick, which hands it to the picker, and stays false until
  // SavedGameOpened chooses between reading and committing.
  isOnSaving = false;
  Pick("Select saved game to load");
}

void GooglePlayPlatform::Pick(std::string title) {
  GameService::PickSavedGame({std::move(title), MaxListedGames, isOnSaving, isOnSaving},
                             {this, &GooglePlayPlatform::SavedGameSelected});
}

void GooglePlayPlatform::Open(const std::string& filename) {
  GameService::OpenSavedGame(filename, {this, &GooglePlayPlatform::SavedGameOpened});
}

void GooglePlayPlatform::SavedGameSelected(SavedGameStatus status, const SavedGame& game) {
  if (status != SavedGameStatus::Success)
    return Log::Warning(Format("Error selecting save game: {0}", status));
  Log::Info("opening saved game:  " + game.fileName);
  // An empty name while saving means that no existing game was chosen, so a new one is made up.
  // When loading, the name is passed on as it came.
  Open(isOnSaving && game.fileName.empty() ? NewSavedGameName() : game.fileName);
}

void GooglePlayPlatform::SavedGameOpened(SavedGameStatus status, const SavedGame& game) {
  if (status != SavedGameStatus::Success) return Log::Warning(Format("Error opening game: {0}", status));
  if (!isOnSaving) return GameService::ReadSavedGame(game, {this, &GooglePlayPlatform::SavedGameLoaded});
  // The progress is turned into bytes only now, so whatever changed while the picker was open is
  // saved too.
  GameService::CommitSavedGame(
      {game.fileName, Format("Saved Game at {0}", Clock::Now()), PlayData::TotalPlayingTime()},
      PlayData::ToBytes(), {this, &GooglePlayPlatform::SavedGameWritten});
}

void GooglePlayPlatform::SavedGameLoaded(SavedGameStatus status, const Bytes& data) {
  if (status != SavedGameStatus::Success) return Log::Warning(Format("Error reading game: {0}", status));
  Log::Info(Format("SaveGameLoaded, success={0}", status));
  // Kept before the callback runs, so that GetBytes and LoadFromCloud already see the new data
  // from inside it.
  loadedData = data;
  onDataLoaded(data);
}

void GooglePlayPlatform::SavedGameWritten(SavedGameStatus status, const SavedGame& game) {
  const bool success = status == SavedGameStatus::Success;
  success ? Log::Info("Game " + game.description + " written")
          : Log::Warning(Format("Error saving game: {0}", status));
  OnSave(success);
}

}  // namespace pt
