#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "online/OnlineGame.h"
#include "online/ads/AdManager.h"
#include "online/ads/TipPopup.h"
#include "online/consent/ConsentManager.h"
#include "platform/services/Device.h"
#include "platform/services/StandInAds.h"
#include "social/SNGManager.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using testing::ElementsAre;
using Showing = StandInAds::Showing;

class Ads : public OnlineGame {
 protected:
  // The fill flag has to be set before the load, because the load decides whether an ad is held.
  // The short wait lets that load finish, so a test's first request finds its result.
  void StartAndLoad(bool fills = true) {
    Start(SaveText(0, 1));
    StandInAds::Instance().fills = fills;
    AdManager::Instance()->CreateAndLoadAd();
    Wait(0.1);
  }

  // As a feature asks: behind the waiting popup, which it hides when it gets an answer.
  void Request() {
    // Both outcomes end here: a paid showing is noted as "reward", a failed one under its error
    // code. The order of entries in heard is therefore the order of the answers.
    const auto answer = [this](const std::string& how) {
      heard.push_back(how);
      popups->HideWaitingPopup();
    };
    popups->ShowWaitingPopup();
    AdManager::Instance()->ShowRewardedAd({this, [answer] { answer("reward"); }}, {this, answer});
    Wait(0.5);
  }

  std::vector<std::string> heard;
};

// The parameter is a language. Russian selects the second network and any other the first, so the
// override must be in place before the game starts.
class EitherNetwork : public Ads, public testing::WithParamInterface<const char*> {
  void SetUp() override {
    Settings::Override(Settings::Language, GetParam());
    for (const char* trace : {"event received", "RewardedAd is not ready yet", "Rewarded Ad is requested"})
      LogWatch::AllowError(trace);
  }
};

TEST_P(EitherNetwork, TheCardPaysOnlyWhenItRunsOut) {
  StartAndLoad();
  const int watched = PlayData::MyData().AdWatchedCount();
  Request();
  // Closing the card early gives no answer at all, yet the waiting popup must still be gone. Only
  // the second showing, left to run for 5 seconds, pays and raises the watched count by one.
  Tap("CloseButton");
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FALSE(popups->ExistPopup());

  Request();
  Wait(5);
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_FALSE(popups->ExistPopup());
  EXPECT_EQ(PlayData::MyData().AdWatchedCount(), watched + 1);
  EXPECT_THAT(Events("i_ad", AnalyticsSink::Attribution), ElementsAre(R"({"AD_WACHED_TODAY":"1"})"));
  EXPECT_EQ(StandInAds::Instance().requestedUnits.back(),
            AdManager::IsRussian() ? "second-rewarded" : "first-rewarded");
}

// The first showing fails and answers "ad_not_ready". The second request can only be paid if a
// replacement was loaded within the half second that Request waits.
TEST_P(EitherNetwork, AnAdThatFailsToShowAnswersAndIsReplaced) {
  StartAndLoad();
  for (const Showing showing : {Showing::Fail, Showing::Reward}) {
    StandInAds::Instance().showing = showing;
    Request();
  }
  EXPECT_THAT(heard, ElementsAre("ad_not_ready", "reward"));
}

// The second network's reload destroys the ad it holds; a request made before the next one arrives must not
// show the destroyed one.
TEST_F(Ads, ASecondNetworkReloadLetsGoOfItsAd) {
  Settings::Override(Settings::Language, "Russian");
  for (const char* trace : {"event received", "RewardedAd is not ready yet", "Rewarded Ad is requested"})
    LogWatch::AllowError(trace);
  LogWatch::ExpectError("not filled yet");
  StartAndLoad();
  StandInAds::Instance().showing = Showing::Reward;
  // No wait follows this reload, so the first request meets the gap between the old ad and the new
  // one and hears "ad_no_fill". The new ad arrives during that request's own half second, and the
  // second request is paid.
  AdManager::Instance()->CreateAndLoadAd();
  Request();
  Request();
  EXPECT_THAT(heard, ElementsAre("ad_no_fill", "reward"));
}

// Neither network tries a failed load again by itself, so without a new load the first request after the line
// comes back would find no ad.
TEST_P(EitherNetwork, ALoadThatFailedOfflineIsTriedAgainWhenTheLineIsBack) {
  LogWatch::AllowError("failed to load");
  Start(SaveText(0, 1));
  StandInAds::Instance().showing = Showing::Reward;
  Device::SetNetworkReachable(false);
  AdManager::Instance()->CreateAndLoadAd();
  Wait(0.5);
  Device::SetNetworkReachable(true);
  // Nothing asks for a load here. The game has to notice the restored line and load within this
  // time, or the first request would hear an error instead of "reward".
  Wait(1.5);
  Request();
  EXPECT_THAT(heard, ElementsAre("reward"));
}

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetwork, testing::Values("English", "Russian"));

// A phone's ad covers the whole game, so a screen that opens while the card plays waits behind it.
TEST_F(Ads, TheCardStaysInFrontOfAScreenThatOpensMeanwhile) {
  StartAndLoad();
  Request();
  const Ref<Popup> notice = popups->Alert("A notice", "It came while the ad played.");
  Wait(0.5);
  Tap("dismissButton");
  // The tap must not reach the notice while the card is in front. Once the card has run out the
  // same tap closes it, and the reference then reads as empty.
  EXPECT_TRUE(notice && !notice->isClosing());
  Wait(5);
  EXPECT_THAT(heard, ElementsAre("reward"));
  Tap("dismissButton");
  EXPECT_FALSE(notice);
}

// Four requests, traced: the held ad pays while its replacement fails to load; nothing is held,
// but asking starts a new load; that ad has expired, so it is dropped and replaced; the
// replacement pays. Holding on to a dead ad would turn the last answer into another
// "ad_not_ready".
TEST_F(Ads, ADeadAdIsNotHeldForEver) {
  LogWatch::ExpectError("failed to load");
  StartAndLoad();
  StandInAds& ads = StandInAds::Instance();
  ads.showing = Showing::Reward;
  ads.fills = false;
  Request();
  ads.fills = true;
  Request();
  ads.expired = true;
  Request();
  ads.expired = false;
  Request();
  EXPECT_THAT(heard, ElementsAre("reward", "ad_not_ready", "ad_not_ready", "reward"));
  EXPECT_THAT(Events("ad_success", AnalyticsSink::Metrics),
              ElementsAre(R"({"log":"s"})", R"({"log":"r_r_s"})"));
}

TEST_F(Ads, AfterEnoughNoFillsTheHouseAdPaysOnceAfterHalfAMinute) {
  StartAndLoad();
  // Three reported no-fills are enough to make the next request open the house ad.
  for (int count = 0; count < 3; ++count) AdManager::Instance()->TestAdNoFill();
  Request();
  Wait(28);
  // About 28.5 seconds in, neither the back key nor the close button may end the house ad. Three
  // seconds later, past the half minute, the same button closes it and pays.
  PressBack();
  Tap("adCloseButton");
  EXPECT_TRUE(heard.empty() && popups->IsHouseAdPopupOpen());
  Wait(3);
  Tap("adCloseButton");
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_FALSE(popups->ExistPopup());
  EXPECT_EQ(Events("house_ad_first").size(), 1U);
}

// While a friend's island is being visited the house ad does not open. The request must still be
// answered, or its caller would wait behind the waiting popup for good.
TEST_F(Ads, AHouseAdThatCannotOpenStillAnswers) {
  StartAndLoad();
  for (int count = 0; count < 3; ++count) AdManager::Instance()->TestAdNoFill();
  SNGManager::sngMode() = SaveData::DataType::FriendData;
  Request();
  EXPECT_THAT(heard, ElementsAre("ad_not_ready"));
}

// The two events use different units for one payment: the first reports 2500 micros as they are,
// the second divides by a million, giving 0.0025.
TEST_F(Ads, RevenueIsReportedAtOnce) {
  StartAndLoad();
  StandInAds::Instance().paidMicros = 2500;
  Request();
  EXPECT_THAT(Events("paid_ad_impression"),
              ElementsAre(testing::StartsWith(R"({"valuemicros":2500,"value":2500,)")));
  EXPECT_THAT(Events("Ad_Revenue_01"),
              ElementsAre(R"({"valuemicros":0.0025,"value":0.0025,"currency":"USD"})"));
}

TEST_F(Ads, TheTicketDialogOffersTheAdOnlyBesideATicket) {
  Start(SaveText(0, 1));
  const auto open = [this](int tickets) {
    PlayData::AdTicketData()->value = tickets;
    popups->OpenAdConfirmPopup("Skip?", "", {this, [this] { heard.push_back("ticket"); }},
                               {this, [this] { heard.push_back("ad"); }});
    Wait(0.5);
  };
  open(2);
  Tap("watchAdButton");
  // Without a ticket the ad button is missing, while the confirm button still runs the ticket
  // callback and leaves it to the caller what happens then.
  open(0);
  EXPECT_FALSE(Shows("watchAdButton"));
  Tap("confirmButton");
  EXPECT_THAT(heard, ElementsAre("ad", "ticket"));
}

TEST_F(Ads, TipsWrapAround) {
  Start();
  GameData::Instance().houseAdIds = {"ad_tip_01", "ad_tip_02"};
  popups->OpenTipPopup();
  Wait(0.5);
  // With two tips, two steps in one direction pass an end of the list whichever tip comes first,
  // so both directions wrap. Each step must change the text.
  for (const char* button : {"prevButton", "prevButton", "nextButton", "nextButton"}) {
    const std::string before = TextOf("TipPopup(Clone)", "messageText");
    Tap(button);
    EXPECT_NE(TextOf("TipPopup(Clone)", "messageText"), before);
  }
}

TEST_F(Ads, ConsentIsAskedOnceAndBlocksNothing) {
  LogWatch::ExpectError("CanRequestAds is false");
  Settings::Override("consent", "required");
  StartAndLoad();
  ConsentManager::CheckAndShowGoogleCMP();
  Wait(0.5);
  Tap("dismissButton");
  // The second check shows no popup but still has to report completion, which is why the log line
  // is counted twice.
  ConsentManager::CheckAndShowGoogleCMP();
  Wait(0.5);
  EXPECT_FALSE(popups->ExistPopup());
  EXPECT_EQ(LogWatch::Count("consent process complete"), 2);
}

}  // namespace
}  // namespace pt
