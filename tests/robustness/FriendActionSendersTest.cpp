// Three friends leave chat lines on one island, each from a device of its own, while the island's owner
// fetches them again and again, two fetches at once at times, and is killed once in the middle of it: in the
// end every line is in the owner's save exactly once, and none is left behind in the documents.

#include <map>
#include <thread>

#include "platform/base/Format.h"
#include "robustness/PlayersOnServer.h"

namespace pt {
namespace {

constexpr int LinesEach = 12;

using FriendActionSenders = PlayersOnServer;

TEST_P(FriendActionSenders, EachLineIsCreditedOnceWhateverTheFetchesMeet) {
  const Played first =
      Play("ann", "wait 6\nfriend code ann\nfriend nickname Ann\n", "tests/fixtures/saves/island2.json");
  ASSERT_EQ(first.codes.size(), 1u) << first.output;
  const std::string code = first.codes[0][1];

  // The plain form, the compact form, and both by turns.
  std::vector<std::string> sent;
  std::vector<std::thread> senders;
  for (int sender = 1; sender <= 3; ++sender) {
    const std::string name = Format("s{0}", sender);
    std::string script = "wait 6\nfriend code ann " + code + "\n";
    for (int line = 0; line < LinesEach; ++line) {
      const std::string text = Format("{0} line {1}", name, line);
      const bool compact = sender == 2 || (sender == 3 && line % 2 == 1);
      script +=
          Format("friend chat ann tabbycat \"{0}\" {1}\nwait 0.4\n", text, compact ? "compact" : "plain");
      sent.push_back(text);
    }
    senders.emplace_back([this, name, script] { Play(name, script, "tests/fixtures/saves/island1.json"); });
  }

  // As the poll and the screens fetch, now and then two at once.
  std::string fetches;
  for (int fetch = 0; fetch < 16; ++fetch)
    fetches += fetch % 3 == 0 ? "visit fetch\nvisit fetch\nwait 0.2\n" : "visit fetch\nwait 0.2\n";
  // Killed with a fetch under way.
  Play("ann", std::string(AtHome) + fetches + "visit fetch\nfreeze\n");
  Play("ann", std::string(AtHome) + fetches + fetches);
  for (std::thread& sender : senders) sender.join();
  const Played last =
      Play("ann", std::string(AtHome) + "visit settle\nvisit fetch\nvisit settle\nvisit tally\n");

  std::map<std::string, int> saved;
  for (const auto& line : last.lines) {
    if (line.size() < 3) continue;
    if (line[0] == "saved") ++saved[line[2]];
    if (line[0] == "waiting") ADD_FAILURE() << "left in the documents: " << line[2];
  }
  for (const std::string& text : sent) {
    EXPECT_EQ(saved[text], 1) << text << "\n" << last.output;
    saved.erase(text);
  }
  for (const auto& [text, count] : saved) ADD_FAILURE() << "never sent: " << text;
}

INSTANTIATE_TEST_SUITE_P(Stores, FriendActionSenders, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace pt
