// One kind of compiled asset. A step only lists its jobs; the build decides which are out of date and runs
// them on every core.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pt {

struct Output {
  std::string path;  ///< Under the output folder, such as "sounds/Sfx/getGold.wav".
  std::string bytes;
};

struct Job {
  std::string name;  ///< Unique in the whole build.
  uint64_t inputs =
      0;  ///< A hash of everything the job reads. The build adds the name and the compiler itself.
  std::function<std::vector<Output>()> run;  ///< Called on any thread; throws to report a fault.
};

struct Plan {
  std::vector<Job> jobs;
  std::vector<std::string> faults;  ///< A file that can't be read is noted here, and the rest still build.
};

/// A namespace-scope `const BuildStep` adds a step to the build.
struct BuildStep {
  using Planner = void (*)(const std::filesystem::path& assets, Plan& plan);

  explicit BuildStep(Planner planner);
  static const std::vector<Planner>& All();
};

/// A namespace-scope `const Subcommand` adds `assetc <name> ...`.
struct Subcommand {
  using Main = int (*)(const std::vector<std::string>& arguments);

  Subcommand(std::string name, std::string usage, Main main);
  static const std::vector<const Subcommand*>& All();

  std::string name;
  std::string usage;
  Main main;
};

}  // namespace pt
