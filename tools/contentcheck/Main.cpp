// Loads the catalogue, the strings and the built assets, and names every row that points at nothing or breaks
// a rule that the game relies on. See docs/content.md.

#include "contentcheck/Checks.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

int main(int argc, char** argv) try {
  using namespace pt;
  using namespace pt::contentcheck;

  Report report(std::filesystem::absolute(argc > 1 ? argv[1] : ".").lexically_normal());
  const Runtime runtime;
  Log::SetSink([&report](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) report.Add(std::string(line));
  });

  GameData& game = GameData::Instance();
  Guard("loading the catalogue", [&] { game.Initialize(); });
  for (const auto check :
       {CheckFacilities, CheckCats, CheckItems, CheckCostumes, CheckDecorations, CheckQuests, CheckRewards,
        CheckShop, CheckEvents, CheckStrings, CheckClipsAndSounds, CheckSettings, CheckSources}) {
    Guard("the content check", [&] { check(report, game); });
  }
  return report.Print() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "contentcheck: {}\n", error.what());
  return 1;
}
