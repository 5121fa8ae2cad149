// Each thing that a visitor does on a friend's island, killed in the middle of each write that it makes: the
// visitor's next start holds the own save as it was before the action or as it was after it, with the
// action's own record and reward or with neither.

#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "robustness/PlayersOnServer.h"

namespace pt {
namespace {

struct VisitAction {
  const char* name;
  std::string taps;  // On the friend's island, to the action's end.
};

const VisitAction VisitActions[] = {
    {"Heart", "visit cat burmese\ntap burmese\nuntil giveHeartButton 5\ntap giveHeartButton\nwait 2\n"},
    {"Help", "visit help\ntap helpButton\nwait 2\n"},
    {"Meal", "visit meal\ntap giveMealUI\nwait 3\n"},
    {"Hairball", "visit hairball\nwait 2\n"},
    {"Request", "visit request GiveHeartToIslandCat\nuntil giveHeartButton 5\ntap giveHeartButton\nwait 2\n"},
};

// What a start changes in the own save whatever happened before it: the time played and last seen, and the
// gold earned meanwhile.
Json Ledger(Json save) {
  for (const char* key : {"saveDate", "playingTime", "lastOnlineDate", "lastOnlineDateTick", "golds",
                          "saveExistOnServer", "lastSendSNGOpenLogTick"})
    save.Remove(key);
  for (Json& facility : save.Find("facilityDatas")->items()) facility.Remove("remainGoldEarningTime");
  return save;
}

// The top-level keys in which two saves differ, for the message.
std::string Differences(const Json& one, const Json& other) {
  std::string keys;
  const Json mine = Ledger(one), theirs = Ledger(other);
  for (const auto& [key, value] : mine.members()) {
    const Json* counterpart = theirs.Find(key);
    if (!counterpart || *counterpart != value)
      keys += key + ": " + value.Dump().substr(0, 200) + " / " +
              (counterpart ? counterpart->Dump().substr(0, 200) : "none") + "\n";
  }
  return keys;
}

class VisitActionKill : public PlayersOnServer {};

TEST_P(VisitActionKill, EachActionIsKeptWhollyOrNotAtAll) {
  constexpr char Bob[] = "tests/fixtures/saves/island3.json";
  constexpr char Ann[] = "tests/fixtures/saves/island2.json";
  const Played bob = Play("bob", "wait 6\nfriend code bob\nfriend nickname Bob\n", Bob);
  ASSERT_EQ(bob.codes.size(), 1u) << bob.output;
  PutCloudSave(bob.codes[0][2], *Files::ReadText(Bob));
  const std::string bobUid = bob.codes[0][2];
  const Played ann = Play("ann", "wait 6\nfriend code ann\nfriend nickname Ann\n", Ann);
  ASSERT_EQ(ann.codes.size(), 1u) << ann.output;
  // A start signs in again before it can look the friend up.
  const std::string there = std::string(AtHome) + "wait 4\nvisit " + bob.codes[0][1] +
                            "\nuntil ownerCard 20\ntap-through messageText 20\nwait 1\n";
  const std::string marked = "print device-save\nprint device-writes\n";
  // Each play begins afresh: Ann's island as the fixture has it, and nothing from her on Bob's.
  const auto clearBob = [&] {
    for (const char* collection : {"friendAction", "friendActionOpt"})
      Operator().HandleForOperator({backend::Operation::DeleteDocument, {collection, bobUid}});
  };

  for (const VisitAction& action : VisitActions) {
    SCOPED_TRACE(action.name);
    clearBob();
    const Played whole = Play("ann", there + marked + action.taps + "wait 2\n" + marked, Ann);
    ASSERT_EQ(whole.saves.size(), 2u) << whole.output;
    ASSERT_NE(Ledger(whole.saves[0]), Ledger(whole.saves[1])) << "the action recorded nothing";
    std::vector<int> writes;
    for (const auto& line : whole.lines)
      if (line.size() == 2 && line[0] == "device-writes") writes.push_back(std::stoi(line[1]));
    ASSERT_EQ(writes.size(), 2u) << whole.output;
    // The action's record and reward are on the device in the step that sends it, not once the visitor is
    // home.
    EXPECT_GE(writes[1] - writes[0], 1) << "nothing of the action reached the device";
    for (int write = 1; write <= writes[1] - writes[0]; ++write) {
      SCOPED_TRACE(Format("killed at write {0} of {1}", write, writes[1] - writes[0]));
      clearBob();
      const Played killed =
          Play("ann",
               there + "print device-save\n" + Format("die-at-write {0}\n", write) + action.taps + "freeze\n",
               Ann);
      ASSERT_EQ(killed.saves.size(), 1u) << killed.output;
      const Played restart = Play("ann", std::string(AtHome) + "wait 3\nprint device-save\n");
      ASSERT_EQ(restart.saves.size(), 1u) << restart.output;
      const Json& restarted = restart.saves[0];
      EXPECT_TRUE(Ledger(restarted) == Ledger(killed.saves[0]) || Ledger(restarted) == Ledger(whole.saves[1]))
          << "against before:\n"
          << Differences(restarted, killed.saves[0]) << "against after:\n"
          << Differences(restarted, whole.saves[1]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, VisitActionKill, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt
