#include "platform/host/DiskCaches.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/Log.h"

namespace pt::DiskCaches {
namespace {

namespace fs = std::filesystem;

// The fields at the head of a compiled layout that Qt never moves: an eight-byte mark, the format's and Qt's
// versions, the source's time stamp, then the length of the whole unit.
constexpr std::string_view Mark = "qv4cdata";
constexpr std::size_t LengthAt = 24;
constexpr std::size_t HeadBytes = LengthAt + 4;

// Below this much room a cache would be cut off as it is written.
constexpr std::uintmax_t LeastRoom = 16U << 20U;

bool IsCutOff(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return false;
  std::array<char, HeadBytes> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head.data(), head.size())) return true;
  if (std::string_view(head.data(), Mark.size()) != Mark) return true;
  std::array<unsigned char, 4> bytes{};
  std::memcpy(bytes.data(), head.data() + LengthAt, bytes.size());
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = length << 8U | bytes.at(i);
  return length != size;
}

fs::path Location(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

// The room on the device of the folder, or of its nearest parent that is there yet.
std::uintmax_t RoomAt(fs::path folder) {
  std::error_code error;
  while (!fs::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path())
    folder = folder.parent_path();
  const fs::space_info room = fs::space(folder, error);
  return error ? UINTMAX_MAX : room.available;
}

}  // namespace

int DiscardCutOffLayouts(const fs::path& folder) {
  int discarded = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".qmlc" || !entry.is_regular_file(error) || !IsCutOff(entry.path()))
      continue;
    if (fs::remove(entry.path(), error)) ++discarded;
  }
  return discarded;
}

std::future<void> Prepare() {
  // The folder is named after the application, which has no object yet.
  QCoreApplication::setApplicationName(QStringLiteral("plovertide"));
  std::future<void> looked;
  if (!qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE")) {
    // A long-kept cache holds thousands of files, which would hold up the start as long as making the
    // application object does.
    looked = std::async(std::launch::async, [folder = Location(QStandardPaths::CacheLocation) / "qmlcache"] {
      if (const int discarded = DiscardCutOffLayouts(folder))
        Log::Warning("Threw away " + std::to_string(discarded) + " cut-off compiled layouts");
    });
  }
  if (RoomAt(Location(QStandardPaths::GenericCacheLocation)) < LeastRoom) {
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  }
  return looked;
}

}  // namespace pt::DiskCaches
