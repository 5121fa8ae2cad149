/*
 * Plays the part of a phone's game service, with an account from the settings, signed proofs and
 * saved games in one JSON file per account. SignIn has to succeed first, because RequestProof and
 * WithShelf look at the flag it sets. The saved-game calls go through WithShelf, which loads the
 * shelf anew for each call and runs the call's work on that copy. Only CommitSavedGame writes the
 * copy back.
 */
#include "platform/services/GameService.h"

#include <algorithm>
#include <map>

#include "backend/StandInProof.h"
#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/scene/Jobs.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/Files.h"

namespace pt::GameService {

namespace {

struct StoredGame {
  std::string description;
  int64_t playedTicks = 0;
  // Base64, because the shelf is stored as JSON text.
  std::string data;

  RECORD_FIELDS(description, playedTicks, data)
};

// An account's saved games by name, all in one file.
using Shelf = std::map<std::string, StoredGame>;

ProcessState<bool> signedIn;

std::filesystem::path ShelfFile() {
  // Hashing turns any account name, even one with slashes, into 64 hex digits that can serve as a
  // file name.
  const std::string account = Crypto::ToHex(Crypto::Sha256(ToBytes(EmbeddedBackend::AccountName())));
  return EmbeddedBackend::Folder() / "saved_games" / (account + ".json");
}

SavedGame Describe(const std::string& name, const StoredGame& game) {
  return {name, game.description, TimeSpan(game.playedTicks)};
}

// In a later frame, answers with the status and the result of work(shelf, result).
template <class Result, class Work>
void WithShelf(Action<SavedGameStatus, const Result&> onAnswer, Work work) {
  Jobs::Post([onAnswer = std::move(onAnswer), work = std::move(work)] {
    // The result is handed over whatever the status is, so a receiver has to look at the status
    // first.
    Result result;
    SavedGameStatus status = SavedGameStatus::AuthenticationError;
    try {
      // Without a file the shelf is empty. The file is parsed before the sign-in is checked, so a
      // broken one gives InternalError even to a player who is not signed in.
      auto shelf = FromJson<Shelf>(Json::Parse(Files::ReadText(ShelfFile()).value_or("{}")));
      if (*signedIn) status = work(shelf, result);
    } catch (const std::exception&) {
      status = SavedGameStatus::InternalError;
    }
    onAnswer(status, result);
  });
}

}  // namespace

std::string_view Provider() {
  if (Device::Platform() == DevicePlatform::Android) return PlayGamesProvider;
  return Device::Platform() == DevicePlatform::IPhone ? GameCenterProvider : "";
}

bool IsSignedIn() { return *signedIn; }

void SignIn(Action<bool, const std::string&> onDone) {
  Jobs::Post([onDone = std::move(onDone)] {
    // The checks run inside the job and so see the account and the network as they are then.
    if (Strings::IsBlank(EmbeddedBackend::AccountName())) return onDone(false, "No account is chosen");
    if (!Device::IsNetworkReachable()) return onDone(false, "There is no network");
    *signedIn = true;
    onDone(true, "");
  });
}

// Signed with the key that the backend checks it with, the one a backend server shares.
void RequestProof(std::string_view provider, Action<const std::optional<std::string>&> onAnswer) {
  // Both the sign-in and the provider are judged at the time of the call; only the answer waits.
  // Asking for Game Center's proof on Android gives none.
  const bool known = *signedIn && provider == Provider();
  const std::string proof =
      backend::StandInProof::Sign(EmbeddedBackend::GameServiceKey(), EmbeddedBackend::AccountName());
  Jobs::Post([known, proof, onAnswer = std::move(onAnswer)] {
    onAnswer(known ? std::optional(proof) : std::nullopt);
  });
}

void PickSavedGame(const Picker& picker, OnSavedGame onPicked) {
  WithShelf(std::move(onPicked), [picker](Shelf& shelf, SavedGame& picked) {
    // No list is shown; the game played longest is taken. Of games with 2, 5 and 5 hours it is the
    // first 5 in name order, because max_element keeps the first of equals.
    const auto longest =
        std::ranges::max_element(shelf, {}, [](const auto& entry) { return entry.second.playedTicks; });
    if (longest != shelf.end()) picked = Describe(longest->first, longest->second);
    // With an empty shelf and allowCreate this is a Success whose `picked` was never filled in,
    // which the receiver must tell apart from a stored game.
    return !shelf.empty() || picker.allowCreate ? SavedGameStatus::Success : SavedGameStatus::UserClosedUI;
  });
}

void OpenSavedGame(const std::string& fileName, OnSavedGame onOpened) {
  WithShelf(std::move(onOpened), [fileName](Shelf& shelf, SavedGame& opened) {
    // For a new name, the index adds an empty entry to the loaded copy only. Nothing reaches the
    // file until the game is committed.
    opened = Describe(fileName, shelf[fileName]);
    return fileName.empty() ? SavedGameStatus::BadInputError : SavedGameStatus::Success;
  });
}

void ReadSavedGame(const SavedGame& game, Action<SavedGameStatus, const Bytes&> onRead) {
  WithShelf(std::move(onRead), [game](Shelf& shelf, Bytes& data) {
    // A name that is not on the shelf is read as a fresh entry without data, and still counts as
    // Success.
    data = Crypto::FromBase64(shelf[game.fileName].data);
    return SavedGameStatus::Success;
  });
}

void CommitSavedGame(const SavedGame& game, ByteView data, OnSavedGame onWritten) {
  // Encoded right away, because `data` is only a view and its bytes may be gone when the job runs.
  WithShelf(std::move(onWritten), [game, encoded = Crypto::ToBase64(data)](Shelf& shelf, SavedGame& written) {
    written = game;
    shelf[game.fileName] = {game.description, game.playedTime.Ticks(), encoded};
    // The whole shelf is written again, the account's other games included.
    return Files::WriteText(ShelfFile(), ToJsonText(shelf)) ? SavedGameStatus::Success
                                                            : SavedGameStatus::InternalError;
  });
}

void ShowLeaderboard() { Log::Info("The desktop's game service has no leaderboard"); }
void ShowAchievements() { Log::Info("The desktop's game service has no achievements"); }

}  // namespace pt::GameService
