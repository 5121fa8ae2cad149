#pragma once

// The backend as it runs inside the game. Only the line to the backend, tools and tests need this header.

#include <filesystem>

#include "backend/Service.h"

namespace pt::EmbeddedBackend {

// The setting "backend_dir", or else a folder in the data folder.
std::filesystem::path Folder();

backend::ServiceOptions Options();

// The account of the stand-in game service: the setting "account".
std::string AccountName();

}  // namespace pt::EmbeddedBackend
