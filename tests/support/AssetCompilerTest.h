#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "platform/base/Assets.h"
#include "support/TempFolder.h"

namespace pt {

// Runs the asset compiler as a program, from a temporary folder's in/ to its out/.
class AssetCompilerTest : public testing::Test {
 protected:
  void WriteSource(const std::string& path, const std::string& text) {
    create_directories((folder / "in" / path).parent_path());
    std::ofstream(folder / "in" / path) << text << '\n';
  }

  // Whether it succeeded. What it printed is left in `said`.
  bool Build(const std::string& cache = "") {
    const std::string command = "cd '" + folder.path().string() + "' && ASSETC_CACHE=" + cache + " '" +
                                (Assets::root().parent_path() / "bin/assetc").string() +
                                "' build in out >said 2>&1";
    const bool succeeded = std::system(command.c_str()) == 0;
    std::ifstream printed(folder / "said");
    said.assign(std::istreambuf_iterator<char>(printed), {});
    return succeeded;
  }

  TempFolder folder;
  std::string said;
};

}  // namespace pt
