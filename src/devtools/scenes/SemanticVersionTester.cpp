/*
 * Feeds fixed texts and numbers to SemanticVersion and records what it prints; no expected values
 * are checked, so a reader has to judge the lines. RegexTest goes through GetNumberOnly and hands
 * the record ready-split parts, while Test gives it whole texts or three numbers. Each collects
 * its output in a Lines of its own, and the scene component joins the two results into one text.
 */
#include "devtools/scenes/SemanticVersionTester.h"

#include "foundation/utility/SemanticVersion.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace pt::SemanticVersionTester {
namespace {

struct Lines {
  std::vector<std::string> logged;
  void operator()(std::string line) {
    // Logged before the move, which may leave the line without its text.
    Log::Info(line);
    logged.push_back(std::move(line));
  }
};

void Compare(Lines& log, const SemanticVersion& first, const SemanticVersion& second) {
  // Only the greater-than operator is tried; for two equal versions the second is printed.
  const SemanticVersion& greater = first > second ? first : second;
  log(Format("{0} > {1} ? {2}", first.ToString(), second.ToString(), greater.ToString()));
}

}  // namespace

std::vector<std::string> GetNumberOnly(std::string_view version) {
  std::string kept;
  // Goes byte by byte: the bytes of a multi-byte UTF-8 character are never digits or dots, so they
  // drop out. "5bb.c6.e7t.f" keeps "5.6.7." and splits into 5, 6, 7 and an empty last part.
  for (const char c : version)
    if ((c >= '0' && c <= '9') || c == '.') kept += c;
  return Strings::Split(kept, ".");
}

std::vector<std::string> RegexTest() {
  Lines log;
  log("RegexTest");
  for (const char* text : {"1.2.3", "1.3.4.", "5bb.c6.e7t.f", "ver8987.rc35601-b.3가.3578!xyz@#$%^&*()_"})
    log(SemanticVersion(GetNumberOnly(text)).ToString());
  return log.logged;
}

std::vector<std::string> Test() {
  Lines log;
  log("test0: invalid value test");
  log(Format("empty: {0}", SemanticVersion("").ToString()));
  log(Format("dots: {0}", SemanticVersion("....").ToString()));
  log(Format("characters only: {0}", SemanticVersion("dafkljbhjk").ToString()));
  log("test1: int compare");
  const struct {
    const char* label;
    SemanticVersion first, second;
  } numbers[] = {{"test1-1: patch compare", {1, 2, 3}, {1, 2, 4}},
                 {"test1-2: minor compare", {1, 2, 3}, {1, 3, 3}},
                 {"test1-3: major compare", {1, 2, 3}, {2, 2, 3}}};
  for (const auto& row : numbers) {
    log(row.label);
    Compare(log, row.first, row.second);
  }
  log("---");
  log("test2: string compare");
  const struct {
    const char *label, *first, *second;
  } texts[] = {{"test2-1: patch compare", "1.2.3", "1.2.4"},
               {"test2-2: minor compare", "1.2.3", "1.3.3"},
               {"test2-3: major compare", "1.2.3", "2.2.3"}};
  for (const auto& row : texts) {
    log(row.label);
    Compare(log, SemanticVersion(row.first), SemanticVersion(row.second));
  }
  log("---");
  log("test3: more tests");
  // Covers numbers of different widths, such as 3 against 42, which a comparison as text would
  // order wrongly, then versions with fewer parts, and digits with spaces between them.
  const char* more[][2] = {{"1.20.3", "1.20.42"},
                           {"1.20.39", "1.30.3"},
                           {"1.80.93", "2.32.31"},
                           {"12", "11.99"},
                           {" 5 3 ", " 1 2 . 8 9 "}};
  for (const auto& pair : more) Compare(log, SemanticVersion(pair[0]), SemanticVersion(pair[1]));
  return log.logged;
}

// The test scene's component: runs both tests when the scene opens and shows their lines.
class VersionTestScene : public Component {
 protected:
  void OnCreate() override {
    std::string shown;
    // Both tests finish before the loop starts, and their lists stay alive until it ends.
    for (const auto& lines : {RegexTest(), Test()})
      for (const std::string& line : lines) shown += line + "\n";
    Bind<Text>("versionTestText")->SetText(shown);
  }
};

REGISTER_COMPONENT(VersionTestScene);

}  // namespace pt::SemanticVersionTester
