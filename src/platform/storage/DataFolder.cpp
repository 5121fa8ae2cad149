#include "platform/storage/DataFolder.h"

#include <sys/file.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <optional>

#include "platform/base/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace pt::DataFolder {

namespace {

namespace fs = std::filesystem;

// About what one save needs on the disk.
constexpr qsizetype ProbeBytes = 64 * 1024;

class ClaimedFolder {
 public:
  ClaimedFolder() : root(fs::absolute(ChooseLocation())), lock(root / "lock") {}

  void Claim() {
    if (claimed) return;
    std::error_code ignored;
    fs::create_directories(root, ignored);
    if (!lock.isOpen() && !lock.open(QIODevice::WriteOnly)) throw Unwritable(root);
    // The system lets go of this lock when the process ends, however it ends.
    if (flock(lock.handle(), LOCK_EX | LOCK_NB) != 0) throw InUse(root);
    // The lock may be left from a time when the folder could still be written, and a full device still
    // takes a new file that holds nothing: the probe must hold something.
    // What the system keeps back for itself may take the probe, but not the saves of weeks.
    std::error_code unknown;
    if (const fs::space_info space = fs::space(root, unknown); !unknown && space.available < ProbeBytes)
      throw Unwritable(root);
    QTemporaryFile probe(QString::fromStdString((root / "probe-XXXXXX").string()));
    const QByteArray room(ProbeBytes, '\0');
    if (!probe.open() || probe.write(room) != room.size() || !probe.flush()) throw Unwritable(root);
    claimed = true;
  }

  bool IsClaimed() const { return claimed; }

  std::optional<QTemporaryDir> temporary;
  fs::path root;

 private:
  fs::path ChooseLocation() {
    if (const auto chosen = Settings::FindOverride(Settings::DataDir)) return *chosen;
    if (Runtime::options().simulated) return temporary.emplace().path().toStdString();
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
           "plovertide";
  }

  QFile lock;
  bool claimed = false;
};

ProcessState<ClaimedFolder> folder;

fs::path FileIn(const fs::path& parent, std::string_view fileName) {
  if (!Files::IsPlainName(fileName))
    throw std::invalid_argument(Format("\"{0}\" is not a file name", fileName));
  return parent / fileName;
}

}  // namespace

Unwritable::Unwritable(fs::path folder, std::string_view cause)
    : std::runtime_error(
          Format("Plovertide cannot write to {0}{1}. Free some space or make it writable, or choose "
                 "another folder with --data-dir.",
                 folder.string(), cause.empty() ? "" : Format(" ({0})", cause))),
      folder(std::move(folder)) {}

InUse::InUse(const fs::path& folder)
    : std::runtime_error(Format("Plovertide is already running with the data in {0}. Close it, or choose "
                                "another folder with --data-dir.",
                                folder.string())) {}

void Claim() { folder->Claim(); }

const fs::path& Root() {
  Claim();
  return folder->root;
}

const fs::path& Location() { return folder->root; }

bool Holds(const fs::path& path) {
  if (!folder->IsClaimed()) return false;
  const fs::path inside = fs::absolute(path).lexically_normal().lexically_relative(folder->root);
  return !inside.empty() && *inside.begin() != "..";
}
fs::path Path(std::string_view fileName) { return FileIn(Root(), fileName); }
fs::path CachePath(std::string_view fileName) { return FileIn(Root() / "cache", fileName); }

}  // namespace pt::DataFolder
