#pragma once

// Where the game's built assets are: beside the executable's folder, in a build tree or an installed one.

#include <filesystem>
#include <string_view>
#include <vector>

namespace pt {

class Assets {
 public:
  static const std::filesystem::path& root();

  // Keys from a save become asset names, so a name that would leave the asset folder gives an empty path.
  static std::filesystem::path Path(std::string_view name);
  static bool Exists(std::string_view name);

  // The files directly in a folder, in name order. None when the folder is missing.
  static std::vector<std::filesystem::path> List(std::string_view folder);
};

}  // namespace pt
