/*
 * Follows what the game reports on two ways out: analytics events, as each sink hears them, and
 * the audit log in the database. The last test checks which database a remote setting selects.
 * Events are read from the fixture's record, log entries through the operator's view of the
 * backend.
 */
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "online/OnlineGame.h"
#include "online/database/DBManager.h"
#include "platform/base/Strings.h"

namespace pt {
namespace {

using testing::ElementsAre;
using Reporting = OnlineGame;

TEST_F(Reporting, OnlyTheMainSinkGetsTheUidAndTypedValues) {
  Start();
  AnalyticsManager::LogEvent("a.b/" + std::string(41, 'c'),
                             {{"small", 1}, {"big", int64_t{2}}, {"real", 0.5}});
  // The 45 characters given become 40: the dot and the slash turn into underscores, and 4 + 36
  // remain.
  const std::string name = "a_b_" + std::string(36, 'c');
  EXPECT_THAT(Events(name), ElementsAre(R"({"uid":")" + uid + R"(","small":"1","big":2,"real":0.5})"));
  EXPECT_THAT(Events(name, AnalyticsSink::Metrics), ElementsAre(R"({"small":"1","big":"2","real":"0.5"})"));
  EXPECT_THAT(Events(name, AnalyticsSink::Attribution), ElementsAre());
}

TEST_F(Reporting, NoEventIsLostWhileTheServicesStart) {
  // Start is left out, so that logging begins in the very first frames, with the analytics manager
  // alone.
  runtime.emplace();
  AnalyticsManager::CreateWithoutTemplate(nullptr);
  for (int frame = 0; frame < 6; ++frame) {
    runtime->Step();
    AnalyticsManager::LogEvent("early");
  }
  EXPECT_EQ(Events("early").size(), 6U);
  EXPECT_EQ(Events("pt_app_open").size(), 1U);
}

TEST_F(Reporting, TheAuditLogFollowsThePublishedLevel) {
  Start();
  for (const int published : {0, 1, 7, 3}) {
    // The levels are no rising scale: 0 lets none of the three through, 1 only GemRemove, 7
    // GemRemove and GemAdd, and 3 all three.
    DBManager::SetLogLevelFromRemote(published);
    for (const auto type : {DBLogEventType::GemRemove, DBLogEventType::GemAdd, DBLogEventType::ItemAdd})
      DBManager::LogEvent(type, published);
  }
  DBManager::SetLogLevelFromRemote(0);
  // An event with a free name is written even at level 0. Its key is cleaned, while the value p0
  // keeps the raw text.
  DBManager::LogEvent("a.b/c\n", 1.5);
  Wait(0.1);

  std::vector<std::string> keys;
  const Json log = Operate(backend::Operation::ReadTree, {"log", "log", "2025-06", uid})["value"];
  for (const auto& entry : log.members()) keys.push_back(Strings::Substring(entry.first, 20));
  EXPECT_THAT(keys, ElementsAre("B-GemRemove-1", "C-GemRemove-7", "D-GemAdd-7", "E-GemRemove-3", "F-GemAdd-3",
                                "G-ItemAdd-3", "H-a_b_c_"));
  EXPECT_EQ(log.members().back().second.Dump(), R"({"p0":"a.b/c\n","p1":1.5})");
}

TEST_F(Reporting, AListedTesterOfThisVersionReadsTheDevelopmentDatabase) {
  Start();
  int loads = 0;
  const auto instanceWith = [&](const std::string& version) {
    Publish("dev_uid", "somebody," + uid);
    Publish("dev_db_version", version);
    // Both calls go out with no wait between them; over the two versions, four calls give two
    // callbacks.
    for (int call = 0; call < 2; ++call) GameData::LoadRemoteConfig({this, [&] { ++loads; }});
    Wait(0.1);
    return DBManager::Instance()->DB().path().front();
  };
  EXPECT_EQ(instanceWith("0.9.0"), "main");
  EXPECT_EQ(instanceWith(Device::AppVersion()), "dev");
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace pt
