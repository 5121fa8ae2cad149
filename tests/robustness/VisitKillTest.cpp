// A game killed, as a phone's system kills it, at random moments of a trip to a friend's island, of the visit
// and of the trip home, against a backend server on each store: the next start is on the own island, and both
// the device's save and the cloud's copy are the own island as it was, apart from the gold that it earned
// meanwhile and the records of the visit.

#include <random>
#include <set>
#include <thread>

#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "robustness/PlayersOnServer.h"

namespace pt {
namespace {

// Kills per store: each costs two starts of the game.
constexpr int Moments = 20;
constexpr auto PauseBetweenMoments = std::chrono::milliseconds(1000);

// What a start, a stay or a trip changes in the own save whether or not anything goes wrong: the time played
// and last seen, the gold earned and the facilities' progress towards their next coin, and the day's visit
// records, which reach the device as the visit goes.
const std::set<std::string> Changing{
    "playingTime",           "lastOnlineDate",       "lastOnlineDateTick", "golds",    "todayVisitDate",
    "todayGoVisitCheckDate", "todayGoVisitList",     "todayComeVisitList", "sngQuest", "sngGuide",
    "sngNonQuestlastDate",   "sngNonQuestDailyInfos"};
constexpr char FacilityProgress[] = "remainGoldEarningTime";

class VisitKill : public PlayersOnServer {
 protected:
  // Each member of the save that differs from the one before, by name, apart from what is allowed to change.
  static std::vector<std::string> Differences(const Json& before, const Json& after) {
    std::vector<std::string> found;
    for (const auto& [key, value] : before.members()) {
      if (Changing.contains(key)) continue;
      const Json* now = after.Find(key);
      if (!now) {
        found.push_back(key + " is gone");
      } else if (key == "facilityDatas") {
        if (!SameFacilities(value, *now)) found.push_back(key);
      } else if (value.Dump() != now->Dump()) {
        found.push_back(key + ": " + value.Dump().substr(0, 120) + " became " + now->Dump().substr(0, 120));
      }
    }
    for (const auto& [key, value] : after.members())
      if (!before.Find(key)) found.push_back(key + " is new");
    return found;
  }
  static bool SameFacilities(const Json& before, const Json& after) {
    if (!before.isArray() || !after.isArray() || before.items().size() != after.items().size()) return false;
    for (size_t i = 0; i < before.items().size(); ++i) {
      Json::Members one = before.items()[i].members(), other = after.items()[i].members();
      std::erase_if(one, [](const auto& member) { return member.first == FacilityProgress; });
      std::erase_if(other, [](const auto& member) { return member.first == FacilityProgress; });
      if (Json(one).Dump() != Json(other).Dump()) return false;
    }
    return true;
  }
};

TEST_P(VisitKill, TheOwnIslandOnTheDeviceAndInTheCloudOutlivesAKillAnywhereOnATrip) {
  // Bob's island is another than Ann's, so that any of it in Ann's save shows.
  const Played bob =
      Play("bob", "wait 6\nfriend code bob\nfriend nickname Bob\n", "tests/fixtures/saves/island3.json");
  ASSERT_EQ(bob.codes.size(), 1u) << bob.output;
  PutCloudSave(bob.codes[0][2], *Files::ReadText("tests/fixtures/saves/island3.json"));
  const std::string code = bob.codes[0][1];

  const Played ann = Play(
      "ann", "wait 6\nfriend code ann\nfriend nickname Ann\n" + std::string(AtHome) + "print device-save\n",
      "tests/fixtures/saves/island2.json");
  ASSERT_EQ(ann.codes.size(), 1u) << ann.output;
  ASSERT_EQ(ann.saves.size(), 1u) << ann.output;
  const std::string uid = ann.codes[0][2];
  const Json own = ann.saves[0];
  PutCloudSave(uid, own.Dump());

  // The same moments every run, so that a failure can be played again.
  std::mt19937 dice(GetParam() == "SQLite" ? 37 : 38);
  // A start signs in again before it can look the friend up.
  const std::string visit = std::string(AtHome) + "wait 4\nvisit " + code + "\n";
  const std::string there = visit + "until ownerCard 20\n";
  for (int moment = 0; moment < Moments; ++moment) {
    // The driver plays faster than the clock on the wall: a start's requests come in a few hundredths of a
    // second, and two starts a moment would soon spend what the server lets one player ask for. A phone
    // starts no faster than this.
    std::this_thread::sleep_for(PauseBetweenMoments);
    const double seconds = std::uniform_real_distribution<double>(0, 3)(dice);
    std::string script;
    switch (moment % 3) {
      case 0:  // on the way out
        script = visit + Format("wait {0}\n", seconds);
        break;
      case 1:  // on the friend's island
        script = there + Format("wait {0}\n", seconds * 2);
        break;
      default:  // on the way home
        script = there + "wait 2\nvisit home\n" + Format("wait {0}\n", seconds);
    }
    const std::string where = Format("moment {0}: {1}", moment, script);
    SCOPED_TRACE(where);
    Play("ann", script + "freeze\n");

    const Played after = Play("ann", std::string(AtHome) + "print device-save\n");
    ASSERT_EQ(after.saves.size(), 1u) << where << after.output;
    for (const std::string& difference : Differences(own, after.saves[0]))
      ADD_FAILURE() << where << "the device's save: " << difference;
    for (const std::string& difference : Differences(own, CloudSave(uid)))
      ADD_FAILURE() << where << "the cloud's save: " << difference;
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, VisitKill, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt
