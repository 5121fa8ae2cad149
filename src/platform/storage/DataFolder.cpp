#include "platform/storage/DataFolder.h"

#include <sys/file.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "platform/base/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace pt::DataFolder {

namespace {

namespace fs = std::filesystem;

class ClaimedFolder {
 public:
  ClaimedFolder() : root(fs::absolute(ChooseLocation())), lock(root / "lock") {
    std::error_code ignored;
    fs::create_directories(root, ignored);
    if (!lock.open(QIODevice::WriteOnly)) {
      throw std::runtime_error(
          Format("Plovertide cannot write to {0}. Choose another folder with --data-dir.", root.string()));
    }
    // The system lets go of this lock when the process ends, however it ends.
    if (flock(lock.handle(), LOCK_EX | LOCK_NB) != 0) {
      throw std::runtime_error(
          Format("Plovertide is already running with the data in {0}. Close it, or choose another folder "
                 "with --data-dir.",
                 root.string()));
    }
  }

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
};

ProcessState<ClaimedFolder> folder;

fs::path FileIn(const fs::path& parent, std::string_view fileName) {
  if (!Files::IsPlainName(fileName))
    throw std::invalid_argument(Format("\"{0}\" is not a file name", fileName));
  return parent / fileName;
}

}  // namespace

void Claim() { Root(); }
const fs::path& Root() { return folder->root; }
fs::path Path(std::string_view fileName) { return FileIn(Root(), fileName); }
fs::path CachePath(std::string_view fileName) { return FileIn(Root() / "cache", fileName); }

}  // namespace pt::DataFolder
