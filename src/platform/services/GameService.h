#pragma once

// The phone's game service: the player's account there, its saved games, its leaderboards. On a desktop this
// is a stand-in whose account is the setting "account" and whose saved games lie beside the backend. Every
// answer comes in a later frame.

#include <optional>
#include <string>

#include "platform/base/Action.h"
#include "platform/base/Bytes.h"
#include "platform/base/EnumNames.h"
#include "platform/base/TimeSpan.h"

namespace pt {

NAMED_ENUM(SavedGameStatus, Success, UserClosedUI, AuthenticationError, BadInputError, InternalError);

struct SavedGame {
  // Empty for a new entry of the picker.
  std::string fileName;
  std::string description;
  TimeSpan playedTime;
};

namespace GameService {

// How the backend knows the two services.
inline constexpr char PlayGamesProvider[] = "play_games";
inline constexpr char GameCenterProvider[] = "game_center";

using OnSavedGame = Action<SavedGameStatus, const SavedGame&>;

struct Picker {
  std::string title;
  int maxEntries = 0;
  bool allowCreate = false;
  bool allowDelete = false;
};

// The service of this platform; empty for none.
std::string_view Provider();
inline bool IsSupported() { return !Provider().empty(); }
bool IsSignedIn();
// Answers whether it succeeded, and the error.
void SignIn(Action<bool, const std::string&> onDone);
// What the backend takes as proof of the account; nothing when nobody is signed in to that service. A secret:
// never log it.
void RequestProof(std::string_view provider, Action<const std::optional<std::string>&> onAnswer);

// The stand-in chooses for the player: the game with the longest playing time, or else a new entry if it may.
void PickSavedGame(const Picker& picker, OnSavedGame onPicked);
// A name that is not there yet gives an empty game.
void OpenSavedGame(const std::string& fileName, OnSavedGame onOpened);
void ReadSavedGame(const SavedGame& game, Action<SavedGameStatus, const Bytes&> onRead);
void CommitSavedGame(const SavedGame& game, ByteView data, OnSavedGame onWritten);

// The stand-in has neither, and says so in the log.
void ShowLeaderboard();
void ShowAchievements();

}  // namespace GameService
}  // namespace pt
