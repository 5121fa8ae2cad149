/*
 * Tests the game's own video advert, which is shown when the ad network has nothing to offer. The
 * list tests check language choice and parsing on their own; the others publish an advert, start a
 * game whose network never fills, and request an ad. From there they follow the clip from the
 * backend or the kept file through the locked skip button and the end card to the reward. A hook
 * on the backend counts file reads and can make them fail, and waits are chosen around the five
 * minutes that must pass between showings.
 */
#include "foundation/catalogue/GameData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/OnlineGame.h"
#include "online/ads/AdManager.h"
#include "online/ads/ui_ad_in_house.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "platform/services/StandInAds.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using testing::ElementsAre;

Packet_InHouseAd Ad(std::string id, std::string language) {
  Packet_InHouseAd ad;
  ad.id = std::move(id);
  ad.language = std::move(language);
  return ad;
}

// Flattens the choice to "id/language" texts, so a test sees both which adverts were picked and
// which variant of each, in order.
std::vector<std::string> Picks(const std::vector<Packet_InHouseAd>& list, SystemLanguage language) {
  std::vector<std::string> picks;
  for (const Packet_InHouseAd& ad : ui_ad_in_house::ForLanguage(list, language))
    picks.push_back(ad.id + "/" + ad.language);
  return picks;
}

// Korean finds a variant of A in its own language and drops the general one, while B has only the
// general one. For English the Korean variant does not fit, so A falls back to the general entry.
TEST(InHouseAdList, EachAdvertOffersItsOwnLanguageOverTheOneForAll) {
  const std::vector list = {Ad("A", ""), Ad("A", "korean"), Ad("B", "")};
  EXPECT_THAT(Picks(list, SystemLanguage::Korean), ElementsAre("A/korean", "B/"));
  EXPECT_THAT(Picks(list, SystemLanguage::English), ElementsAre("A/", "B/"));
  // The case never matters, and an advert in another language only is not offered.
  EXPECT_THAT(Picks({Ad("C", "ChineseTraditional"), Ad("D", "JAPANESE")}, SystemLanguage::Japanese),
              ElementsAre("D/JAPANESE"));
}

TEST(InHouseAdList, TextThatIsEmptyOrUnreadableGivesNoList) {
  EXPECT_FALSE(ui_ad_in_house::ParseList(""));
  EXPECT_FALSE(ui_ad_in_house::ParseList("[{\"id\": "));
  const auto list = ui_ad_in_house::ParseList(R"([{"id": "x", "lockTime": 12}])");
  ASSERT_TRUE(list && list->size() == 1);
  EXPECT_EQ(list->front().lockTime, 12);
  // A kept clip is found again by this name, so one address must give the same name each time and
  // two addresses must not share one.
  EXPECT_EQ(ui_ad_in_house::GetLocalFilePath("ads/a.mp4"), ui_ad_in_house::GetLocalFilePath("ads/a.mp4"));
  EXPECT_NE(ui_ad_in_house::GetLocalFilePath("ads/a.mp4"), ui_ad_in_house::GetLocalFilePath("ads/b.mp4"));
}

// The published advert, with a network that never fills, so every request after the first load falls back on
// it.
class InHouseAd : public OnlineGame {
 protected:
  // The list has to be published before the game starts. A test that needs another lock or an
  // empty list publishes over this one first.
  void SetUp() override {
    for (const char* line : {"failed to load", "not filled yet"}) LogWatch::AllowError(line);
    PublishLock(8);
  }

  void StartWithoutFill() {
    Start(SaveText(0, 1));
    GameData::LoadRemoteConfig({});
    // Set before the load, so the network never holds an ad and each request falls through to the
    // published advert.
    StandInAds::Instance().fills = false;
    AdManager::Instance()->CreateAndLoadAd();
    Wait(0.1);
  }

  void Request() {
    AdManager::Instance()->ShowRewardedAd(
        {this, [this] { heard.push_back("reward"); }},
        {this, [this](const std::string& error) { heard.push_back(error); }});
    Wait(0.5);
  }

  // The lock time is in seconds and decides how long the skip button stays shut. Publishing again
  // replaces the whole list.
  static void PublishLock(int lockTime) {
    Publish("inHouseAd", Json::Parse(R"([{"id": "pebblemere", "adVideoURL": "ads/pebblemere.mp4",
        "appIconURL": "ads/pebblemere_icon.png", "aosStoreURL": "https://plovertide.example/store/android/pebblemere",
        "lockTime": )" + std::to_string(lockTime) +
                                     "}]"));
  }

  static std::string SkipText() { return TextOf("code_btn_skip_ad", "code_text_skip_time"); }
  static float LockFill() {
    return SceneObject::FindInScene("code_img_circle")->GetComponent<Image>()->fillAmount();
  }

  int FileReads() const { return fileReads; }
  // Replaces the backend's hook but leaves the count as it is, so reads add up within a test.
  // Requests other than file reads go through normally even when reads are made to fail.
  void CountFileReads(bool fail = false) {
    Backend::SetMishaps([this, fail](const backend::Request& request) {
      if (request.operation != backend::Operation::GetFile) return Backend::Mishap{};
      ++fileReads;
      return Backend::Mishap{fail ? BackendStatus::Unavailable : BackendStatus::Ok};
    });
  }

  std::vector<std::string> heard;
  int fileReads = 0;
};

TEST_F(InHouseAd, ItPlaysLocksItsSkipAndPaysOnceWhenClosed) {
  CountFileReads();
  StartWithoutFill();
  Request();
  ASSERT_TRUE(Shows("code_obj_video_player"));
  EXPECT_FALSE(Shows("code_obj_loading"));
  // Half a second of the 8-second lock has passed, and the remaining 7.5 seconds show as 7.
  // Tapping now must not bring the end card.
  EXPECT_EQ(SkipText(), "7");
  Tap("code_btn_skip_ad");
  EXPECT_FALSE(Shows("code_obj_end_ad"));

  Wait(8);
  EXPECT_EQ(SkipText(), "SKIP");
  EXPECT_FLOAT_EQ(LockFill(), 1);
  Tap("code_btn_skip_ad");
  ASSERT_TRUE(Shows("code_obj_end_ad"));
  Tap("code_btn_ok");
  EXPECT_THAT(Device::OpenedLinks(), ElementsAre("https://plovertide.example/store/android/pebblemere"));
  // Opening the store link pays nothing by itself. The reward comes only when the end card is
  // closed, and only once.
  EXPECT_TRUE(heard.empty());

  Tap("code_btn_close");
  Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_FALSE(Shows("code_obj_video_player"));
  EXPECT_EQ(Preferences::GetInt(PrefsKeys::AD_WACHED_TOTAL), 1);
  EXPECT_EQ(Events("inHouseAd_show").size(), 1U);
  EXPECT_EQ(Events("inHouseAd_click").size(), 1U);
  // The clip and the icon.
  EXPECT_EQ(FileReads(), 2);
}

TEST_F(InHouseAd, TheEndOfTheClipAlsoBringsTheEndCardAndTheBackgroundPausesIt) {
  StartWithoutFill();
  Request();
  Wait(5);
  runtime->SetPaused(true);
  // Time in the background must not count. The clip has played 10.5 seconds when the end card is
  // first looked for and 16.5 when it is expected; with these 20 seconds added, the first check
  // would fail.
  Wait(20);
  runtime->SetPaused(false);
  Wait(5);
  EXPECT_FALSE(Shows("code_obj_end_ad"));
  Wait(6);
  EXPECT_TRUE(Shows("code_obj_end_ad"));
  // The end card came without a tap on the skip button, which is hidden once the card is up.
  EXPECT_FALSE(Shows("code_btn_skip_ad"));
}

TEST_F(InHouseAd, TheNextShowingFiveMinutesLaterPlaysTheKeptClip) {
  StartWithoutFill();
  Request();
  Wait(9);
  Tap("code_btn_skip_ad");
  Tap("code_btn_close");

  // Too soon: the request finds nothing at all.
  Wait(200);
  Request();
  EXPECT_THAT(heard, ElementsAre("reward", "ad_no_fill"));
  EXPECT_EQ(Events("inHouseAd_fail_time").size(), 1U);

  // Gets past five minutes since the first showing, though the refused request was under two
  // minutes ago. A refusal that started the wait afresh would make the next request fail too.
  Wait(101);
  // Every file read fails from here on, so the clip can only come from the copy kept by the first
  // showing. The missing icon must not stop it.
  CountFileReads(true);
  Request();
  EXPECT_TRUE(Shows("code_obj_video_player"));
  Wait(9);
  Tap("code_btn_skip_ad");
  Tap("code_btn_close");
  Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("reward", "ad_no_fill", "reward"));
  EXPECT_EQ(FileReads(), 1);  // the icon alone
}

TEST_F(InHouseAd, AClipThatCannotBeFetchedEndsTheRequestAsOneWithoutAnAd) {
  CountFileReads(true);
  StartWithoutFill();
  Request();
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("ad_no_fill"));
  EXPECT_FALSE(Shows("code_obj_video_player"));
  // A failed fetch must leave no file behind, since the next showing would take it for a kept
  // clip.
  EXPECT_FALSE(Files::Exists(DataFolder::CachePath(ui_ad_in_house::GetLocalFilePath("ads/pebblemere.mp4"))));
}

TEST_F(InHouseAd, AKeptClipThatDoesNotPlayIsFetchedAgainNextTime) {
  StartWithoutFill();
  const auto kept = DataFolder::CachePath(ui_ad_in_house::GetLocalFilePath("ads/pebblemere.mp4"));
  // Put there before the first request, so the broken file is taken for a kept clip and no fetch
  // replaces it.
  ASSERT_TRUE(Files::Write(kept, ToBytes("half a clip")));
  Request();
  EXPECT_THAT(heard, ElementsAre("ad_no_fill"));
  // Deleting the file is what lets the later request fetch the clip afresh; otherwise the same
  // broken copy would fail each time.
  EXPECT_FALSE(Files::Exists(kept));

  Wait(301);
  Request();
  EXPECT_TRUE(Shows("code_obj_video_player"));
  EXPECT_TRUE(Files::Exists(kept));
}

TEST_F(InHouseAd, WithoutALockTheClipMaySkipAtOnceAndItsRingIsFull) {
  // A lock of 0 leaves no span to measure progress against, so the full ring and the open skip
  // button must be there from the start.
  PublishLock(0);
  StartWithoutFill();
  Request();
  EXPECT_EQ(SkipText(), "SKIP");
  EXPECT_FLOAT_EQ(LockFill(), 1);
  Tap("code_btn_skip_ad");
  EXPECT_TRUE(Shows("code_obj_end_ad"));
}

// Both requests answer "ad_no_fill", so only the events tell them apart: the first fails on the
// empty list, the second, 100 seconds later, on the time that has not yet passed.
TEST_F(InHouseAd, AnEmptyListStillStartsTheFiveMinutes) {
  Publish("inHouseAd", Json::Parse("[]"));
  StartWithoutFill();
  Request();
  Wait(100);
  Request();
  EXPECT_THAT(heard, ElementsAre("ad_no_fill", "ad_no_fill"));
  EXPECT_EQ(Events("inHouseAd_fail").size(), 1U);
  EXPECT_EQ(Events("inHouseAd_fail_time").size(), 1U);
}

}  // namespace
}  // namespace pt
