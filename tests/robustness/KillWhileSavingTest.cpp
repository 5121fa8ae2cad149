// The game killed at random moments while it saves: each start finds the last flushed save or a newer one,
// whole, also when the game goes on while its saves are written. PLOVERTIDE_KILLS sets how many times (a
// short run by default).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <future>
#include <random>

#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

using Value = PreferenceStore::Value;

int Kills() {
  const char* given = std::getenv("PLOVERTIDE_KILLS");
  return given ? std::max(1, std::atoi(given)) : 25;
}

// About the size of a grown island's save, and different in every round.
std::string SaveOf(int round) {
  std::string save = *Files::ReadText("tests/fixtures/saves/island5.json");
  return save.replace(0, 0, std::to_string(round) + " ");
}

// The game's saves, each told of as it begins, negative, and once it has reached the disk. Saves made
// `apart` are not waited for: a few are on their way to the disk at any moment, and each is told of once it
// is there, in the order they were made.
[[noreturn]] void Save(const std::filesystem::path& file, int told, bool apart) {
  PreferenceStore store(file);
  const Value* last = store.Find("round");
  std::deque<std::pair<int, std::shared_future<bool>>> underWay;
  for (int round = last ? std::get<int>(*last) + 1 : 1;; ++round) {
    const int beginning = -round;
    if (write(told, &beginning, sizeof beginning) < 0) _exit(1);
    store.Set("round", round);
    store.Set("save", SaveOf(round));
    if (apart) {
      underWay.emplace_back(round, store.FlushLater());
    } else {
      std::promise<bool> flushed;
      flushed.set_value(store.Flush());
      underWay.emplace_back(round, flushed.get_future().share());
    }
    while (!underWay.empty() && (underWay.size() > 3 || underWay.front().second.wait_for(std::chrono::seconds(
                                                            0)) == std::future_status::ready)) {
      const int flushed = underWay.front().first;
      if (!underWay.front().second.get() || write(told, &flushed, sizeof flushed) < 0) _exit(1);
      underWay.pop_front();
    }
  }
}

void KillWhileSaving(bool apart) {
  TempFolder folder;
  const std::filesystem::path file = folder / "preferences.db";
  std::mt19937 random(7);
  int lastFlushed = 0;
  int insideSaving = 0;
  for (int kill = 0; kill < Kills(); ++kill) {
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t game = fork();
    if (game == 0) {
      close(flushed[0]);
      Save(file, flushed[1], apart);
    }
    close(flushed[1]);
    // Some saves go through first, then the kill lands anywhere in the next ones.
    int heard = 0;
    for (int saves = 0; saves < 3 && read(flushed[0], &heard, sizeof heard) > 0;) {
      if (heard > 0) {
        lastFlushed = heard;
        ++saves;
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
    ::kill(game, SIGKILL);
    while (read(flushed[0], &heard, sizeof heard) > 0) {
      if (heard > 0) lastFlushed = heard;
    }
    if (heard < 0) ++insideSaving;
    int status = 0;
    waitpid(game, &status, 0);
    close(flushed[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself before kill " << kill;

    const PreferenceStore store(file);
    const Value* round = store.Find("round");
    ASSERT_TRUE(round) << "kill " << kill << " lost the store";
    ASSERT_GE(std::get<int>(*round), lastFlushed) << "kill " << kill;
    ASSERT_TRUE(*store.Find("save") == Value(SaveOf(std::get<int>(*round)))) << "kill " << kill;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged-1"));
  // Kills that all fell between saves would prove nothing.
  EXPECT_GT(insideSaving, Kills() / 2);
  testing::Test::RecordProperty("killsInsideSaving", insideSaving);
}

TEST(KillWhileSaving, EachStartFindsTheLastFlushedSaveOrANewerOne) { KillWhileSaving(false); }

TEST(KillWhileSaving, SavesThatTheGameDoesNotWaitForAreKeptInOrder) { KillWhileSaving(true); }

}  // namespace
}  // namespace pt
