#pragma once

// Where the game's built assets are: beside the executable's folder, in a build tree or an installed one.

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace pt {

// A game file that is missing or damaged. Only reinstalling the game mends it, so the player is told.
class DamagedAsset : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Assets {
 public:
  static const std::filesystem::path& root();

  // Keys from a save become asset names, so a name that would leave the asset folder gives an empty path.
  static std::filesystem::path Path(std::string_view name);
  // The same in the given asset folder, for a worker thread that must not read the shared one.
  static std::filesystem::path Path(const std::filesystem::path& folder, std::string_view name);
  static bool Exists(std::string_view name);

  // The files directly in a folder, in name order. None when the folder is missing.
  static std::vector<std::filesystem::path> List(std::string_view folder);

  // Whether the file lies in the asset folder.
  static bool Holds(const std::filesystem::path& file);

  // Notes, from any thread, that a game file is missing or damaged.
  static void ReportDamage();
  // True once in a run, after the first damaged file was reported: the moment to tell the player.
  static bool TakeDamageNotice();

  // For tests: reads the game files from another folder. Set it before the first file is read.
  static void UseFolder(std::filesystem::path folder);
};

}  // namespace pt
