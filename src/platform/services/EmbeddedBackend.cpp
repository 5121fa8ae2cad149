/*
 * Gathers what the backend inside the game is opened with, above all its folder and the key for
 * sign-in proofs. The game service signs with the key from GameServiceKey and Options gives the
 * same key to the checker, so both sides have to get it there.
 */
#include "platform/services/EmbeddedBackend.h"

#include "backend/StandInProof.h"
#include "platform/base/Assets.h"
#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace pt::EmbeddedBackend {

std::filesystem::path Folder() {
  const std::string chosen = Settings::Get(Settings::BackendDir);
  return chosen.empty() ? DataFolder::Path("backend") : std::filesystem::path(chosen);
}

namespace {

std::string KeptKey(const std::filesystem::path& file) {
  if (const auto kept = Files::ReadText(file); kept && !kept->empty()) return *kept;
  // Written beside it and linked in under its name, which fails when the name is taken: two games that start
  // on one folder at once both take the key that was linked first.
  const std::filesystem::path made = file.string() + "." + Crypto::ToHex(Crypto::SecureRandom(8));
  // 32 random bytes make a key of 64 hex digits.
  if (!Files::WriteText(made, Crypto::ToHex(Crypto::SecureRandom(32)), Files::Access::OwnerOnly)) return {};
  std::error_code taken;
  // The error is ignored on purpose: a name already taken means that another game's key was linked
  // first.
  std::filesystem::create_hard_link(made, file, taken);
  // This removes only the temporary name; a key that was linked in stays under the other one.
  Files::Delete(made);
  // Read back from the file, since the key that counts may be the other game's and not the one
  // made here.
  const auto kept = Files::ReadText(file);
  return kept ? *kept : std::string();
}

}  // namespace

std::string GameServiceKey() {
  if (std::string set = Settings::Get(Settings::GameServiceKey); !set.empty()) return set;
  const std::filesystem::path file = Folder() / "game_service.key";
  try {
    return KeptKey(file);
  } catch (const std::exception& failure) {
    Log::Warning(
        Format("The game service's key cannot be read from {0}: {1}", file.string(), failure.what()));
    return {};
  }
}

backend::ServiceOptions Options() {
  // This can write to the disk: asking for the key makes one if the folder has none yet.
  return {.folder = Folder(),
          .startingData = Assets::Path("backend"),
          .checkCredential = backend::StandInProof::Check(GameServiceKey()),
          .uidSalt = Runtime::options().simulated ? "simulated" : ""};
}

std::string AccountName() { return Settings::Get(Settings::Account, "player"); }

}  // namespace pt::EmbeddedBackend
