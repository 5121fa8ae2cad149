#pragma once

// The file behind Preferences. Values are kept in memory and reach the disk together at a flush, which either
// happens whole or not at all. The file is written by a thread of the store's own, which alone holds its
// connection: flushes reach it in the order they were made, and one that the caller does not wait for ends
// before any made after it.

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace pt {

class Database;
class StoreWriter;

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // A damaged file is set aside under another name and the store starts empty. A file that cannot be opened
  // for any other reason throws, because starting empty would then pass for a new player; so does a damaged
  // one where no new file can begin, and it is left where it was.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();

  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  // A failure is logged as an error. The file keeps the old values and the next flush tries again. True once
  // every change so far, also those of earlier flushes that were not waited for, is on the disk.
  bool Flush();
  // The same without waiting: the changes so far go to the writer, and the future tells whether they, and
  // all before them, reached the disk. The values read as changed meanwhile.
  std::shared_future<bool> FlushLater();
  // Flushes leave the journal's pages to `run`, which the writer calls: see Database::CheckpointApart.
  void CheckpointApart(int pages, std::function<void(std::function<void()>)> run);
  // The processor time that the writer has spent since the process began, in every store, in milliseconds.
  static double WrittenMilliseconds();

  // For the tests that kill the game in the middle of a save: the Nth write from now ends the process, as a
  // phone's system ends it, with its rows written and not yet committed (on the writer). 0 disarms it.
  static void DieAtWrite(int writesFromNow);
  // The flushes that have written something since the process began, in every store.
  static int Writes();

  // The first of the store's files, the file itself and its journal, that is there and can't be written;
  // empty when there is none.
  static std::filesystem::path ReadOnlyFileOf(const std::filesystem::path& file);
  std::filesystem::path ReadOnlyFile() const { return ReadOnlyFileOf(storeFile); }

  // Where a damaged file was set aside when this store opened, handed out once; empty when it was whole.
  std::filesystem::path TakeSetAsideFile();
  const std::filesystem::path& SetAsideFile() const { return setAsideAs; }

 private:
  // On the writer.
  void Load(const std::filesystem::path& file, std::unique_ptr<Database>& database);
  // The journal's index, which is written through a mapping of it.
  std::filesystem::path IndexFile() const { return storeFile.string() + "-shm"; }

  std::filesystem::path storeFile;
  std::unique_ptr<StoreWriter> writer;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changedKeys;
  std::filesystem::path setAsideAs;
  // The last flush handed to the writer.
  std::shared_future<bool> lastFlush;
};

}  // namespace pt
