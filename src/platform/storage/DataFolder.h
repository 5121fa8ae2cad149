#pragma once

// The folder that holds everything the game keeps on this device. One game at a time may use it.
// It is the override Settings::DataDir, or else "plovertide" in the user's XDG data folder. A run on the
// simulated clock never touches the latter: it gets a temporary folder that ends with it.

#include <filesystem>
#include <string_view>

namespace pt::DataFolder {

// Makes the folder and takes its lock, until the runtime ends; everything below does so too. Throws, with a
// sentence for the player, when another game holds the lock or the folder cannot be written.
void Claim();

const std::filesystem::path& Root();
// A file directly in the folder. Throws for a name that would lead elsewhere.
std::filesystem::path Path(std::string_view fileName);
// The same, in a sub-folder for files that can be made again: screenshots, downloads.
std::filesystem::path CachePath(std::string_view fileName);

}  // namespace pt::DataFolder
