// The game killed, as a phone's system kills it, right after a tap that pays or grants: the next start has
// kept what was bought or collected, and has paid for it once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

// A script's first lines: the island, then a cat's panel.
constexpr char OpenPebble[] = R"play(until "Button (cat)" 30
wait 6
tap "Button (cat)"
until CatsPopup 2
wait 1
tap cell:ashort
until levelUpButton 3
wait 2
)play";

// Sends two cats for cloth and brings them home with a ticket, as far as the first find's tap.
constexpr char CollectTheFirstFind[] = R"play(wait 3
tap "Button (searchDecoResource)"
wait 1
tap cloth
wait 0.3
tap startButton
wait 1
tap ashortD
wait 0.3
tap ashort
wait 0.3
tap confirmButton
until sendingText 3
until-gone DecoResourceSearchEventPopup 30
wait 1
until skipButton 3
tap skipButton
wait 1
tap confirmButton
until showResultButton 5
tap showResultButton
until ashortD 5
wait 6
print device-save
tap ashortD
)play";

class KilledAfterATap : public testing::Test {
 protected:
  // Plays the script on the device. One that ends with `freeze` is killed there, and the game has no say.
  // Returns each save that the script printed, in order.
  std::vector<Json> Play(const std::string& script, const std::string& save = {}) {
    const fs::path file = folder / "script.play";
    std::ofstream(file) << script;
    const fs::path driver = Assets::root().parent_path() / "bin/playtest";
    const std::string command =
        Format("echo $$; exec '{0}' --data-dir '{1}' {2} '{3}' 2>&1", driver.string(), device.string(),
               save.empty() ? std::string() : "--save '" + save + "'", file.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("the driver does not start");
    pid_t game = 0;
    if (fscanf(pipe, "%d\n", &game) != 1) game = 0;
    std::string output, line;
    std::vector<Json> saves;
    bool killed = false;
    for (int byte = 0; (byte = fgetc(pipe)) != EOF;) {
      if (byte != '\n') {
        line += static_cast<char>(byte);
        continue;
      }
      if (line == "frozen" && game > 0) {
        kill(game, SIGKILL);
        killed = true;
      } else if (line.starts_with("{")) {
        saves.push_back(Json::Parse(line));
      } else {
        output += line + "\n";
      }
      line.clear();
    }
    const int status = pclose(pipe);
    if (script.ends_with("freeze\n")) {
      EXPECT_TRUE(killed) << output;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    }
    return saves;
  }

  // The save of the next start, before anything is tapped.
  Json Restarted() {
    const std::vector<Json> saves = Play("until \"Button (cat)\" 30\nwait 3\nprint device-save\n");
    if (saves.empty()) throw std::runtime_error("the restarted game printed no save");
    return saves.back();
  }

  static const Json& CatOf(const Json& save, std::string_view key) {
    for (const Json& cat : save["residentCatDatas"].items()) {
      if (cat["key"].AsString() == key) return cat;
    }
    throw std::runtime_error("no such cat");
  }

  static int ItemCount(const Json& save, std::string_view key) {
    for (const Json& item : save["invenItems"].items()) {
      if (item["key"].AsString() == key) return item["value"].AsInt();
    }
    return 0;
  }

  // A fixture save with one text in it changed.
  std::string EditedFixture(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = *Files::ReadText("tests/fixtures/saves/" + name + ".json");
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("the fixture has changed");
    text.replace(at, from.size(), to);
    const fs::path edited = folder / (name + ".json");
    std::ofstream(edited) << text;
    return edited.string();
  }

  TempFolder folder;
  fs::path device = folder / "device";
};

TEST_F(KilledAfterATap, APoseBoughtWithGemsIsKeptAndPaidOnce) {
  const std::vector<Json> before = Play(std::string(OpenPebble) +
                                            "print device-save\n"
                                            "tap resourceLock\n"
                                            "until confirmButton 2\n"
                                            "tap confirmButton\n"
                                            "freeze\n",
                                        "tests/fixtures/saves/island3.json");
  ASSERT_EQ(before.size(), 1u);
  const Json after = Restarted();
  const size_t poses = CatOf(before[0], "ashort")["poseDatas"].items().size();
  EXPECT_EQ(CatOf(after, "ashort")["poseDatas"].items().size(), poses + 1);
  const Json& bought = CatOf(after, "ashort")["poseDatas"].items().back()["poseSlotInfo"];
  EXPECT_EQ(bought["condition"].AsString(), "gem");
  EXPECT_EQ(after["gems"].AsInt(), before[0]["gems"].AsInt() - bought["value"].AsInt());
}

TEST_F(KilledAfterATap, AClaimedGradeRewardIsKeptAndPaidOnce) {
  // Pebble has not yet taken the gems of its third grade.
  const std::string save = EditedFixture("island3", R"("gradeRewardStatus": [-1, -1, 1, 1, 2, 2, 2])",
                                         R"("gradeRewardStatus": [-1, -1, 1, 0, 2, 2, 2])");
  const std::vector<Json> before = Play(std::string(OpenPebble) +
                                            "tap gradeInfoButton\n"
                                            "until rewardReady 3\n"
                                            "wait 1\n"
                                            "print device-save\n"
                                            "tap grade:3/gradeRewardButton/rewardButton\n"
                                            "freeze\n",
                                        save);
  ASSERT_EQ(before.size(), 1u);
  const Json after = Restarted();
  EXPECT_EQ(CatOf(after, "ashort")["gradeRewardStatus"].items()[3].AsInt(), 1) << "received";
  EXPECT_GT(after["gems"].AsInt(), before[0]["gems"].AsInt());
  // And a second start pays nothing more.
  EXPECT_EQ(Restarted()["gems"].AsInt(), after["gems"].AsInt());
}

TEST_F(KilledAfterATap, ASearchsFindCollectedInTheHomecomingIsKeptAndPaidOnce) {
  const std::string island = "tests/fixtures/saves/island2.json";
  // The same homecoming, played to its end where the find's tap is followed by its reward screen.
  device = folder / "unkilled";
  const std::vector<Json> told = Play(
      std::string(CollectTheFirstFind) + "until nextButton 3\ntap nextButton\nwait 1\nprint device-save\n",
      island);
  device = folder / "device";
  ASSERT_EQ(told.size(), 2u);
  const int find = ItemCount(told[1], "cloth") - ItemCount(told[0], "cloth");
  ASSERT_GT(find, 0);

  const std::vector<Json> before = Play(std::string(CollectTheFirstFind) + "freeze\n", island);
  ASSERT_EQ(before.size(), 1u);
  const Json after = Restarted();
  EXPECT_EQ(ItemCount(after, "cloth"), ItemCount(before[0], "cloth") + find);
  EXPECT_EQ(Restarted()["invenItems"], after["invenItems"]) << "a second start pays nothing more";
}

}  // namespace
}  // namespace pt
