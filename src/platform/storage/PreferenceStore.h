#pragma once

// The file behind Preferences. Values are kept in memory and reach the disk together at a flush, which either
// happens whole or not at all.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace pt {

class Database;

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

  // A failure is logged as an error. The file keeps the old values and the next flush tries again.
  bool Flush();
  // Flushes leave the journal's pages to `run`: see Database::CheckpointApart.
  void CheckpointApart(int pages, std::function<void(std::function<void()>)> run);

  // For the tests that kill the game in the middle of a save: the Nth write from now ends the process, as a
  // phone's system ends it, with its rows written and not yet committed. 0 disarms it.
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
  void Load(const std::filesystem::path& file);
  // The journal's index, which is written through a mapping of it.
  std::filesystem::path IndexFile() const { return storeFile.string() + "-shm"; }

  std::filesystem::path storeFile;
  std::unique_ptr<Database> database;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changedKeys;
  std::filesystem::path setAsideAs;
};

}  // namespace pt
