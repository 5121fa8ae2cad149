/*
 * Runs the playtest driver as a separate process and checks its exit status and printed text. Play
 * feeds it a script on standard input and gathers all it prints into an Outcome.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/base/Assets.h"

namespace pt {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status = 0;
  std::string output;
};

Outcome Play(const std::string& script, const std::string& options = "") {
  const std::filesystem::path driver = Assets::root().parent_path() / "bin/playtest";
  // The quoted END keeps the shell from expanding anything in the script, and 2>&1 brings error
  // messages into the one pipe that is read.
  const std::string command =
      "'" + driver.string() + "' --bare " + options + " - 2>&1 <<'END'\n" + script + "\nEND";
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome;
  // The byte stays an int until it is compared, so that 0xFF is not taken for EOF. Reading to the
  // end before pclose lets the driver finish its output.
  for (int byte = 0; (byte = fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A process ended by a signal has no exit status; -1 matches neither the 0 nor the 1 that the
  // tests expect.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Playtest, FailsWithTheLineAndTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"wait 1\n# A comment\njump", "line 3: jump: there is no such command"},
      {"hold thing", "it is written \"hold NAME SECONDS\""},
      {"wait soon", "\"soon\" is not a number"},
      {"until Nothing 1", "line 1: until Nothing 1: it was not visible after 1 s"},
      {"show kit/gallery/Controls\nexpect titleText Dogs", "its text is \"The Kit\""},
      {"show kit/gallery/Controls\nshow kit/gallery/Question\ntap music", "it is covered by Question(Clone)"},
      {"show kit/gallery/Controls\ntap row5", "nothing of that name is visible"},
      {"show kit/gallery/Controls\nuntil abs/catsTab 0", "not visible"},
      {"shot picture.png", "it needs --window"},
  };
  for (const auto& [script, reason] : cases) {
    const Outcome outcome = Play(script);
    EXPECT_EQ(outcome.status, 1) << script;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
  }
}

TEST(Playtest, TheSameSeedPrintsTheSameBytes) {
  const std::string script = "show kit/gallery/Controls\nmonkey 40\ndrag 270 700 270 640 0.1\nprint screen";
  const Outcome first = Play(script, "--seed 7");
  EXPECT_EQ(first.status, 0);
  EXPECT_THAT(
      first.output,
      testing::ContainsRegex("Controls\\(Clone\\)/window/titleText\t[0-9]+,[0-9]+,[0-9]+,[0-9]+\tThe Kit\n"));
  EXPECT_EQ(Play(script, "--seed 7").output, first.output);
}

}  // namespace
}  // namespace pt
