// Brings an output folder up to date with a plan: runs what changed, and removes what no job makes any more.
#pragma once

#include "build/BuildStep.h"

namespace pt {

struct BuildSettings {
  std::filesystem::path output;
  std::filesystem::path cache;  ///< A folder of finished jobs shared between checkouts; empty for none.
  uint64_t compiler = 0;        ///< A hash of the compiler itself.
};

struct BuildReport {
  size_t compiled = 0;
  size_t fromCache = 0;
  size_t upToDate = 0;
  std::vector<std::string> faults;
};

BuildReport RunBuild(const Plan& plan, const BuildSettings& settings);

}  // namespace pt
