#include "platform/services/EmbeddedBackend.h"

#include "platform/base/Assets.h"
#include "platform/base/Crypto.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace pt::EmbeddedBackend {

namespace {

// The stand-in game service's proof is the account's name. That is enough where whoever can send a request
// could as well open the database; a server must check its credentials with a real service.
std::optional<backend::Identity> TrustStandIn(const std::string& provider, const std::string& proof) {
  if (Strings::IsBlank(proof)) return std::nullopt;
  return backend::Identity{provider, Crypto::ToHex(Crypto::Sha256(ToBytes(proof))), "Player"};
}

}  // namespace

std::filesystem::path Folder() {
  const std::string chosen = Settings::Get(Settings::BackendDir);
  return chosen.empty() ? DataFolder::Path("backend") : std::filesystem::path(chosen);
}

backend::ServiceOptions Options() {
  return {.folder = Folder(),
          .startingData = Assets::Path("backend"),
          .checkCredential = TrustStandIn,
          .uidSalt = Runtime::options().simulated ? "simulated" : ""};
}

std::string AccountName() { return Settings::Get(Settings::Account, "player"); }

}  // namespace pt::EmbeddedBackend
