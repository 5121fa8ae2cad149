#pragma once

// The backend as it runs inside the game. Only the line to the backend, tools and tests need this header.

#include <filesystem>

#include "backend/Service.h"

namespace pt::EmbeddedBackend {

// The setting "backend_dir", or else a folder in the data folder.
std::filesystem::path Folder();

backend::ServiceOptions Options();

// The key that the stand-in game service signs its proofs with and the backend checks them with: the setting
// "game_service_key", which a backend server shares, or else a key made for the backend folder when it is
// first needed and kept there, readable by its owner only. Empty only when that folder takes no file; every
// proof is then refused.
std::string GameServiceKey();

// The account of the stand-in game service: the setting "account".
std::string AccountName();

}  // namespace pt::EmbeddedBackend
