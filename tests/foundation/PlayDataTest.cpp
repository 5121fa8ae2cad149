/*
 * Drives PlayData through its static calls and compares three things: the state in memory, the
 * text written to the device, and the flags that hold writes back. LoadWith sets up a start from a
 * chosen device text and cloud text, and DeviceSave parses what was last written. Saves that are
 * broken, mended, too new or too old each take their own path through Load. The remaining tests
 * cover spending, rewards, visits, the daily turn and side files, many of them from a new game
 * with 400 gold.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/preferences/PrefsHelper.h"
#include "foundation/utility/Cipher.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Json.h"
#include "platform/scene/Templates.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "social/SNGManager.h"
#include "support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

class PlayDataTest : public SmallCatalogueTest {
 protected:
  // Starts the game again with these texts on the device and in the cloud.
  void LoadWith(const std::string& device, const std::string& cloud) {
    // Load takes no arguments, so both texts have to be in place before it runs, and the restart
    // has to come first so that it starts from fresh state.
    Restart();
    Preferences::SetString(PlayData::SaveFileName, device);
    AuthenticationManager::CreateWithoutTemplate(nullptr);
    AuthenticationManager::Instance()->loadedData = cloud;
    PlayData::Load();
  }

  // Parses the written text into a separate object, so a change that is only in memory does not
  // show here, and a result kept from earlier does not follow later changes.
  static std::shared_ptr<SaveData> DeviceSave() {
    return SaveData::LoadFromString(PlayData::GetRawJsonString());
  }
};

// A new game holds 400 gold, so 400.5 is too much while exactly 400 may be spent. NaN needs a
// check that does not rest on a plain comparison, since every ordering against NaN is false.
// Tickets and gems have no such guard and go below zero.
TEST_F(PlayDataTest, OnlyGoldSpendsAreRefused) {
  EXPECT_FALSE(PlayData::AddGold(-400.5));
  EXPECT_FALSE(PlayData::AddGold(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(PlayData::AddGold(-400));
  EXPECT_EQ(PlayData::Golds().Value(), 0);

  PlayData::AddAdTicket(-1);
  PlayData::AddGem(-3);
  // As written: only a start sets such a count right.
  const Json written = Json::Parse(PlayData::GetRawJsonString());
  EXPECT_EQ(written["gems"].AsInt(), -3);
  EXPECT_THAT(written["invenItems"].Dump(), testing::HasSubstr(R"({"key":"adTicket","value":-1,)"));
  // Spending one ticket also counts one advertisement as watched.
  EXPECT_EQ(DeviceSave()->AdWatchedCount(), 1);
}

TEST_F(PlayDataTest, ProgressSurvivesARestart) {
  runtime->RunFor(2);
  PlayData::AddGold(0.1);
  PlayData::AddChuru(4);
  PlayData::AutoSave();
  Restart();
  PlayData::Load();
  // Gold is compared exactly, so the text has to carry the double without loss; playing time has a
  // small tolerance.
  EXPECT_EQ(PlayData::Golds().Value(), 400.1);
  EXPECT_TRUE(PlayData::HaveChuru(4));
  EXPECT_NEAR(PlayData::TotalPlayingTime().TotalSeconds(), 2, 0.02);
}

TEST_F(PlayDataTest, AVisitKeepsEarningsInMemoryUntilHome) {
  VisitFriend(R"({"invenItems":[{"key":"caveS1","value":1}]})");
  EXPECT_TRUE(PlayData::HaveInvenItemForObjectShow("caveS1", 1));
  // False even for a count of 0, because the player's own list has no such entry. The call above
  // finds the friend's.
  EXPECT_FALSE(PlayData::HaveInvenItem("caveS1", 0));

  // The accessor hands out a reference, so the income is set in place. Fifty seconds at 2 gold
  // each make 100, which turns 400 into 500 once the player is home.
  SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus() = 2;
  RewardBoxData reward;
  reward.goldSecond = 50;
  PlayData::AddReward(reward, "test");
  // During a visit this leaves the device text as it was; the reward is held in memory until the
  // save after ComeHome.
  PlayData::SetSaveData();
  EXPECT_EQ(DeviceSave()->Golds(), 400);

  ComeHome();
  PlayData::SaveToDisk();
  EXPECT_EQ(DeviceSave()->Golds(), 500);
}

// With no cloud text a broken save leads to a new game, so AddGem ends at 1 and not 13. The broken
// text has to reach its own file before that write replaces it.
TEST_F(PlayDataTest, AnUnreadableSaveIsKeptAside) {
  LogWatch::ExpectError("LocalSaveLoadError:");
  LoadWith(R"({"gems":12)", "");
  const std::filesystem::path kept = DataFolder::Path("savedata.kept-1.json");
  EXPECT_EQ(PlayData::KeptSaveToTell().file, kept);
  EXPECT_FALSE(PlayData::KeptSaveToTell().mended);
  PlayData::AddGem(1);
  EXPECT_EQ(DeviceSave()->Gems(), 1);
  EXPECT_EQ(Files::ReadText(kept), R"({"gems":12)");
  // There was no cloud copy to offer, so none is written over.
  EXPECT_TRUE(PlayData::flags().isServerSaveRestricted);

  // The same text is kept once, as at a start after a start that ended before a save; another gets a file of
  // its own.
  for (const auto& [text, file] : {std::pair(R"({"gems":12)", kept),
                                   std::pair(R"({"gems":13)", DataFolder::Path("savedata.kept-2.json"))}) {
    Preferences::SetString(PlayData::SaveFileName, text);
    PlayData::Load();
    EXPECT_EQ(PlayData::KeptSaveToTell().file, file);
  }
  // Telling the player clears the notice, so it is not shown again.
  PlayData::KeptSaveTold();
  EXPECT_TRUE(PlayData::KeptSaveToTell().file.empty());

  LogWatch::ExpectError("ServerSaveLoadError:");
  // A broken cloud text does not harm a readable device save, which is played. If both are broken
  // no game is loaded at all, unlike the case with an empty cloud text.
  LoadWith(R"({"gems":12})", "broken");
  EXPECT_EQ(PlayData::Gems().Value(), 12);
  LoadWith("broken", "broken");
  EXPECT_FALSE(PlayData::HasMyData());
  EXPECT_FALSE(PlayData::flags().isDataLoadedSuccesful);
}

// The island is played with the one value set right, and written back so, once; the text as it was is kept.
TEST_F(PlayDataTest, AMendedSaveIsKeptAsItWasAndWrittenBackMended) {
  const std::string text = R"({"gems":12,"facilityDatas":[{"key":"cave","level":-5}]})";
  LoadWith(text, "");
  EXPECT_EQ(PlayData::Gems().Value(), 12);
  EXPECT_TRUE(PlayData::KeptSaveToTell().mended);
  EXPECT_EQ(Files::ReadText(PlayData::KeptSaveToTell().file), text);
  EXPECT_TRUE(DeviceSave()->Mends().empty());
  EXPECT_EQ(DeviceSave()->FacilityDatas().at(0)->level, 0);
  // Unlike a text that could not be read, a mended save may still go to the server, since
  // everything but the one value is the player's own progress.
  EXPECT_FALSE(PlayData::flags().isServerSaveRestricted);
}

// A later version's save is neither played nor written, wherever it is.
TEST_F(PlayDataTest, ASaveOfANewerGameIsNotTouched) {
  LogWatch::ExpectError("newer than this game");
  const std::string newer = R"({"version":23,"gems":40,"playingTime":9000})";
  // The second pair has a readable device save, yet it is not played either: a newer cloud copy
  // alone is enough to stop the load. In both cases the device text stays as it is, so there is
  // nothing to keep aside.
  for (const auto& [device, cloud] :
       {std::pair(newer, std::string()), std::pair(std::string(R"({"gems":1})"), newer)}) {
    LoadWith(device, cloud);
    EXPECT_FALSE(PlayData::HasMyData());
    EXPECT_TRUE(PlayData::flags().isSaveFromNewerGame);
    EXPECT_EQ(PlayData::GetRawJsonString(), device);
    EXPECT_FALSE(Files::Exists(DataFolder::Path("savedata.kept-1.json")));
  }
}

// The earliest versions begin anew on the way up, so their text is kept first.
TEST_F(PlayDataTest, ASaveThatStartsAnewIsKeptFirst) {
  const std::string text = R"({"version":0,"gems":3})";
  LoadWith(text, "");
  EXPECT_FALSE(PlayData::KeptSaveToTell().mended);
  EXPECT_EQ(Files::ReadText(PlayData::KeptSaveToTell().file), text);
  EXPECT_TRUE(PlayData::flags().isServerSaveRestricted);
}

// With equal playing times the device save wins and stays writable. The force flag makes the cloud
// copy win whatever its time, and is cleared in what is written, or the next start would take the
// cloud copy again. The playing time does not fall back: the cloud text has none, so the device's
// 3600000 is kept.
TEST_F(PlayDataTest, TheCloudCopyWinsOnlyWhenForced) {
  const std::string device = R"({"gems":1,"playingTime":3600000})";
  LoadWith(device, R"({"gems":2,"playingTime":3600000})");
  EXPECT_EQ(PlayData::Gems().Value(), 1);
  EXPECT_FALSE(PlayData::flags().isLocalSaveRestricted);

  LoadWith(device, R"({"gems":2,"forceDownloadCloudData":true})");
  EXPECT_EQ(DeviceSave()->Gems(), 2);
  EXPECT_FALSE(DeviceSave()->ForceDownloadCloudData());
  EXPECT_EQ(DeviceSave()->PlayingTime(), 3600000);
}

TEST_F(PlayDataTest, ALongerGameInTheCloudBlocksBothWrites) {
  // There is no scene here to show the choice in.
  LogWatch::ExpectError("get Instance failed");
  LogWatch::ExpectError("ServerSaveLoadError:");
  // One unit more of playing time in the cloud is enough to leave the choice open. AddGem tries to
  // write to the device and SaveToServer to the cloud; both are cancelled, which makes the two log
  // lines, and the device keeps 1 gem.
  LoadWith(R"({"gems":1,"playingTime":3600000})", R"({"gems":2,"playingTime":3600001})");
  PlayData::AddGem(10);
  PlayData::SaveToServer(SaveReason::autoSave);
  EXPECT_EQ(DeviceSave()->Gems(), 1);
  EXPECT_EQ(LogWatch::Count("Save Canceled"), 2);
}

TEST_F(PlayDataTest, ARewardGrantsEveryPart) {
  // A null reward is accepted and adds nothing, so the 5 gems below come from the gift alone.
  PlayData::AddReward(nullptr, "test");
  PlayData::AddReward(RewardBoxData::Find("gift"), "test");
  const auto saved = DeviceSave();
  EXPECT_EQ(saved->Gems(), 5);
  EXPECT_EQ(saved->FindInvenItem("bell")->value, 2);
  EXPECT_EQ(saved->DecoRecipes().back(), "[cherryBlossom]cushion");
  EXPECT_TRUE(PlayData::flags().GotNewItem);

  LogWatch::ExpectError("already unlocked");
  // A recipe the player already has is reported and not added twice, so the list equals the one
  // saved after the first gift.
  PlayData::AddReward(RewardBoxData::Find("gift"), "test");
  EXPECT_EQ(PlayData::MyData().DecoRecipes(), saved->DecoRecipes());
}

// All prices are checked before any is taken. Two pieces need 6 wood, which is there, and 4 cloth,
// which is not, so the wood stays at 6. One piece leaves 6 - 3 = 3 wood and 3 - 2 = 1 cloth. The
// seed price holds nothing up, though no seed was added here.
TEST_F(PlayDataTest, CraftingPaysAllOrNothing) {
  PlayData::AddInvenItem("wood", 6);
  PlayData::AddInvenItem("cloth", 3);
  const ResourcePrices prices = {{"wood", 3}, {"cloth", 2}, {"seed", 99}};
  EXPECT_FALSE(PlayData::PurchaseDecoResource(prices, 2));
  EXPECT_FALSE(PlayData::PurchaseDecoResource({{"wood", 1}, {"gem", 1}}, 1));
  EXPECT_EQ(PlayData::WoodData()->value, 6);

  EXPECT_TRUE(PlayData::PurchaseDecoResource(prices, 1));
  EXPECT_EQ(PlayData::WoodData()->value, 3);
  EXPECT_EQ(PlayData::ClothData()->value, 1);
}

TEST_F(PlayDataTest, LookupsFollowChangesMadeToTheList) {
  PlayData::AddInvenItem("start_package", 1);
  EXPECT_TRUE(PlayData::FindInvenItem("start_package")->isHidden);

  // The list is changed directly, with no call that tells PlayData. A lookup that trusted a
  // remembered position would return the wrong entry after the replacement or the swap, or read
  // past the end after the clear.
  auto& items = PlayData::MyData().InvenItems();
  items.back() = std::make_shared<InvenItemData>(InvenItemData{"ball", 3});
  EXPECT_FALSE(PlayData::FindInvenItem("start_package"));
  std::swap(items[0], items[1]);
  EXPECT_EQ(PlayData::FindInvenItem("churu")->key, "churu");
  items.clear();
  EXPECT_FALSE(PlayData::FindInvenItem("ball"));
}

TEST_F(PlayDataTest, TheDayTurnsOnceAndOnlyAtHome) {
  EXPECT_TRUE(PlayData::CheckAttendance());
  EXPECT_FALSE(PlayData::CheckAttendance());

  // It is 09:00 UTC, so midnight in Seoul is six hours away.
  Clock::SetZone("Asia/Seoul");
  // Seoul is nine hours ahead, so it is 18:00 there and six hours more reach midnight. The new day
  // is refused during the visit but not used up: it counts at the first check at home, with the
  // date stored in local time.
  VisitFriend();
  Clock::Advance(TimeSpan::FromHours(6));
  EXPECT_FALSE(PlayData::CheckAttendance());
  ComeHome();
  EXPECT_TRUE(PlayData::CheckAttendance());
  EXPECT_EQ(DeviceSave()->LastAttendDate(), "2025-06-12 00:00:00");
}

TEST_F(PlayDataTest, CooldownsAndTutorialSteps) {
  EXPECT_TRUE(PlayData::IsCooldownFinished("meal"));
  // The stored value is the tick at which the cooldown ends. Fifteen seconds into one of five, the
  // time left is 5 - 15 = -10, so callers must expect a negative span.
  PlayData::SetCooldown("meal", Clock::UtcNow().AddSeconds(5).Ticks());
  EXPECT_FALSE(PlayData::IsCooldownFinished("meal"));
  Clock::Advance(TimeSpan::FromSeconds(15));
  EXPECT_EQ(PlayData::LeftCooldown("meal").TotalSeconds(), -10);

  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  EXPECT_EQ(PlayData::MyData().TutorialProgress(), 1535);
  // The new value replaces the old one and is not merged into it, so progress can go back from
  // 1535 to 7.
  PlayData::SetTutorialComplete(TutorialProgress::FacilityBuild);
  EXPECT_EQ(PlayData::MyData().TutorialProgress(), 7);
  EXPECT_FALSE(PlayData::CanUpgradeFacility());
}

TEST_F(PlayDataTest, SideFilesAreHandedOutSafely) {
  PlayData::SaveGetGoldAtFriendIsland(12.5, 3);
  EXPECT_EQ(PlayData::LoadGetGoldAtFriendIsland().getGoldAtFriendIsland, 12.5);
  // Reading takes the amount away, so the same earnings cannot be granted twice.
  EXPECT_EQ(PlayData::LoadGetGoldAtFriendIsland().getGoldAtFriendIsland, 0);

  ASSERT_TRUE(Files::WriteText(DataFolder::Path("temp_3"), Cipher::Encrypt("private", "vorkle")));
  EXPECT_EQ(BytesToText(PlayData::LoadTempFile("temp_3")), "private");
  // The decrypted content must not show up in the log.
  EXPECT_EQ(LogWatch::Count("private"), 0);
}

}  // namespace

}  // namespace pt
