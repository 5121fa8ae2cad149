/*
 * Checks that the game's time comes from the network and not from the device's clock. SecondsOff
 * measures the game's time against the true one, and Sync runs one synchronisation and tells how
 * it ended. The cases move the device clock, cut the network, pause the game or put a web server
 * in the place of the usual source.
 */
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "online/OnlineGame.h"
#include "support/LogWatch.h"
#include "support/WebServer.h"

namespace pt {
namespace {

class ServerTime : public OnlineGame {
 protected:
  static double SecondsOff() {
    return (NetworkManager::GetCurrentTime() - Clock::TrueUtcNow()).TotalSeconds();
  }

  // Both callbacks append to one string, so a callback that ran twice, or both running, would show
  // up as a longer text instead of passing unnoticed.
  std::string Sync() {
    std::string outcome;
    NetworkManager::Instance()->SyncAction({this, [&] { outcome += "synced"; }},
                                           {this, [&] { outcome += "failed"; }});
    Wait(0.5);
    return outcome;
  }
};

TEST_F(ServerTime, IgnoresTheDeviceClock) {
  Clock::SetDeviceOffset(TimeSpan::FromDays(3));
  Start(SaveText(0, 1));
  EXPECT_NEAR(SecondsOff(), 0, 0.1);

  Device::SetNetworkReachable(false);
  Clock::SetDeviceOffset(TimeSpan::FromDays(9));
  // An hour passes offline while the device clock jumps from three days ahead to nine. The game
  // must count that hour without reading the device's date.
  runtime->PassTime(3600);
  EXPECT_EQ(Sync(), "failed");
  EXPECT_TRUE(Shows("AlertPopup(Clone)"));
  EXPECT_FALSE(NetworkTimeSynchronizer::Synced());
  EXPECT_NEAR(SecondsOff(), 0, 0.1);
}

TEST_F(ServerTime, AReadingFromBeforeTheBackgroundIsNotBelieved) {
  Start(SaveText(0, 1));
  // Both requests are still under way when the game is paused, so an answer to them would be eight
  // hours old on return.
  NetworkTimeSynchronizer::Instance()->SyncOnlineTime();
  NetworkManager::Instance()->SyncActionSilently();
  runtime->SetPaused(true);
  runtime->PassTime(8 * 3600);
  runtime->SetPaused(false);
  EXPECT_FALSE(NetworkTimeSynchronizer::Synced());

  std::vector<double> heard;
  NetworkManager::onTimeRefreshed().Add(this, [&] { heard.push_back(SecondsOff()); });
  Wait(1);
  // Exactly one refresh is heard and it carries the right time, so the old reading is not
  // announced before the new one.
  EXPECT_THAT(heard, testing::ElementsAre(testing::DoubleNear(0, 0.1)));
}

TEST_F(ServerTime, TheTutorialNeedsNoNetwork) {
  Device::SetNetworkReachable(false);
  Start();
  EXPECT_EQ(Sync(), "synced");
}

TEST_F(ServerTime, ComesFromAWebServerWhenOneIsSet) {
  const WebServer dated(
      "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 0\r\n\r\n");
  const WebServer undated("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  Settings::Override("time_url", dated.address);
  Start(SaveText(0, 1));
  EXPECT_EQ(Sync(), "synced");
  EXPECT_EQ(NetworkManager::GetCurrentTime().ToString(), "1994-11-06 08:49:37");
  Settings::Override("time_url", undated.address);
  EXPECT_EQ(Sync(), "failed");

  LogWatch::ExpectError("Error while parsing date");
  // An unknown month is logged and read as January, but a text without a time of day gives no date
  // at all.
  EXPECT_EQ(NetworkManager::TryGetDate("Sun, 06 Xyz 1994 08:49:37")->Month(), 1);
  EXPECT_FALSE(NetworkManager::TryGetDate("Sun, 06 Nov 1994"));
}

}  // namespace
}  // namespace pt
