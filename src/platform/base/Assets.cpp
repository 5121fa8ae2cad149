/*
 * Turns asset names into paths under one folder, which is worked out from the executable's place
 * on first use and then kept. Existence checks and listings go through the same name check, so a
 * refused name ends as an empty path and reads as absent. Separately, two atomic flags carry a
 * damage report from the thread that finds it to the one caller that gets the notice.
 */
#include "platform/base/Assets.h"

#include <algorithm>
#include <atomic>

namespace fs = std::filesystem;

namespace pt {
namespace {

fs::path& Folder() {
  static fs::path folder = [] {
    // Two steps up from the program file: /opt/game/bin/play gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return fs::exists(prefix / "assets") ? prefix / "assets" : prefix / "share/plovertide/assets";
  }();
  return folder;
}

std::atomic<bool> damaged = false;
std::atomic<bool> told = false;

}  // namespace

const fs::path& Assets::root() { return Folder(); }

void Assets::UseFolder(fs::path folder) { Folder() = std::move(folder); }

fs::path Assets::Path(std::string_view name) { return Path(root(), name); }

fs::path Assets::Path(const fs::path& folder, std::string_view name) {
  const fs::path relative(name);
  // Whole path components are compared, so "a..b/c.png" passes while "a/../c.png" is refused.
  if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
    return {};
  return folder / relative;
}

bool Assets::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::exists(Path(name), ignored);
}

std::vector<fs::path> Assets::List(std::string_view folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(Path(folder), ignored)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool Assets::Holds(const fs::path& file) {
  // Works on the text of the path alone, without reading the disk or following links. With the
  // root /g/assets, the file /g/assets/../x normalises to /g/x, whose relative form "../x" is
  // outside.
  const fs::path relative = file.lexically_normal().lexically_relative(root());
  return !relative.empty() && *relative.begin() != "..";
}

void Assets::ReportDamage() { damaged = true; }

// The second flag is touched only after a report, so asking too early does not use up the notice.
// The exchange lets just one of several callers see true.
bool Assets::TakeDamageNotice() { return damaged && !told.exchange(true); }

}  // namespace pt
