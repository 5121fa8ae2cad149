// Game files that have gone missing or been damaged: the player is told once to reinstall, and plays on.

#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

class DamagedFiles : public GameFixture {
 protected:
  // The game reads a copy of its files in which `file` is missing, or, given a length, cut short to it. The
  // rest of the copy links to the real files.
  void Damage(const fs::path& file, std::optional<size_t> keptBytes = std::nullopt) {
    const fs::path real = Assets::root();
    fs::path from = real;
    fs::path to = copy.path();
    for (const fs::path& part : file) {
      fs::create_directories(to);
      for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename());
      }
      from /= part;
      to /= part;
    }
    if (keptBytes) ASSERT_TRUE(Files::WriteText(to, Files::ReadText(real / file)->substr(0, *keptBytes)));
    Assets::UseFolder(copy.path());
  }

  void ExpectToldToReinstall() {
    ASSERT_TRUE(WaitUntil(20, [] { return Sees("AlertPopup"); }));
    EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.damagedfiles.msg")));
  }

  void ExpectToldToReinstallAndSaveKept() {
    ExpectToldToReinstall();
    Wait(60);
    const double golds = Json::Load("tests/fixtures/saves/island2.json")["golds"].AsDouble();
    EXPECT_GE(Json::Parse(Preferences::GetString(PlayData::SaveFileName))["golds"].AsDouble(), golds);
  }

  // One alert, which says what to do; after it the island plays on, and a restart does not bring it back.
  void ExpectToldOnceAndPlayOn() {
    ExpectToldToReinstall();
    Back();
    Play("until-gone AlertPopup 2\nmonkey 30\nhome");
    Restart(60);
    Wait(10);
    EXPECT_FALSE(Sees("AlertPopup"));
    Play("tap \"Button (quest)\"\nuntil QuestPopup 3\nback");
  }

 private:
  TempFolder copy;
};

// A cat, a facility or an island without its model stops the island's start. The player learns why, and the
// save is not written over.
TEST_F(DamagedFiles, AMissingModel) {
  Damage("models/Cat/havana.glb");
  LogWatch::ExpectError("Cat/havana");
  Launch("island2");
  ExpectToldToReinstallAndSaveKept();
}

TEST_F(DamagedFiles, ACatalogueFileCutShort) {
  Damage("catalogue/GameData/catGrowth.json", 200);
  LogWatch::ExpectError("catGrowth.json");
  Launch("island2");
  ExpectToldToReinstallAndSaveKept();
}

// Without its string table the game speaks from the copy it carries, not in keys.
TEST_F(DamagedFiles, AMissingStringTable) {
  Damage("strings/English.tsv");
  LogWatch::ExpectError("The string table of English is missing");
  Start("island2");
  EXPECT_EQ(Locale::Get("ui.popup.damagedfiles.title"), "Damaged game files");
  EXPECT_THAT(TextOf("MainUI/canvas_overlay/topBar/incomeLine"), testing::Not(testing::HasSubstr("[")));
  ExpectToldOnceAndPlayOn();
}

}  // namespace
}  // namespace pt
