#pragma once

// The folder that holds everything the game keeps on this device. One game at a time may use it.
// It is the override Settings::DataDir, or else "plovertide" in the user's XDG data folder. A run on the
// simulated clock never touches the latter: it gets a temporary folder that ends with it.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pt::DataFolder {

// The folder can't be made, takes no new file, or the device's store in it can't be opened for writing, as
// on a full device. The player must be told, since nothing they do would be kept. The cause, if given, is the
// system's own account.
struct Unwritable : std::runtime_error {
  explicit Unwritable(std::filesystem::path folder, std::string_view cause = {});
  std::filesystem::path folder;
};

// Another copy of the game holds the folder's lock. The sentence says so.
struct InUse : std::runtime_error {
  explicit InUse(const std::filesystem::path& folder);
};

// Makes the folder and takes its lock, until the runtime ends; everything below but Location does so too.
// Throws Unwritable or InUse.
void Claim();

const std::filesystem::path& Root();
// Where the folder is, without claiming it, for what is only read.
const std::filesystem::path& Location();
// Whether the folder was claimed and the path lies inside it: a file of this device.
bool Holds(const std::filesystem::path& path);
// A file directly in the folder. Throws for a name that would lead elsewhere.
std::filesystem::path Path(std::string_view fileName);
// The same, in a sub-folder for files that can be made again: screenshots, downloads.
std::filesystem::path CachePath(std::string_view fileName);

}  // namespace pt::DataFolder
