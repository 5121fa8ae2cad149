/*
 * Tests that preferences survive reopening, a killed process, a full disk and damaged files. Most
 * tests write through one PreferenceStore and then open another on the same path, which shows what
 * reached the disk and not what the first holds in memory. A full disk is imitated with a file
 * size limit, and damage is made by changing the database or its file directly. Values are large
 * where a partly written one has to be noticeable.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <bit>
#include <csignal>
#include <functional>
#include <optional>

#include "platform/base/Format.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

using Value = PreferenceStore::Value;

class Store : public testing::Test {
 protected:
  // Must stay above file, whose initializer uses it.
  TempFolder folder;
  std::filesystem::path file = folder / "preferences.db";
};

TEST_F(Store, KeepsEveryKindOfValueExactly) {
  // The fourth value is five bytes: three for the Korean syllable in UTF-8, a zero byte and 0xFF,
  // which is not valid UTF-8. The explicit length keeps what follows the zero. The text "12" must
  // not come back as a number.
  const std::vector<Value> values = {-7, 0.1F, std::string(), std::string("냥\0\xFF", 5), std::string("12")};
  {
    PreferenceStore store(file);
    for (size_t i = 0; i < values.size(); ++i) store.Set(std::to_string(i), values[i]);
    store.Set("gone", 1);
    store.Flush();
    // Deleted after the last explicit flush, so it is the closing of the store that has to write
    // it.
    store.Delete("gone");
  }
  const PreferenceStore store(file);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(*store.Find(std::to_string(i)), values[i]);
  EXPECT_FALSE(store.Find("gone"));
}

TEST_F(Store, SurvivesBeingKilledInTheMiddleOfWriting) {
  // The letter follows from the round, such as 'b' for rounds 1 and 27, so a save can be checked
  // against the round stored with it.
  const auto saveOf = [](int round) { return std::string(100'000, static_cast<char>('a' + round % 26)); };
  int flushed[2];
  ASSERT_EQ(pipe(flushed), 0);
  // Forked before any store is opened, so no database connection is shared between the two
  // processes.
  const pid_t game = fork();
  if (game == 0) {
    PreferenceStore store(file);
    for (int round = 1;; ++round) {
      store.Set("round", round);
      store.Set("save", saveOf(round));
      // A round is reported only after its flush succeeded, so each number the parent reads is a
      // promise the file must keep.
      if (!store.Flush() || write(flushed[1], &round, sizeof round) < 0) _exit(1);
    }
  }
  // Without this the parent would itself hold the pipe open, and the read loop would never see its
  // end.
  close(flushed[1]);
  int lastFlushed = 0;
  while (read(flushed[0], &lastFlushed, sizeof lastFlushed) > 0) {
    // Rounds already in the pipe are still read after the kill, so lastFlushed can end above 50.
    if (lastFlushed == 50) kill(game, SIGKILL);
  }
  waitpid(game, nullptr, 0);
  close(flushed[0]);

  const PreferenceStore store(file);
  ASSERT_GE(lastFlushed, 50);
  const int round = std::get<int>(*store.Find("round"));
  // The file may be ahead of the last report, when the kill fell between a flush and its message.
  // The save must match whichever round is found.
  EXPECT_GE(round, lastFlushed);
  EXPECT_TRUE(*store.Find("save") == Value(saveOf(round)));
}

// Flushes that the game does not wait for reach the disk in the order they were made, each whole; a flush
// that is waited for, or the store's closing, waits for those before it; and one that fails is written again
// by the next.
TEST_F(Store, FlushesNotWaitedForKeepTheirOrderAndAreWaitedForAtTheEnd) {
  const auto saveOf = [](char letter) { return std::string(300'000, letter); };
  std::vector<std::shared_future<bool>> flushes;
  {
    PreferenceStore store(file);
    for (char letter = 'a'; letter <= 'e'; ++letter) {
      store.Set("save", saveOf(letter));
      // Each flush also brings a key of its own, so a lost one shows as a missing letter although
      // later saves replace "save".
      store.Set(std::string(1, letter), letter);
      flushes.push_back(store.FlushLater());
    }
    EXPECT_TRUE(store.Flush());
    for (const auto& flush : flushes) EXPECT_TRUE(flush.get());
    {
      // Opened while the first store is still open, so it sees what is on disk before closing
      // could write anything.
      const PreferenceStore read(file);
      EXPECT_TRUE(*read.Find("save") == Value(saveOf('e')));
      for (char letter = 'a'; letter <= 'e'; ++letter) EXPECT_TRUE(read.Find(std::string(1, letter)));
    }

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone; the hard limit stays, so the old value can be put back. The
    // 300,000-byte save cannot fit under 64,000.
    const rlimit full{64'000, limit.rlim_max};
    // The signal's default action would end the process; when it is ignored, the write fails with
    // an error that the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    LogWatch::ExpectError("could not be written");
    store.Set("save", saveOf('f'));
    setrlimit(RLIMIT_FSIZE, &full);
    // Waits with get while the limit is in force, since the write could otherwise happen after the
    // limit is lifted and succeed.
    const bool failed = !store.FlushLater().get();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(*PreferenceStore(file).Find("save") == Value(saveOf('e')));
    // Nothing has changed since, and yet the failed save is written.
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(*PreferenceStore(file).Find("save") == Value(saveOf('f')));

    store.Set("save", saveOf('g'));
    static_cast<void>(store.FlushLater());
    store.Set("save", saveOf('h'));
    // Neither result is waited for, so closing the store has to finish both, with 'h' last.
    static_cast<void>(store.FlushLater());
  }
  EXPECT_TRUE(*PreferenceStore(file).Find("save") == Value(saveOf('h')));
}

TEST_F(Store, ReportsAFullDiskAndKeepsTheOldValue) {
  PreferenceStore store(file);
  store.Set("save", "old");
  ASSERT_TRUE(store.Flush());

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{64'000, limit.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  LogWatch::ExpectError("could not be written");
  store.Set("save", std::string(500'000, 'n'));
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = store.Flush();
  // Lifted before any expectation, because the limit holds for each file the process writes.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(*PreferenceStore(file).Find("save"), Value("old"));
  // Nothing was set since the failure, so success here means that the unsaved value was still
  // remembered as pending.
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(*PreferenceStore(file).Find("save") == *store.Find("save"));
}

// Damage inside a value leaves the file whole, so each value is kept with a digest of its bytes: this game's,
// or that of an older game, which still reads the file and may write a value again.
TEST_F(Store, NoticesDamageInsideAValueWhicheverGameWroteIt) {
  LogWatch::ExpectError("set aside");
  const std::string first(50'000, 's'), second(40'000, 't');
  // The digest that an older game keeps: FNV-1a over the value's kind, then its bytes.
  const auto olderDigest = [](const std::string& text) {
    uint64_t digest = 14695981039346656037ULL;
    const int64_t kind = 2;
    // The kind goes in as eight bytes in the machine's own order, ahead of the text.
    std::string bytes(reinterpret_cast<const char*>(&kind), sizeof kind);
    // The bytes are unsigned because a negative char would be widened with ones and alter the
    // upper bits of the digest.
    for (const unsigned char byte : bytes + text) digest = (digest ^ byte) * 1099511628211ULL;
    // The database's integers are signed, so the same 64 bits are kept under another type.
    return std::bit_cast<int64_t>(digest);
  };
  struct Case {
    const char* what;
    // What happens to the file after this game wrote `first`.
    std::function<void(Database&)> change;
    // Empty when the value has to be refused and the file set aside.
    std::optional<std::string> reads;
  };
  for (const Case& c : std::vector<Case>{
           {"untouched", [](Database&) {}, first},
           {"a byte damaged",
            [&](Database& database) {
              std::string damaged = first;
              damaged[20'000] = 'x';
              // Goes around the store, so the digests still describe the value before the damage.
              database.Run("UPDATE preferences SET value = ? WHERE key = 'save'", {ToBytes(damaged)});
            },
            std::nullopt},
           {"written again by an older game",
            [&](Database& database) {
              database.Run("UPDATE preferences SET value = ? WHERE key = 'save'", {ToBytes(second)});
              // Renews the older digest only, leaving this game's own checksum out of date, and
              // the value must still be accepted.
              database.Run("REPLACE INTO digests VALUES ('save', ?)", {olderDigest(second)});
            },
            second},
           {"written again by an older game, then damaged",
            [&](Database& database) {
              database.Run("UPDATE preferences SET value = ? WHERE key = 'save'", {ToBytes(second)});
              // The digest is that of the first text while the value is the second, so neither
              // kind of digest matches.
              database.Run("REPLACE INTO digests VALUES ('save', ?)", {olderDigest(first)});
            },
            std::nullopt},
       }) {
    SCOPED_TRACE(c.what);
    // Starts each case in an empty folder, without the files that the previous case set aside.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    {
      PreferenceStore store(file);
      store.Set("save", first);
      ASSERT_TRUE(store.Flush());
    }
    {
      // Opened only after the store has closed, and closed again before the next store reads the
      // file.
      Database database(file);
      c.change(database);
    }
    PreferenceStore store(file);
    const Value* read = store.Find("save");
    EXPECT_EQ(read ? std::optional(std::get<std::string>(*read)) : std::nullopt, c.reads);
    // A path is reported exactly when the value was refused.
    EXPECT_EQ(store.TakeSetAsideFile().empty(), c.reads.has_value());
  }
  // An older game's file, whose values carry its digests only, reads as it is, and this game writes it on.
  {
    PreferenceStore store(file);
    store.Set("save", first);
    ASSERT_TRUE(store.Flush());
  }
  {
    Database database(file);
    // With this game's checksums gone, the older digest is all that vouches for the value.
    database.Run("DELETE FROM checksums");
    database.Run("REPLACE INTO digests VALUES ('save', ?)", {olderDigest(first)});
  }
  {
    PreferenceStore store(file);
    EXPECT_TRUE(*store.Find("save") == Value(first));
    store.Set("save", second);
  }
  EXPECT_TRUE(*PreferenceStore(file).Find("save") == Value(second));
}

TEST_F(Store, SetsEachDamagedFileAside) {
  LogWatch::ExpectError("set aside");
  // The temporary store closes at the end of the statement, and this writes the value.
  PreferenceStore(file).Set("save", std::string(50'000, 's'));
  // The first damage is the real file cut off after 20,000 bytes, which still begins like a
  // database; the second is no database at all.
  const std::string damages[] = {Files::ReadText(file)->substr(0, 20'000), std::string(5000, 'x')};
  EXPECT_TRUE(PreferenceStore(file).TakeSetAsideFile().empty());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Files::WriteText(file, damages[i]));
    PreferenceStore store(file);
    EXPECT_FALSE(store.Find("save"));
    // The number rises to 2 for the second file, so the first one set aside is not replaced.
    EXPECT_EQ(store.TakeSetAsideFile(), Format("{0}.damaged-{1}", file.string(), i + 1));
    // The path is handed out once; asking again gives nothing.
    EXPECT_TRUE(store.TakeSetAsideFile().empty());
  }
  EXPECT_TRUE(Files::ReadText(folder / "preferences.db.damaged-1") == damages[0]);
  EXPECT_TRUE(Files::ReadText(folder / "preferences.db.damaged-2") == damages[1]);
}

}  // namespace
}  // namespace pt
