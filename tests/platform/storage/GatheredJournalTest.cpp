#include "platform/storage/GatheredJournal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/Database.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

// A commit of this round: many small rows, and now and then a large one, which the journal takes in more
// than one write of the system's.
void Commit(Database& database, int round) {
  database.Transaction([&] {
    for (int i = 0; i < 40; ++i)
      database.Run("INSERT INTO rows VALUES (?, ?)", {int64_t{round}, Bytes(300, 1)});
    if (round % 7 == 0) database.Run("INSERT INTO rows VALUES (?, ?)", {int64_t{round}, Bytes(300'000, 2)});
  });
}

int64_t BytesOfRound(int round) { return 40 * 300 + (round % 7 == 0 ? 300'000 : 0); }

// Gathering is sound only while every commit syncs its journal before others may read it.
TEST(GatheredJournal, RestsOnFilesThatSyncEveryCommit) {
  TempFolder folder;
  Database database(folder / "any.db");
  EXPECT_EQ(database.Run("PRAGMA synchronous").at(0).Integer(0), 2)
      << "a file must commit with synchronous=FULL";
  EXPECT_EQ(database.Run("PRAGMA journal_mode").at(0).Text(0), "wal");
}

// Gathering is for the whole process, so it is tried in one of its own, which another connection watches as
// it commits, then fills the disk, and which is then killed.
TEST(GatheredJournal, EveryCommitIsSeenAtOnceKeptWhenKilledAndAFullDiskFailsIt) {
  TempFolder folder;
  const std::filesystem::path file = folder / "many.db";
  Database(file).Run("CREATE TABLE rows (round BIGINT, content BLOB)");
  int acknowledged[2];
  ASSERT_EQ(pipe(acknowledged), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    GatherJournalWrites();
    Database writing(file);
    Database watching(file);
    for (int round = 1; round <= 60; ++round) {
      Commit(writing, round);
      // Seen whole by another connection the moment the commit returns, through checkpoints too.
      const auto rows =
          watching.Run("SELECT SUM(LENGTH(content)) FROM rows WHERE round = ?", {int64_t{round}});
      if (rows.at(0).Integer(0) != BytesOfRound(round)) _exit(2);
      if (round % 20 == 0) writing.Run("PRAGMA wal_checkpoint(PASSIVE)");
      if (write(acknowledged[1], &round, sizeof round) < 0) _exit(3);
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{1'000'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int failed = 0;
    try {
      writing.Transaction(
          [&] { writing.Run("INSERT INTO rows VALUES (?, ?)", {int64_t{0}, Bytes(3'000'000, 3)}); });
    } catch (const DatabaseError&) {
      failed = -1;
    }
    if (write(acknowledged[1], &failed, sizeof failed) < 0) _exit(3);
    pause();
  }
  close(acknowledged[1]);
  std::vector<int> heard;
  for (int round = 0; read(acknowledged[0], &round, sizeof round) == sizeof round;) {
    heard.push_back(round);
    if (round <= 0) kill(writer, SIGKILL);
  }
  close(acknowledged[0]);
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended with " << WEXITSTATUS(status);
  ASSERT_EQ(heard.size(), 61U);
  EXPECT_EQ(heard.back(), -1) << "a commit on a full disk was taken for done";

  Database reopened(file);
  reopened.CheckWhole();
  for (int round = 1; round <= 60; ++round) {
    const auto rows = reopened.Run("SELECT SUM(LENGTH(content)) FROM rows WHERE round = ?", {int64_t{round}});
    EXPECT_EQ(rows.at(0).Integer(0), BytesOfRound(round)) << "round " << round;
  }
  EXPECT_TRUE(reopened.Run("SELECT 1 FROM rows WHERE round = 0").empty());
}

}  // namespace
}  // namespace pt
