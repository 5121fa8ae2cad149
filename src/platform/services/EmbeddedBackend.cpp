#include "platform/services/EmbeddedBackend.h"

#include "backend/StandInProof.h"
#include "platform/base/Assets.h"
#include "platform/base/Crypto.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace pt::EmbeddedBackend {

std::filesystem::path Folder() {
  const std::string chosen = Settings::Get(Settings::BackendDir);
  return chosen.empty() ? DataFolder::Path("backend") : std::filesystem::path(chosen);
}

backend::ServiceOptions Options() {
  return {.folder = Folder(),
          .startingData = Assets::Path("backend"),
          .checkCredential = backend::StandInProof::Check(Settings::Get(Settings::GameServiceKey)),
          .uidSalt = Runtime::options().simulated ? "simulated" : ""};
}

std::string AccountName() { return Settings::Get(Settings::Account, "player"); }

}  // namespace pt::EmbeddedBackend
