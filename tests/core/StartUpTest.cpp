/*
 * Runs whole starts of the game and checks what they show, load, repair, save and report. Start
 * waits until the island can be played, while Launch returns earlier, for cases that look at the
 * loading scene or at popups that block play. Options and changes to the save have to be set
 * before the start that reads them. Restart and Background then show what survives a new start or
 * a stay in the background.
 */
#include <algorithm>
#include <ranges>

#include "core/GameManager.h"
#include "core/boot/ManagerInitializer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveRecords.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ScreenCapture.h"
#include "playtest/Playtest.h"
#include "social/SNGManager.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "world/drops/GoldPayment.h"
#include "world/drops/WorldDrop.h"

namespace pt {
namespace {

using testing::HasSubstr;

class StartUp : public GameFixture {
 protected:
  // Parses the text stored on the device, so it shows what was really written and not the values
  // in memory.
  static std::shared_ptr<SaveData> DeviceSave() {
    return SaveData::LoadFromString(PlayData::GetRawJsonString());
  }
};

TEST_F(StartUp, GoesThroughTheLoadingSceneAndTheLogoToTheIsland) {
  Launch("island2");
  Play("wait 0.02\nexpect versionText \"Version 1\"\nuntil logoImage 2");
  EXPECT_FALSE(GameManager::Instance()->enableUIButtons);
  WaitUntilPlayable();
  EXPECT_FALSE(Sees("logoImage"));
  EXPECT_EQ(TextOf("gemText"), "650");
  EXPECT_TRUE(SceneObject::FindInScene("pebblemere02(Clone)"));
  EXPECT_FALSE(SceneObject::FindInScene("pebblemere03(Clone)"));
}

TEST_F(StartUp, AnOfflineStartOpensAfterThreeSecondsAndStillKeepsProgress) {
  options["--save"] = "tests/fixtures/saves/island1.json";
  Play("network off");
  // The game is created after the network is off, so it is offline from its first frame. It is
  // still loading at 2.5 seconds and has moved on to the island well before 12.5.
  driver().RequireGame();
  Wait(2.5);
  EXPECT_EQ(Scenes::current(), "loading");
  Wait(10);
  ASSERT_EQ(Scenes::current(), "main");
  EXPECT_FALSE(GameManager::Instance()->enableUIButtons);

  PlayData::SetGem(41);
  Background(5);
  EXPECT_EQ(DeviceSave()->Gems(), 41);
  PlayData::SetGem(42);
  // The gold is promised but not yet in the balance, and the gems change without a stay in the
  // background. Both must still be there after the restart.
  GoldPayment::Promise(1e12, "test");
  Play("network on");
  Restart();
  EXPECT_GT(PlayData::Golds().Value(), 1e12);
  EXPECT_EQ(PlayData::Gems().Value(), 42);
}

TEST_F(StartUp, TellsTheAuditLogWhichInstallationItIsButNoToken) {
  OnlineGame::Publish(GameData::RemoteConfigKeyLogFirebaseInfo, true);
  Start("island1");
  const std::string uid = AuthenticationManager::Instance()->UserId();
  std::vector<std::string> entries;
  const backend::Response log =
      backend::Service(EmbeddedBackend::Options())
          .HandleForOperator({backend::Operation::ReadTree, {"log", "log", "2025-06", uid}});
  for (const auto& entry : log.body["value"].members()) entries.push_back(entry.second["p0"].AsString());
  // Contains compares whole entries, so the two token lines below must end right after their
  // label: an entry with a token in it would not match.
  EXPECT_THAT(entries, testing::Contains("Installations-Id: " + Device::InstallationId()));
  EXPECT_THAT(entries, testing::Contains("Installations-token: "));
  EXPECT_THAT(entries, testing::Contains("Messaging-token: "));
}

TEST_F(StartUp, ASaveThatCannotBeLoadedLeavesOnlyAWorkingBugReport) {
  LogWatch::ExpectError("SaveLoadError:");
  const TempFolder files;
  ASSERT_TRUE(Files::WriteText(files / "torn.json", "{\"golds\": "));
  // The device and the cloud get the same torn text, so neither copy can stand in for the other.
  options["--save"] = options["--cloud-save"] = files / "torn.json";
  Launch();
  Wait(8);
  // A long absence must not bring in data or start the offline payment: the confirm button still
  // leads to the mail.
  Background(600);
  ASSERT_FALSE(PlayData::HasData());
  Tap("confirmButton");
  ASSERT_EQ(Device::OpenedLinks().size(), 1u);
  EXPECT_THAT(Device::OpenedLinks()[0],
              testing::AllOf(testing::StartsWith("mailto:"), HasSubstr("App%20version")));
}

TEST_F(StartUp, RepairsBrokenSearchesButLeavesIdleSlotsAlone) {
  LogWatch::ExpectError("!!!FixResourceSearchData_");
  Start("island2", [](SaveData& save) {
    save.ResourceSearchData().clear();
    // Slot 0 is idle and slot 1 is searching, and neither has a resource. That is normal for an
    // idle slot, but a running search needs one, so slot 1 alone is given wood.
    for (const SearchPhase phase : {SearchPhase::Idle, SearchPhase::OnGoing}) {
      const auto slot =
          save.ResourceSearchData().emplace_back(std::make_shared<DecoResourceSearchSlotData>());
      slot->Open();
      slot->phase = phase;
    }
    // The same cat in all places of one search is a second fault. The repair must put different
    // cats there, which is why place 1 ends up with bobTail.
    for (const auto& cat : save.ResourceSearchData()[1]->searchCatDatas) cat->SetCatKey("ashort");
  });
  const auto& slots = PlayData::MyData().ResourceSearchData();
  EXPECT_EQ(slots[0]->resource, DecoResource::none);
  EXPECT_EQ(slots[0]->searchCatDatas[1]->catKey, "");
  EXPECT_EQ(slots[1]->resource, DecoResource::wood);
  EXPECT_EQ(slots[1]->searchCatDatas[1]->catKey, "bobTail");
}

TEST_F(StartUp, AGiftLeftLyingIsPaidOnceAsThePlayerLeavesAndShownOnReturn) {
  Start("island2");
  // Find hands out a copy of its own: it is held here for as long as it is read.
  const std::shared_ptr<RewardBoxData> reward = RewardBoxData::Find("visitCatRewardNormal");
  ASSERT_TRUE(reward);
  ASSERT_GT(reward->churu, 0);
  // The expected amount is worked out before the gift is spawned, so a payment at any later point
  // is measured against the untouched balance.
  const int churu = PlayData::ChuruData()->value + reward->churu;
  const Ref<WorldDrop> gift = Templates::Instantiate<WorldDrop>("WorldDrop");
  gift->Spawn(reward);
  Background(60);
  // The reference turns false once the object is gone, so the gift cannot be picked up after it
  // was paid.
  EXPECT_FALSE(gift);
  EXPECT_EQ(PlayData::ChuruData()->value, churu);
  Play("until OfflineGiftPopup 3");
  Restart();
  EXPECT_EQ(PlayData::ChuruData()->value, churu);
  EXPECT_FALSE(Sees("OfflineGiftPopup"));
}

// A cat and a decoration that this catalogue does not know, as a later game's may be, are kept, and the log
// warns of each once, however often the island loads.
TEST_F(StartUp, RowsThatTheCatalogueDoesNotKnowAreKeptAndWarnedOfOnce) {
  Start("island2", [](SaveData& save) {
    // The row is copied before its key changes. Pushing the same pointer again would rename the
    // resident cat as well.
    auto cat = std::make_shared<CatData>(*save.ResidentCatDatas().front());
    cat->key = "ghostCat";
    save.ResidentCatDatas().push_back(cat);
    auto lamp = std::make_shared<InstalledDecoData>(*save.DecoData().installedDecos.front());
    lamp->name = "[nowhere]ghostLamp";
    save.DecoData().installedDecos.push_back(lamp);
    // A part worn and one in the wardrobe.
    save.ResidentCatDatas().front()->costumes.push_back("ghostVeil");
    save.ResidentCatDatas().front()->equippedCostumes.push_back("ghostVeil");
    save.CostumeItems().push_back(std::make_shared<InvenItemData>(InvenItemData{"ghostVeil", 1}));
  });
  Restart();
  EXPECT_TRUE(PlayData::MyData().FindCat("ghostCat"));
  EXPECT_TRUE(std::ranges::any_of(PlayData::MyData().DecoData().installedDecos,
                                  [](const auto& deco) { return deco->name == "[nowhere]ghostLamp"; }));
  // Two starts have loaded these rows by now, so a count of one shows that the second load stayed
  // silent.
  EXPECT_EQ(LogWatch::Count("ghostCat"), 1);
  EXPECT_EQ(LogWatch::Count("ghostLamp"), 1);
  EXPECT_EQ(PlayData::MyData().ResidentCatDatas().front()->equippedCostumes.back(), "ghostVeil");
  EXPECT_EQ(LogWatch::Count("ghostVeil"), 1);
}

TEST_F(StartUp, AForcedUpdateCannotBeDismissed) {
  Launch("island1");
  OnlineGame::Publish(GameData::RemoteConfigKeyForceUpdateGameVersionNew, "9.0.0");
  // The back key opens the link but leaves the popup standing: the last step allows no time for a
  // new one to appear.
  Play("until AlertPopup 8\nback\nwait 2\nuntil AlertPopup 0");
  EXPECT_EQ(Device::OpenedLinks().size(), 1u);
  EXPECT_FALSE(GameManager::Instance()->enableUIButtons);
}

TEST_F(StartUp, AnOptionalUpdateIsOfferedAtTheStartAndOnEveryFifthReturn) {
  Launch("island1");
  OnlineGame::Publish(GameData::RemoteConfigKeyGameVersionNew, "9.0.0");
  Play("until ConfirmPopup 8\ntap cancelButton");
  WaitUntilPlayable();
  // The offer at the start does not count as a return. Returns 1 to 4 stay quiet and the fifth
  // asks again.
  for (int returns = 1; returns <= 5; ++returns) {
    Background(1);
    EXPECT_EQ(Sees("ConfirmPopup"), returns == 5);
  }
}

// The loading scene keeps no frame for backdrops, but every start goes back to keeping the island's, screens
// and all.
TEST_F(StartUp, TheIslandsFramesAreKeptForBackdropsWithTheirScreens) {
  options["--window"] = "";
  options["--draw-every"] = "1";
  // A kept frame passes if it exists, is not of one colour and differs from the world drawn
  // without screens. The index at % 4 picks the same channel of the first pixel, so a picture is
  // plain when all its pixels equal that one.
  const auto backdropShowsScreens = [] {
    const Picture frame = ScreenCapture::LastFrame(0.25f);
    const bool plain = std::ranges::all_of(std::views::iota(size_t{0}, frame.rgba.size()),
                                           [&](size_t at) { return frame.rgba[at] == frame.rgba[at % 4]; });
    return !Renderer::Instance().LastFrame(8, 8).rgba.empty() && !plain &&
           frame.rgba != ScreenCapture::World(0.25f).rgba;
  };
  Start("island2");
  EXPECT_TRUE(backdropShowsScreens());
  Restart();
  EXPECT_TRUE(backdropShowsScreens()) << "and in the next start's island";
}

TEST_F(StartUp, ANewDayResetsTheDailyCountersOnce) {
  options["--now"] = "2025-06-11 23:59:45";
  Start("island1");
  PlayData::MyData().SetMarinaAdWatchCount(3);
  Preferences::SetInt(PrefsKeys::AD_WACHED_TODAY, 3);
  // 15 seconds of the day are left. The start and these 6 seconds stay within them, and the next
  // 10 go past midnight.
  Wait(6);
  EXPECT_EQ(PlayData::MyData().MarinaAdWatchCount(), 3);
  Wait(10);
  EXPECT_EQ(PlayData::MyData().MarinaAdWatchCount(), 0);
  EXPECT_EQ(Preferences::GetInt(PrefsKeys::AD_WACHED_TODAY), 0);
}

TEST_F(StartUp, FollowsTheSocialSwitchAfterAReturn) {
  Start("island1");
  // Without this the checks at the end would also pass if the manager had never been created.
  ASSERT_TRUE(SNGManager::Instance());
  OnlineGame::Publish(GameData::RemoteConfigKeySngOn, false);
  Background(90);
  Wait(2);
  EXPECT_FALSE(SNGManager::Instance());
  EXPECT_FALSE(ManagerInitializer::Instance()->IsSNGManagerCreated());
}

TEST_F(StartUp, MovingOnPlaysTheArrivalAndThenGoesOnAsAnyOtherStay) {
  Start("island1_ready");
  Wait(20);
  GameManager::Instance()->TransferIsland();
  Wait(1.5);
  EXPECT_EQ(TextOf("messageText"), Locale::Get("enterIsland02_00"));
  EXPECT_FALSE(Sees("goldText"));
  EXPECT_FALSE(SceneObject::FindInScene("unlockMarker"));
  // Less than the cloud copy has would raise a conflict at the next start.
  EXPECT_GT(PlayData::TotalPlayingTime().TotalMilliseconds(), DeviceSave()->PlayingTime());
  // On the new island all facilities but the ship are already built.
  for (const auto& facility : PlayData::MyData().FacilityDatas())
    EXPECT_EQ(facility->level == 0, facility->key == "ship01");

  WaitUntilPlayable();
  Wait(2);
  EXPECT_TRUE(Sees("goldText"));
  Background(600);
  Play("until OfflineRewardPopup 2");
  Restart();
  EXPECT_EQ(GameManager::Instance()->island()->key, "pebblemere02");
  EXPECT_FALSE(PlayData::flags().isLocalSaveRestricted);
}

}  // namespace
}  // namespace pt
