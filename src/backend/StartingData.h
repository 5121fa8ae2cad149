#pragma once

#include <filesystem>

namespace pt {
class Database;
}

namespace pt::backend {

// Puts the files of assets/backend into the database. What the operators publish (the trees and the remote
// configuration) is written again whenever its file has changed; the documents only where they are missing.
void PublishStartingData(Database& database, const std::filesystem::path& folder);

}  // namespace pt::backend
