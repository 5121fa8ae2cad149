#include "platform/storage/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace pt {
namespace {

// A large commit leaves its pages in the journal and hands out the work that takes them into the file, once
// until that work has run; what it wrote is whole before and after.
TEST(Database, ALongJournalIsTakenInApartFromTheCommit) {
  TempFolder folder;
  const std::filesystem::path file = folder / "apart.db";
  Database database(file);
  database.Run("CREATE TABLE rows (content BLOB)");
  database.Run("PRAGMA wal_checkpoint(TRUNCATE)");
  std::vector<std::function<void()>> handedOut;
  database.CheckpointApart(8, [&](std::function<void()> work) { handedOut.push_back(std::move(work)); });
  const auto fileBytes = [&] { return std::filesystem::file_size(file); };
  const uintmax_t before = fileBytes();

  database.Run("INSERT INTO rows VALUES (?)", {Bytes(200'000, 7)});
  database.Run("INSERT INTO rows VALUES (?)", {Bytes(200'000, 8)});
  ASSERT_EQ(handedOut.size(), 1) << "nothing more while the first is waiting";
  EXPECT_EQ(fileBytes(), before) << "the commits left the file alone";
  EXPECT_EQ(Database(file).Run("SELECT SUM(LENGTH(content)) FROM rows").at(0).Integer(0), 400'000);

  handedOut.front()();
  EXPECT_GT(fileBytes(), before + 400'000);
  database.Run("INSERT INTO rows VALUES (?)", {Bytes(200'000, 9)});
  EXPECT_EQ(handedOut.size(), 2) << "handed out again once it ran";
  EXPECT_EQ(Database(file).Run("SELECT SUM(LENGTH(content)) FROM rows").at(0).Integer(0), 600'000);
}

}  // namespace
}  // namespace pt
