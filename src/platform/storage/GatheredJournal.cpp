#include "platform/storage/GatheredJournal.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

namespace pt {

namespace {

constexpr size_t MaxGatheredBytes = size_t{4} << 20;
// SQLite's own files write at most 128 KB in one call.
constexpr size_t MaxWriteBytes = size_t{64} << 10;

sqlite3_vfs* system = nullptr;
sqlite3_vfs gathering;

// A journal as SQLite sees it: this, followed in the same memory by the system's own file.
struct Journal {
  sqlite3_file base;
  std::vector<unsigned char> gathered;
  sqlite3_int64 gatheredAt = 0;

  sqlite3_file* own() {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + sizeof(Journal));
  }

  // In pieces that the system's file takes whole.
  int Flush() {
    int status = SQLITE_OK;
    for (size_t done = 0; done < gathered.size() && status == SQLITE_OK; done += MaxWriteBytes) {
      const size_t piece = std::min(MaxWriteBytes, gathered.size() - done);
      status = own()->pMethods->xWrite(own(), gathered.data() + done, static_cast<int>(piece),
                                       gatheredAt + static_cast<sqlite3_int64>(done));
    }
    gathered.clear();
    return status;
  }
};

static_assert(sizeof(Journal) % alignof(sqlite3_int64) == 0,
              "the system's file must follow the journal aligned");

Journal& JournalOf(sqlite3_file* file) { return *reinterpret_cast<Journal*>(file); }
sqlite3_file* Own(sqlite3_file* file) { return JournalOf(file).own(); }

int Close(sqlite3_file* file) {
  Journal& journal = JournalOf(file);
  const int flushed = journal.Flush();
  const int closed = journal.own()->pMethods->xClose(journal.own());
  journal.~Journal();
  return flushed != SQLITE_OK ? flushed : closed;
}

int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  if (const int status = JournalOf(file).Flush(); status != SQLITE_OK) return status;
  return Own(file)->pMethods->xRead(Own(file), into, amount, offset);
}

// A write that carries on from the last one joins it; any other sends what was gathered first.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  Journal& journal = JournalOf(file);
  const auto bytes = static_cast<size_t>(amount);
  const bool follows = !journal.gathered.empty() &&
                       offset == journal.gatheredAt + static_cast<sqlite3_int64>(journal.gathered.size());
  if (!follows || journal.gathered.size() + bytes > MaxGatheredBytes) {
    if (const int status = journal.Flush(); status != SQLITE_OK) return status;
    if (bytes > MaxWriteBytes) return journal.own()->pMethods->xWrite(journal.own(), data, amount, offset);
    journal.gatheredAt = offset;
  }
  const auto* from = static_cast<const unsigned char*>(data);
  journal.gathered.insert(journal.gathered.end(), from, from + bytes);
  return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int status = JournalOf(file).Flush(); status != SQLITE_OK) return status;
  return Own(file)->pMethods->xTruncate(Own(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  if (const int status = JournalOf(file).Flush(); status != SQLITE_OK) return status;
  return Own(file)->pMethods->xSync(Own(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (const int status = JournalOf(file).Flush(); status != SQLITE_OK) return status;
  return Own(file)->pMethods->xFileSize(Own(file), size);
}

int Lock(sqlite3_file* file, int level) { return Own(file)->pMethods->xLock(Own(file), level); }
int Unlock(sqlite3_file* file, int level) { return Own(file)->pMethods->xUnlock(Own(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
  return Own(file)->pMethods->xCheckReservedLock(Own(file), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  if (const int status = JournalOf(file).Flush(); status != SQLITE_OK) return status;
  return Own(file)->pMethods->xFileControl(Own(file), operation, argument);
}

int SectorSize(sqlite3_file* file) { return Own(file)->pMethods->xSectorSize(Own(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Own(file)->pMethods->xDeviceCharacteristics(Own(file));
}

// Version 1 of the methods: a journal takes no shared memory and no mapping of its own.
const sqlite3_io_methods JournalMethods = {
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

// Every file but a journal is the system's own, in the same memory.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_WAL) == 0) return system->xOpen(system, name, file, flags, outFlags);
  auto* journal = new (file) Journal();
  journal->base.pMethods = nullptr;
  const int status = system->xOpen(system, name, journal->own(), flags, outFlags);
  if (status != SQLITE_OK || journal->own()->pMethods == nullptr) {
    // SQLite closes no file that failed to open; the system's own closes itself on failure.
    journal->~Journal();
    file->pMethods = nullptr;
    return status != SQLITE_OK ? status : SQLITE_CANTOPEN;
  }
  journal->base.pMethods = &JournalMethods;
  return SQLITE_OK;
}

}  // namespace

void GatherJournalWrites() {
  static std::once_flag once;
  std::call_once(once, [] {
    system = sqlite3_vfs_find(nullptr);
    if (system == nullptr) throw std::runtime_error("SQLite has no file system to open files on");
    gathering = *system;
    gathering.zName = "gathered-journal";
    gathering.szOsFile = static_cast<int>(sizeof(Journal)) + system->szOsFile;
    gathering.xOpen = Open;
    if (sqlite3_vfs_register(&gathering, 1) != SQLITE_OK)
      throw std::runtime_error("SQLite did not take the gathered journal");
  });
}

}  // namespace pt
