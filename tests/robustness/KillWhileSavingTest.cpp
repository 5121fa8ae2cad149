// The game killed at random moments while it saves: each start finds the last flushed save or a newer one,
// whole. PLOVERTIDE_KILLS sets how many times (a short run by default).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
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

TEST(KillWhileSaving, EachStartFindsTheLastFlushedSaveOrANewerOne) {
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
      PreferenceStore store(file);
      const Value* last = store.Find("round");
      // Each round is told of as it begins, negative, and once it has reached the disk.
      for (int round = last ? std::get<int>(*last) + 1 : 1;; ++round) {
        const int beginning = -round;
        if (write(flushed[1], &beginning, sizeof beginning) < 0) _exit(1);
        store.Set("round", round);
        store.Set("save", SaveOf(round));
        if (!store.Flush() || write(flushed[1], &round, sizeof round) < 0) _exit(1);
      }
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
  RecordProperty("killsInsideSaving", insideSaving);
}

}  // namespace
}  // namespace pt
