#include "platform/storage/PreferenceStore.h"

#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/storage/Database.h"

namespace pt {

namespace {

// The stored kind is the index of the value's type. A float is stored as its bits, so it comes back exactly.
enum Kind : int64_t { IntKind, FloatKind, TextKind };

// A text is bound where it lies in the store, since a save may be a megabyte.
Database::Value Encode(const PreferenceStore::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return int64_t{*number};
  if (const auto* number = std::get_if<float>(&value)) return int64_t{std::bit_cast<int>(*number)};
  const std::string& text = std::get<std::string>(value);
  return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

PreferenceStore::Value Decode(int64_t kind, const Database::Value& stored) {
  const auto* number = std::get_if<int64_t>(&stored);
  if (number && kind == IntKind) return static_cast<int>(*number);
  if (number && kind == FloatKind) return std::bit_cast<float>(static_cast<int>(*number));
  if (const auto* text = std::get_if<std::string>(&stored); text && kind == TextKind) return *text;
  if (const auto* bytes = std::get_if<Bytes>(&stored); bytes && kind == TextKind) return BytesToText(*bytes);
  throw DatabaseError("a value does not match its kind", true);
}

// The bytes of a stored value, whatever its kind.
std::span<const unsigned char> BytesOf(const Database::Value& stored) {
  if (const auto* number = std::get_if<int64_t>(&stored))
    return {reinterpret_cast<const unsigned char*>(number), sizeof *number};
  if (const auto* text = std::get_if<std::string>(&stored))
    return {reinterpret_cast<const unsigned char*>(text->data()), text->size()};
  if (const auto* bytes = std::get_if<Bytes>(&stored)) return {bytes->data(), bytes->size()};
  return std::get<ByteView>(stored);
}

// Damage inside a value, as bytes zeroed on the disk, leaves the file's structure whole, so each value is
// stored with a digest of its bytes: damage is no adversary. An older game wrote this one, FNV-1a, a byte at
// a time, and still reads and writes it.
int64_t DigestOf(int64_t kind, const Database::Value& stored) {
  uint64_t digest = 14695981039346656037ULL;
  const auto add = [&digest](std::span<const unsigned char> bytes) {
    for (const auto byte : bytes) digest = (digest ^ byte) * 1099511628211ULL;
  };
  add({reinterpret_cast<const unsigned char*>(&kind), sizeof kind});
  add(BytesOf(stored));
  return std::bit_cast<int64_t>(digest);
}

// This game's digest, which takes eight bytes at a time in four lanes, for a save of a megabyte is written
// often. It is kept in a table of its own, where an older game neither looks nor writes.
int64_t ChecksumOf(int64_t kind, const Database::Value& stored) {
  constexpr uint64_t Odd = 0x9E3779B97F4A7C15ULL;
  const auto mix = [](uint64_t lane, uint64_t word) {
    lane = (lane ^ word) * Odd;
    return lane ^ (lane >> 29);
  };
  const auto word = [](const unsigned char* at, size_t length) {
    uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) value |= uint64_t{at[i]} << (8 * i);
    return value;
  };
  const std::span<const unsigned char> bytes = BytesOf(stored);
  uint64_t lanes[4] = {static_cast<uint64_t>(kind), Odd, Odd * 3, Odd * 5};
  size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32) {
    for (size_t lane = 0; lane < 4; ++lane) {
      const unsigned char* from = bytes.data() + at + 8 * lane;
      uint64_t value;
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, from, sizeof value);
      } else {
        value = word(from, sizeof value);
      }
      lanes[lane] = mix(lanes[lane], value);
    }
  }
  for (size_t lane = 0; at < bytes.size(); at += 8, lane = (lane + 1) % 4)
    lanes[lane] = mix(lanes[lane], word(bytes.data() + at, std::min<size_t>(8, bytes.size() - at)));
  uint64_t checksum = bytes.size();
  for (const uint64_t lane : lanes) checksum = mix(checksum, lane);
  return std::bit_cast<int64_t>(checksum);
}

// A file of no bytes opens as a new store, which would pass for a new player. A journal that holds the
// changes is another matter.
bool IsEmptyFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = [&error](const std::filesystem::path& part) {
    const uintmax_t bytes = std::filesystem::file_size(part, error);
    return error ? uintmax_t{0} : bytes;
  };
  return std::filesystem::exists(file, error) && size(file) == 0 && !error &&
         size(file.string() + "-wal") == 0;
}

std::atomic<int> writesUntilDeath = 0;
std::atomic<int> writes = 0;
std::atomic<double> written = 0;

// There and can't be written.
bool IsReadOnly(const std::filesystem::path& file) {
  return access(file.c_str(), W_OK) != 0 && errno != ENOENT;
}

}  // namespace

// The thread that holds the store's connection, from the opening to the closing: it runs its work one piece
// at a time in the order given, and what it could not write it keeps, to write with the next flush.
class StoreWriter {
 public:
  // A value that is gone is none.
  using Changes = std::vector<std::pair<std::string, std::optional<PreferenceStore::Value>>>;

  StoreWriter() : thread([this] { Work(); }) {}

  // Whatever was handed over is written first: quitting waits for it.
  ~StoreWriter() {
    Queue([this] { database.reset(); });
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  // Runs the work on the writer and waits for it; what it throws comes back here.
  void Call(const std::function<void(std::unique_ptr<Database>&)>& work) {
    std::promise<void> ended;
    Queue([&] {
      try {
        work(database);
        ended.set_value();
      } catch (...) {
        ended.set_exception(std::current_exception());
      }
    });
    ended.get_future().get();
  }

  std::shared_future<bool> Write(Changes changes, std::filesystem::path index) {
    auto ended = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> told = ended->get_future().share();
    Queue([this, ended, changes = std::move(changes), index = std::move(index)]() mutable {
      const double began = Clock::ThreadMilliseconds();
      bool whole = false;
      try {
        for (auto& [key, value] : changes) unwritten.insert_or_assign(std::move(key), std::move(value));
        whole = WriteUnwritten(index);
      } catch (const std::exception& error) {
        Log::Error(Format("The preferences could not be written: {0}", error.what()));
      }
      written.fetch_add(Clock::ThreadMilliseconds() - began);
      ended->set_value(whole);
    });
    return told;
  }

 private:
  void Queue(std::function<void()> work) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(work));
    }
    wake.notify_all();
  }

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (jobs.empty()) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  bool WriteUnwritten(const std::filesystem::path& index) {
    if (unwritten.empty()) return true;
    // The journal's index is written through a mapping of its file, where a file made read-only since it
    // opened ends the game rather than failing the write. The other files fail as they should.
    if (IsReadOnly(index)) {
      Log::Error(Format("The preferences could not be written: {0} is read-only", index.string()));
      return false;
    }
    try {
      database->Transaction([this] {
        for (const auto& [key, value] : unwritten) {
          if (value) {
            // Built in place, since a list from braces would copy the save once more.
            std::vector<Database::Value> row;
            row.reserve(3);
            row.emplace_back(key);
            row.emplace_back(static_cast<int64_t>(value->index()));
            row.push_back(Encode(*value));
            const int64_t checksum = ChecksumOf(static_cast<int64_t>(value->index()), row.back());
            database->Run("REPLACE INTO preferences VALUES (?, ?, ?)", row);
            database->Run("REPLACE INTO checksums VALUES (?, ?)", {key, checksum});
          } else {
            database->Run("DELETE FROM preferences WHERE key = ?", {key});
            database->Run("DELETE FROM checksums WHERE key = ?", {key});
          }
          database->Run("DELETE FROM digests WHERE key = ?", {key});
        }
        if (writesUntilDeath > 0) {
          if (--writesUntilDeath == 0) kill(getpid(), SIGKILL);
        }
      });
      ++writes;
    } catch (const DatabaseError& error) {
      Log::Error(Format("The preferences could not be written: {0}", error.what()));
      return false;
    }
    unwritten.clear();
    return true;
  }

  // On the thread alone.
  std::unique_ptr<Database> database;
  std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>> unwritten;

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::thread thread;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : storeFile(file), writer(std::make_unique<StoreWriter>()) {
  writer->Call([this, &file](std::unique_ptr<Database>& database) {
    try {
      Load(file, database);
    } catch (const DatabaseError& error) {
      if (!error.damaged)
        throw std::runtime_error(Format("Cannot open {0}: {1}", file.string(), error.what()));
      database.reset();
      values.clear();
      const std::filesystem::path spare = Database::SetAside(file);
      try {
        Load(file, database);
      } catch (...) {
        // No new store can begin here, as on a full device. The damaged one goes back where it was, so that
        // the first start that can write meets it again and tells the player where it is kept.
        database.reset();
        Database::PutBack(spare, file);
        throw;
      }
      setAsideAs = spare;
      Log::Error(Format("The preferences are damaged ({0}) and were set aside as {1}", error.what(),
                        setAsideAs.string()));
    }
  });
}

PreferenceStore::~PreferenceStore() {
  Flush();
  writer->Call([index = IndexFile()](std::unique_ptr<Database>& database) {
    if (database && IsReadOnly(index)) database->KeepJournalOnClose();
  });
}

void PreferenceStore::Load(const std::filesystem::path& file, std::unique_ptr<Database>& database) {
  if (IsEmptyFile(file)) throw DatabaseError("the file is empty", true);
  database = std::make_unique<Database>(file);
  database->CheckWhole();
  database->Run(
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value BLOB)");
  // Beside the values rather than among them, so that an older game still reads and writes the file. A value
  // written without a digest is taken as it is. A value with the older game's digest was last written by
  // it, and any checksum beside it is of an earlier value.
  database->Run("CREATE TABLE IF NOT EXISTS digests (key TEXT PRIMARY KEY, digest INTEGER NOT NULL)");
  database->Run("CREATE TABLE IF NOT EXISTS checksums (key TEXT PRIMARY KEY, checksum INTEGER NOT NULL)");
  for (
      const auto& row : database->Run(
          "SELECT preferences.key, kind, value, digest IS NOT NULL, IFNULL(digest, 0), checksum IS NOT NULL, "
          "IFNULL(checksum, 0) FROM preferences LEFT JOIN digests ON digests.key = preferences.key LEFT JOIN "
          "checksums ON checksums.key = preferences.key")) {
    const int64_t kind = row.Integer(1);
    const bool whole = row.Integer(3) != 0   ? row.Integer(4) == DigestOf(kind, row.values[2])
                       : row.Integer(5) != 0 ? row.Integer(6) == ChecksumOf(kind, row.values[2])
                                             : true;
    if (!whole)
      throw DatabaseError(Format("the value of \"{0}\" does not match its digest", row.Text(0)), true);
    values[row.Text(0)] = Decode(kind, row.values[2]);
  }
}

std::filesystem::path PreferenceStore::ReadOnlyFileOf(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path part = file.string() + suffix;
    if (IsReadOnly(part)) return part;
  }
  return {};
}

void PreferenceStore::DieAtWrite(int writesFromNow) { writesUntilDeath = std::max(writesFromNow, 0); }

int PreferenceStore::Writes() { return writes; }

double PreferenceStore::WrittenMilliseconds() { return written; }

std::filesystem::path PreferenceStore::TakeSetAsideFile() { return std::exchange(setAsideAs, {}); }

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  values[std::string(key)] = std::move(value);
  changedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& entry : values) changedKeys.insert(entry.first);
  values.clear();
}

void PreferenceStore::CheckpointApart(int pages, std::function<void(std::function<void()>)> run) {
  writer->Call([pages, &run](std::unique_ptr<Database>& database) {
    database->CheckpointApart(pages, std::move(run));
  });
}

bool PreferenceStore::Flush() { return FlushLater().get(); }

std::shared_future<bool> PreferenceStore::FlushLater() {
  // Nothing new since a flush that went through: the writer need not be asked.
  if (changedKeys.empty() && lastFlush.valid() &&
      lastFlush.wait_for(std::chrono::seconds(0)) == std::future_status::ready && lastFlush.get())
    return lastFlush;
  StoreWriter::Changes changes;
  changes.reserve(changedKeys.size());
  for (const std::string& key : changedKeys) {
    const Value* value = Find(key);
    changes.emplace_back(key, value ? std::optional(*value) : std::nullopt);
  }
  changedKeys.clear();
  lastFlush = writer->Write(std::move(changes), IndexFile());
  return lastFlush;
}

}  // namespace pt
