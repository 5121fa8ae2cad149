#pragma once

// What whoever installs or runs the game may set, as opposed to the player's choices in the game. A key reads
// its override, or else the member of "settings.json" in the data folder, or else the caller's default. The
// keys are listed in docs/services.md.

#include <optional>
#include <string>
#include <string_view>

namespace pt::Settings {

inline constexpr char DataDir[] = "data_dir";
inline constexpr char BackendDir[] = "backend_dir";
inline constexpr char BackendUrl[] = "backend_url";
inline constexpr char GameServiceKey[] = "game_service_key";
inline constexpr char Account[] = "account";
inline constexpr char Language[] = "language";
inline constexpr char Platform[] = "platform";

std::string Get(std::string_view key, std::string_view fallback = {});

// For the command line and for tests. Set them before the runtime starts; they last across a restart.
void Override(std::string_view key, std::string value);
std::optional<std::string> FindOverride(std::string_view key);
void ClearOverrides();

}  // namespace pt::Settings
