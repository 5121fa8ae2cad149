#include "platform/storage/Preferences.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/GatheredJournal.h"
#include "platform/storage/PreferenceStore.h"

namespace pt::Preferences {

namespace {

// The store's file, once the folder is claimed and each of its files that are there can be written.
std::filesystem::path WritableStoreFile() {
  std::filesystem::path file = DataFolder::Path("preferences.db");
  if (std::filesystem::path part = PreferenceStore::ReadOnlyFileOf(file); !part.empty())
    throw ReadOnly(std::move(part));
  return file;
}

// A save is written often and is large. Its commit reaches the system as one write just before its sync (see
// GatherJournalWrites), and the journal's pages go into the file on the worker, as many as SQLite would take
// in at the end of a commit, so that a save waits for its own sync alone. Either way a save is whole or not
// there at all.
constexpr int JournalPagesApart = 64;

std::filesystem::path Gathered(const std::filesystem::path& file) {
  GatherJournalWrites();
  return file;
}

struct DeviceStore : Object, PreferenceStore {
  DeviceStore() : DeviceStore(WritableStoreFile()) {}

  // The store is the first thing that a start writes, so a store that can't be opened though it is whole, as
  // on a full device, is told of as a folder that can't be written.
  explicit DeviceStore(const std::filesystem::path& file) try : PreferenceStore(Gathered(file)) {
    CheckpointApart(JournalPagesApart, [](std::function<void()> work) { Jobs::Run(std::move(work), [] {}); });
    Runtime::OnPause().Add(this, [this] { PreferenceStore::Flush(); });
  } catch (const std::exception& error) {
    throw DataFolder::Unwritable(DataFolder::Location(), error.what());
  }
};

ProcessState<DeviceStore> store;

struct BatchState {
  int open = 0;
  bool flushWanted = false;
  std::vector<std::function<void()>> atEnd;
};
ProcessState<BatchState> batch;

template <class T>
T Get(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(store->Find(key));
  return value ? *value : fallback;
}

}  // namespace

ReadOnly::ReadOnly(std::filesystem::path file)
    : std::runtime_error(Format("Plovertide cannot write to {0}: make it writable, or choose another folder "
                                "with --data-dir.",
                                file.string())),
      file(std::move(file)) {}

void Open() { static_cast<void>(*store); }
bool HasKey(std::string_view key) { return store->Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { store->Set(key, value); }
void SetFloat(std::string_view key, float value) { store->Set(key, value); }
void SetString(std::string_view key, std::string value) { store->Set(key, std::move(value)); }

void Delete(std::string_view key) { store->Delete(key); }
void DeleteAll() { store->DeleteAll(); }
bool Flush() {
  if (batch->open == 0) return store->Flush();
  batch->flushWanted = true;
  return true;
}

bool FlushNow() { return store->Flush(); }

void FlushApart(Action<bool> done) {
  // The worker waits for the store's thread, so that the answer comes in the order of the jobs asked for
  // before it, and on the simulated clock in the same frame each time.
  Jobs::Run([written = store->FlushLater()] { return written.get(); },
            [done = std::move(done)](bool onDisk) { done(onDisk); });
}

Batch::Batch() { ++batch->open; }

Batch::~Batch() {
  if (--batch->open > 0) return;
  // A step may put off another, or open a batch of its own.
  while (!batch->atEnd.empty()) {
    for (std::function<void()>& step : std::exchange(batch->atEnd, {})) Guard("a save put off", step);
  }
  if (std::exchange(batch->flushWanted, false)) Guard("a flush put off", [] { store->Flush(); });
}

bool InBatch() { return batch->open > 0; }

void WhenBatchEnds(std::function<void()> step) {
  if (batch->open == 0) return step();
  batch->atEnd.push_back(std::move(step));
}
std::filesystem::path ReadOnlyFile() { return store->ReadOnlyFile(); }
std::filesystem::path TakeSetAsideFile() { return store->TakeSetAsideFile(); }
const std::filesystem::path& SetAsideFile() { return store->SetAsideFile(); }

}  // namespace pt::Preferences
