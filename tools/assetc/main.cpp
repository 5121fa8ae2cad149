// The asset compiler: turns the recipes under assets/ into models, portraits and sounds.
#include <fmt/format.h>

#include <QCoreApplication>
#include <cstdlib>

#include "build/Build.h"
#include "build/Files.h"
#include "mesh/Math.h"

namespace pt {
namespace {

// Qt needs an application object before it can tell the executable's path. The hash changes with
// the program's bytes, and BuildAll passes it to RunBuild beside the cache folder.
uint64_t HashOwnExecutable() {
  int count = 1;
  char name[] = "assetc";
  char* arguments[] = {name};
  const QCoreApplication application(count, arguments);
  return HashBytes(ReadFile(QCoreApplication::applicationFilePath().toStdString()));
}

int BuildAll(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("build needs the assets folder and the output folder");
  Plan plan;
  for (const BuildStep::Planner planner : BuildStep::All()) planner(arguments[0], plan);
  const char* cache = std::getenv("ASSETC_CACHE");
  const BuildReport report = RunBuild(plan, {arguments[1], cache ? cache : "", HashOwnExecutable()});
  for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
  // Silent when everything was up to date; faults are printed above either way.
  if (report.compiled + report.fromCache > 0) {
    fmt::print("assetc: {} compiled, {} from the cache, {} up to date\n", report.compiled, report.fromCache,
               report.upToDate);
  }
  return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The main function finds this entry by its name through Subcommand::All().
const Subcommand Build("build", "<assets folder> <output folder>", BuildAll);

}  // namespace
}  // namespace pt

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  for (const pt::Subcommand* command : pt::Subcommand::All()) {
    // A match gets the words after its name: for build, the two folders. No words, or an unknown
    // name, fall through to the usage lines and a failure code.
    if (words.empty() || words[0] != command->name) continue;
    try {
      return command->main({words.begin() + 1, words.end()});
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      return EXIT_FAILURE;
    }
  }
  for (const pt::Subcommand* command : pt::Subcommand::All())
    fmt::print(stderr, "assetc {} {}\n", command->name, command->usage);
  return EXIT_FAILURE;
}
