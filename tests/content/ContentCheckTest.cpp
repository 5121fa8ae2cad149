// Runs the content check on a copy of the content with faults put in, and reads what it says of them.

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return std::move(text).str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Replaces the first occurrence, which must exist.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = Read(file);
  const size_t at = text.find(from);
  ASSERT_NE(at, text.npos) << file << " lacks " << from;
  Write(file, text.replace(at, from.size(), to));
}

// The check finds its assets beside its own executable and the content under the folder it is given, so a
// copy of the executable next to a copy of the content checks the copy. The built models and sounds are
// shared.
class ContentCheck : public testing::Test {
 protected:
  ContentCheck() {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "assets");
    fs::copy_file(bin / "contentcheck", folder / "bin/contentcheck");
    for (const auto& entry : fs::directory_iterator(bin.parent_path() / "assets")) {
      const std::string name = entry.path().filename().string();
      if (name != "catalogue" && name != "strings")
        fs::create_symlink(fs::canonical(entry.path()), folder / "assets" / name);
    }
    fs::copy("assets/catalogue", folder / "assets/catalogue", fs::copy_options::recursive);
    fs::copy("assets/strings", folder / "assets/strings", fs::copy_options::recursive);
    fs::create_directories(folder / "tools/contentcheck");
    fs::copy_file("tools/contentcheck/pending.txt", folder / "tools/contentcheck/pending.txt");
    fs::create_directory_symlink(fs::canonical("src"), folder / "src");
  }

  // The check's output; its exit status goes to `passed`.
  std::string Run() {
    const std::string command =
        (folder / "bin/contentcheck").string() + " " + folder.path().string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    passed = pipe && pclose(pipe) == 0;
    return output;
  }

  TempFolder folder;
  bool passed = false;
};

TEST_F(ContentCheck, NamesTheFileTheRowAndTheReasonOfEachFault) {
  EXPECT_THAT(Run(), testing::HasSubstr("0 fault(s)"));
  EXPECT_TRUE(passed);

  const fs::path game = folder / "assets/catalogue/GameData";
  const fs::path strings = folder / "assets/strings";
  Replace(game / "cats.json", R"("favoriteCatItem": "woolBall_00")", R"("favoriteCatItem": "woolBall_99")");
  Replace(game / "quests.json", R"("goalType": "catVisit", "goalCount": 1)",
          R"("goalType": "catVisit", "goalCount": 0)");
  Replace(strings / "English/cats.tsv", "catName.bobTail\tCalico Bobtail\n", "");
  Write(strings / "French/quests.tsv", "quest.title.firstCatVisit\tBonjour {1}\n");
  Replace(strings / "German/dialogs.tsv", "ui.popup.savefailed.title\tNicht gespeichert\n", "");
  const std::string output = Run();
  EXPECT_FALSE(passed);
  EXPECT_THAT(output,
              testing::HasSubstr(
                  "assets/catalogue/GameData/cats.json:3: catBaseDatas \"ashort\": its favourite is no cat "
                  "item of its grade"));
  EXPECT_THAT(output,
              testing::HasSubstr("assets/catalogue/GameData/quests.json:3: mainQuests \"firstCatVisit\": "
                                 "goalCount must be from 1 to 100000"));
  EXPECT_THAT(output,
              testing::HasSubstr("catBaseDatas \"bobTail\": has no English string \"catName.bobTail\""));
  EXPECT_THAT(output, testing::HasSubstr("assets/strings/French/quests.tsv:1: quest.title.firstCatVisit: its "
                                         "placeholders differ from the English ones"));
  EXPECT_THAT(output,
              testing::HasSubstr("assets/strings/German/dialogs.tsv:1: ui.popup.savefailed.title: is not "
                                 "translated"));
}

}  // namespace
}  // namespace pt
