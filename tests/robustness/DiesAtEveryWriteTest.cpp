// The game killed in the middle of each write that a paying tap makes, one write after another: every
// restart holds the island as it was before the tap or as it was after it, never the price without its goods
// or the goods without the record that they were taken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

struct PayingTap {
  std::string name;
  std::string options;  // The driver's, with the fixture save.
  std::string reach;    // Up to the screen where the operation is tapped.
  std::string taps;     // The operation, to its end.
};

std::ostream& operator<<(std::ostream& out, const PayingTap& tap) { return out << tap.name; }

constexpr char Shop[] = R"play(until "Button (quest)" 30
wait 6
tap "Button (shop)"
until daily_gift 5
wait 1
)play";

constexpr char Pebble[] = R"play(until "Button (cat)" 30
wait 6
tap "Button (cat)"
until CatsPopup 2
wait 1
tap cell:ashort
until levelUpButton 3
wait 2
)play";

constexpr char BobtailGradedUp[] = R"play(until "Button (cat)" 30
wait 6
give fishDoll 12
tap "Button (cat)"
until CatsPopup 2
wait 1
tap cell:bobTail
until levelUpButton 3
wait 2
tap amount20
tap levelUpButton
wait 1
hold levelUpButton 4
until nextGradeInfo 10
until-gone ConfirmPopup 1
)play";

constexpr char GradeUp[] = R"play(tap levelUpButton
until confirmButton 2
tap confirmButton
until-gone ConfirmPopup 2
wait 1
)play";

constexpr char SeasonShelf[] = R"play(until "Button (quest)" 30
wait 3
until "Button (season)" 10
tap "Button (season)"
until SeasonEventPopup 3
wait 1
tap infoBtn
until SeasonEventInfoPopup 2
wait 1
tap buySeasonEventPointSmallBtn
until StoreSheet 3
wait 1
)play";

constexpr char ThroughTheRewards[] = R"play(until nextButton 3
tap nextButton
until-gone RewardPopup 3
)play";

constexpr char Season[] = R"(--seed 3 --now "2026-12-30 10:00:00" --save tests/fixtures/saves/island2.json)";

const PayingTap PayingTaps[] = {
    {"AttendanceClaim",
     R"(--seed 2 --zone Asia/Tokyo --now "2031-03-04 14:50:00" --save tests/fixtures/saves/attendance.json)",
     "until \"Button (attendance)\" 30\nwait 3\ntap \"Button (attendance)\"\nuntil AttendancePopup 2\nwait "
     "1\n",
     "tap getButton\nuntil nextButton 3\ntap nextButton\nuntil-gone RewardPopup 3\n"},
    {"LuckyBoxForGems", "--seed 3 --save tests/fixtures/saves/island1.json",
     std::string(Shop) +
         "drag 270 800 270 200 2\nwait 0.5\ndrag 270 800 270 300 2\nwait 1\ndrag 270 700 270 500 1\nwait 1\n"
         "tap \"luckyBoxItem (1)\"\nuntil gachaButton 3\nwait 1\n",
     "tap gachaButton\nuntil boxOpenGroup 5\nwait 1.5\ntap nextButton\nwait 2.5\nuntil exitButton 3\n"
     "tap exitButton\nuntil-gone RewardPopup 3\n"},
    {"GoldForGems", "--save tests/fixtures/saves/island1.json",
     std::string(Shop) + "swipe-to gold_1h\nwait 0.5\n",
     "tap gold_1h\nuntil confirmButton 3\ntap confirmButton\nuntil nextButton 5\ntap nextButton\n"
     "until-gone RewardPopup 3\n"},
    {"DailyGift", "--save tests/fixtures/saves/island1.json", Shop,
     "tap daily_gift\nuntil amountText 3\ntap nextButton\nwait 0.5\ntap nextButton\nuntil-gone RewardPopup "
     "3\n"},
    {"FreeTreatBoxForATicket", "--save tests/fixtures/saves/island1.json",
     std::string(Shop) + "drag 270 800 270 200 2\nwait 0.5\ndrag 270 800 270 300 2\nwait 1\n",
     "tap \"luckyBoxItem\"\nuntil watchAdButton 3\ntap confirmButton\nuntil exitButton 5\ntap exitButton\n"
     "until-gone RewardPopup 3\n"},
    {"PoseForGems", "--save tests/fixtures/saves/island3.json", Pebble,
     "tap resourceLock\nuntil confirmButton 2\ntap confirmButton\nwait 1\n"},
    {"Coupon", "--save tests/fixtures/saves/island1.json",
     "until \"Button (quest)\" 30\nwait 6\ntap \"Button (settings)\"\nuntil SettingsPopup 3\nwait 1\n"
     "drag 270 800 270 200 1.5\nwait 1\ntap couponButton\nuntil codeInput 3\nwait 0.5\ntap codeInput\n"
     "type \"PloverTide\"\n",
     "tap confirmButton\nuntil RewardPopup 5\nuntil nextButton 3\ntap nextButton\nwait 0.5\ntap nextButton\n"
     "wait 0.5\ntap nextButton\nuntil-gone RewardPopup 3\n"},
    {"Gift", "--save tests/fixtures/saves/island1.json",
     "until \"Button (quest)\" 30\nwait 6\ngift put tests/fixtures/gifts/welcome.json\ntap \"Button "
     "(gift)\"\n"
     "until collectButton 5\nwait 1\n",
     "tap collectButton\nuntil RewardPopup 5\nuntil nextButton 3\ntap nextButton\nwait 0.5\ntap nextButton\n"
     "until-gone RewardPopup 3\n"},
    {"SearchHandOver", "--save tests/fixtures/saves/island2.json",
     "until \"Button (cat)\" 30\nwait 6\ntap \"Button (searchDecoResource)\"\nwait 1\ntap cloth\nwait 0.3\n"
     "tap actionBtn\nwait 1\ntap ashortD\nwait 0.3\ntap ashort\nwait 0.3\ntap confirmButton\n"
     "until sendingText 3\nuntil-gone DecoResourceSearchEventPopup 30\nwait 1\nuntil AdBtn 3\ntap AdBtn\n"
     "wait 1\ntap confirmButton\nuntil showResultButton 5\ntap showResultButton\nuntil ashortD 5\nwait 6\n",
     "tap ashortD\nuntil nextButton 3\ntap nextButton\nwait 1\n"},
    {"Craft", "--save tests/fixtures/saves/island2.json",
     "until \"Button (cat)\" 30\nwait 6\nfacility look atelier\ntap atelier\nuntil DecoSetPopup 3\nwait 1\n"
     "tap summer\nuntil DecoItemCraftPopup 3\nwait 1\ntap [summer]parasol\nuntil DecoItemCountPopup 3\n"
     "wait 0.5\n",
     "tap confirmButton\nuntil recipe 10\ntap nextButton\nuntil-gone recipe 3\nuntil nextButton 3\n"
     "tap nextButton\nwait 1\n"},
    {"MarketPurchase", "--save tests/fixtures/saves/island2.json",
     "until \"Button (trade)\" 30\nwait 6\ntap \"Button (trade)\"\nuntil TradePopup 3\nwait 1\n"
     "tap costumeTab\nwait 1\ntap sprout\nuntil TradeItemCountPopup 3\nwait 0.5\ntap confirmButton\n"
     "wait 0.6\ntap confirmButton\nuntil TradeConfirmPopup 2\nwait 0.5\n",
     "tap confirmButton\nuntil nextButton 3\ntap nextButton\nwait 0.6\n"},
    {"MarketSale", "--save tests/fixtures/saves/island2.json",
     "until \"Button (trade)\" 30\nwait 6\ntap \"Button (trade)\"\nuntil TradePopup 3\nwait 1\n"
     "tap costumeTab\nwait 1\ntap sellTab\nwait 0.6\ntap bellCollar\nuntil TradeItemCountPopup 3\nwait "
     "0.5\ntap confirmButton\n"
     "wait 0.6\ntap confirmButton\nuntil TradeConfirmPopup 2\nwait 0.5\n",
     "tap confirmButton\nuntil nextButton 3\ntap nextButton\nwait 0.6\n"},
    {"CostumeBoxForGems", "--save tests/fixtures/saves/lucky_boxes.json",
     std::string(Shop) + "swipe-to \"luckyBoxItem (2)\"\nwait 0.5\ntap \"luckyBoxItem (2)\"\nuntil "
                         "ShopCostumeBoxPopup 3\nwait 1\n",
     "tap gachaButton\nuntil nextButton 5\ntap nextButton\nwait 1.5\ntap-if nextButton\nwait 1.5\n"
     "tap-if exitButton\nuntil-gone RewardPopup 5\n"},
    {"Package", "--save tests/fixtures/saves/island1.json",
     std::string(Shop) +
         "swipe-to siamese_package/button\ntap siamese_package/button\nuntil ShopSpecialPackagePopup 3\n"
         "tap buyButton\nuntil StoreSheet 3\nwait 1\n",
     "tap confirmButton\nuntil amountText 5\ntap nextButton\nwait 0.5\ntap nextButton\n"
     "until-gone RewardPopup 3\n"},
    {"SeasonPoints", Season, SeasonShelf, std::string("tap confirmButton\n") + ThroughTheRewards},
    {"SeasonLevelReward", Season,
     std::string(SeasonShelf) + "tap confirmButton\n" + ThroughTheRewards +
         "tap CloseButton\nuntil-gone SeasonEventInfoPopup 2\nwait 1\n",
     std::string("tap level1/freeRewardPhaseViewer/getRewardButton\n") + ThroughTheRewards},
    // A grade is written with the next save, here that of the game going to the background.
    {"GradeUp", "--save tests/fixtures/saves/island2.json", BobtailGradedUp,
     std::string(GradeUp) + "background 1\nwait 1\n"},
    // The grade's reward, with the grade itself that waited for a save.
    {"GradeReward", "--save tests/fixtures/saves/island2.json",
     std::string(BobtailGradedUp) + GradeUp + "tap gradeInfoButton\nuntil GradeInfoPopup 3\nwait 1\n",
     // The first grade's button, where the list begins.
     std::string("tap-at 409 348\n") + ThroughTheRewards},
    // A daily quest met by a gold buff watched for.
    {"DailyQuestReward", R"(--seed 4 --now "2031-03-04 23:50:00" --save tests/fixtures/saves/island2.json)",
     "until \"Button (quest)\" 30\nwait 6\ntap GoldBuffBtn\nuntil watchAdButton 2\ntap watchAdButton\n"
     "until goldBuffIcon 10\nwait 1\ntap \"Button (quest)\"\nuntil QuestPopup 2\nwait 1\n",
     std::string("tap getGoldBuff/rewardBtn\n") + ThroughTheRewards},
    {"MiniGameReward", R"(--now "2027-01-10 12:00:00" --save tests/fixtures/saves/minigame.json)",
     "wait 0.02\nuntil logoImage 3\nuntil-gone logoImage 6\nwait 8\ntap \"Button (miniGame)\"\n"
     "until MiniGameSelectPopup 3\ntap rewardTab\nuntil rewardView 2\nwait 1\n"
     "pull rewardScrollRect 0 -400 0.4\nwait 0.5\n",
     "tap MiniGame_churu_30/getRewardButton\nuntil RewardPopup 3\ntap RewardPopup\nuntil-gone RewardPopup "
     "3\n"},
    {"DrawBoardPaper", R"(--seed 2 --now "2027-06-10 12:00:00" --save tests/fixtures/saves/island2.json)",
     "until \"Button (quest)\" 30\nwait 12\nuntil \"Button (drawLots)\" 12\ntap \"Button (drawLots)\"\n"
     "until buttonUnlockCase 5\nwait 1\ntap buttonUnlockCase\nuntil-gone lockCase 3\n",
     "tap paper1\nuntil nextButton 5\nwait 1\ntap nextButton\nuntil-gone RewardPopup 4\n"},
    // The name board's upgrade pays its gems and keeps the points that friends earned.
    {"NameBoardUpgrade", "--server --save tests/fixtures/saves/profile.json --account ann",
     "wait 6\nfriend code ann\nfriend nickname Ann\nboard look\nuntil upgradeIconObject 5\ntap "
     "sngProfileObject\n"
     "until profileContributionList 10\nwait 1\n",
     "tap upgradeButton\nuntil RewardPopup 5\ntap-through nextButton 10\nuntil-gone RewardPopup 5\n"},
    // Gold goes on the price: the ledger holds it to a hundredth.
    {"FacilityUnlock", "--save tests/fixtures/saves/island1.json", "wait 6\ntap unlockMarker\nwait 1\n",
     "tap UpgradeButton\nwait 3\n"},
    {"CatInvite", "--save tests/fixtures/saves/island2.json",
     "until \"Button (cat)\" 30\nwait 6\ncat visit korat\ncat until korat lookaround\ngive shell_blue 30\n"
     "wait 1\ntap \"Button (cat)\"\nuntil cell:korat 2\nwait 0.5\ntap cell:korat\nuntil inviteButton 3\n"
     "wait 2\n",
     // Naming the new resident is a tap of its own.
     "tap inviteButton\nuntil nameInputField 60\nwait 1\n"},
    {"OfflineGoldDoubledForATicket", "--save tests/fixtures/saves/island2.json",
     "until \"Button (cat)\" 30\nwait 6\nbackground 1800\nuntil useTicketButton 10\nwait 1\n",
     "tap useTicketButton\nuntil RewardPopup 3\ndismiss notices\nwait 0.5\ntap nextButton\n"
     "until-gone RewardPopup 2\n"},
    // Two parts from the wardrobe to Mocha, which the next save takes, here the game's going to the
    // background.
    {"CostumeHandOver", "--save tests/fixtures/saves/island3.json",
     "until \"Button (cat)\" 30\nwait 6\ntap \"Button (cat)\"\nuntil CatsPopup 2\nwait 1\ntap cell:burmese\n"
     "until levelUpButton 3\nwait 2\ntap ChangePopupButton\nuntil CatCostumePopup 3\nwait 1\n"
     "tap Btn_present\nuntil CatCostumeTradePopup 3\nwait 1\ntap costume:bowTie\ntap costume:balloon\n"
     "tap OkButton\nuntil GiveCostumePopup 2\nwait 1\n",
     "tap confirmButton\nuntil-gone CatCostumeTradePopup 2\nwait 1\nbackground 1\nwait 1\n"},
    {"OfflineGoldDoubledForAnAd", "--save tests/fixtures/saves/island2.json",
     // The catalogue's events, read again on the way back, have set the day's boxes before the tap.
     "until \"Button (cat)\" 30\nwait 6\nbackground 1800\nuntil getDoubleRewardButton 10\nwait 8\n",
     // The gold is on the device with the reward's screen, before it is closed.
     "tap getDoubleRewardButton\nuntil RewardPopup 15\n"},
    // The second nickname costs gems, which are on the device before the name goes out.
    {"NicknameChange", "--server --save tests/fixtures/saves/profile.json --account ann",
     "wait 6\nfriend code ann\nfriend nickname Ann\nboard look\nwait 2\ntap sngProfileObject\n"
     "until SNGProfilePopup 10\nwait 1\ntap editNicknameButton\nuntil nameInputField 3\ntap nameInputField\n"
     "type \"Annie\"\n",
     "tap confirmButton\nwait 3\n"},
    // A visitor brought at once for a ticket.
    {"MarinaVisitorForATicket",
     R"(--seed 4 --now "2031-03-04 23:50:00" --save tests/fixtures/saves/island2.json)",
     "until \"Button (quest)\" 30\nwait 6\ntap marinaButton\nuntil marina0/unlocked/idle/actionBtn 3\n"
     "tap marina0/unlocked/idle/actionBtn\nuntil AdBtn 2\nwait 0.5\ntap AdBtn\nuntil confirmButton 2\n",
     "tap confirmButton\nwait 1\n"},
};

class DiesAtEveryWrite : public testing::TestWithParam<PayingTap> {
 protected:
  struct Run {
    std::vector<Json> saves;
    std::vector<int> writes;
    bool killed = false;
    std::string output;
  };

  // Plays the script on the device folder with the driver, as its own process.
  Run Play(const fs::path& device, const std::string& options, const std::string& script) {
    const fs::path file = folder / "script.play";
    std::ofstream(file) << script;
    const fs::path driver = Assets::root().parent_path() / "bin/playtest";
    const std::string command = Format("exec '{0}' --data-dir '{1}' {2} '{3}' 2>&1", driver.string(),
                                       device.string(), options, file.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("the driver does not start");
    Run run;
    std::string line;
    for (int byte = 0; (byte = fgetc(pipe)) != EOF;) {
      if (byte != '\n') {
        line += static_cast<char>(byte);
        continue;
      }
      if (line.starts_with("{")) {
        run.saves.push_back(Json::Parse(line));
      } else if (line.starts_with("device-writes\t")) {
        run.writes.push_back(std::stoi(line.substr(14)));
      } else {
        run.output += line + "\n";
      }
      line.clear();
    }
    const int status = pclose(pipe);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.output;
    return run;
  }

  // The options of the first start without its save, which the device now holds.
  static std::string WithoutSave(const std::string& options) {
    const size_t at = options.find("--save ");
    return at == std::string::npos ? options : options.substr(0, at);
  }

  // What a tap can pay or grant: the save without what the clock moves by itself, nor the mark that the cloud
  // has a copy. The facilities' income goes on by the second, so gold is held to the nearest hundredth of the
  // balance; a purchase of gold is more.
  static Json Ledger(const Json& save) {
    Json ledger = save;
    // The social side notes when it last logged that it is open, at a moment of its own.
    for (const char* key : {"saveDate", "playingTime", "lastOnlineDateTick", "golds", "saveExistOnServer",
                            "lastSendSNGOpenLogTick"})
      ledger.Remove(key);
    for (Json& facility : ledger.Find("facilityDatas")->items()) facility.Remove("remainGoldEarningTime");
    return ledger;
  }
  static bool SameGold(const Json& one, const Json& other) {
    const double a = one["golds"].AsDouble();
    const double b = other["golds"].AsDouble();
    return std::abs(a - b) <= std::max(std::abs(a), std::abs(b)) / 100;
  }
  static bool Same(const Json& one, const Json& other) {
    return Ledger(one) == Ledger(other) && SameGold(one, other);
  }
  // The top-level keys in which two saves differ, for the message.
  static std::string Differences(const Json& one, const Json& other) {
    std::string keys;
    const Json mine = Ledger(one);
    const Json theirs = Ledger(other);
    for (const auto& [key, value] : mine.members()) {
      if (const Json* counterpart = theirs.Find(key); !counterpart || *counterpart != value)
        keys += key + ": " + value.Dump().substr(0, 300) + " / " +
                (counterpart ? counterpart->Dump().substr(0, 300) : "none") + "\n";
    }
    for (const auto& [key, value] : theirs.members())
      if (!mine.Find(key)) keys += key + ": none / " + value.Dump().substr(0, 300) + "\n";
    if (!SameGold(one, other)) keys += "golds\n";
    return keys;
  }

  TempFolder folder;
};

TEST_P(DiesAtEveryWrite, EachRestartHoldsTheIslandWhollyBeforeOrWhollyAfterTheTap) {
  const PayingTap& tap = GetParam();
  const std::string marked = "print device-save\nprint device-writes\n";

  // Unkilled, to learn the island before and after, and how many writes the operation makes.
  const Run whole = Play(folder / "whole", tap.options, tap.reach + marked + tap.taps + "wait 2\n" + marked);
  ASSERT_EQ(whole.saves.size(), 2u) << whole.output;
  ASSERT_EQ(whole.writes.size(), 2u);
  ASSERT_FALSE(Same(whole.saves[0], whole.saves[1])) << "the tap paid and granted nothing";
  const int writes = whole.writes[1] - whole.writes[0];
  EXPECT_GE(writes, 1) << "nothing of the tap reached the device";

  for (int write = 1; write <= writes; ++write) {
    SCOPED_TRACE(Format("killed at write {0} of {1}", write, writes));
    const fs::path device = folder / Format("killed-{0}", write);
    const Run killed =
        Play(device, tap.options,
             tap.reach + "print device-save\n" + Format("die-at-write {0}\n", write) + tap.taps + "wait 2\n");
    ASSERT_TRUE(killed.killed) << killed.output;
    ASSERT_EQ(killed.saves.size(), 1u);
    const Run restart =
        Play(device, WithoutSave(tap.options), "until \"Button (cat)\" 30\nwait 3\nprint device-save\n");
    ASSERT_EQ(restart.saves.size(), 1u) << restart.output;
    const Json& restarted = restart.saves[0];
    const bool wholly = Same(restarted, killed.saves[0]) || Same(restarted, whole.saves[1]);
    EXPECT_TRUE(wholly) << "against before:\n"
                        << Differences(restarted, killed.saves[0]) << "against after:\n"
                        << Differences(restarted, whole.saves[1]);
  }
}

INSTANTIATE_TEST_SUITE_P(PayingTaps, DiesAtEveryWrite, testing::ValuesIn(PayingTaps),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pt
