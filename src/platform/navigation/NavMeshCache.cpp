// Built tiles are kept in the cache folder, each under a digest of everything it was built from.

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FilePrefix = "navmesh-";
constexpr std::string_view FileSuffix = ".bin";
// A few kinds of ground at once: the islands as they are now, and as they were before the latest changes.
constexpr size_t KeptFiles = 4;
constexpr size_t DigestSize = 32;

// Copies the value's memory as it is, so it suits only types without padding or pointers; stray
// bytes would give equal geometry different digests.
template <class T>
void Append(Bytes& bytes, const T& value) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// Each list is preceded by its length, so bytes of one cannot pass for the other. The order of the
// triangles counts too, as the later of two marks holds.
Bytes Digest(const NavGeometry& geometry) {
  Bytes input = ToBytes(NavBuildRecipe());
  input.reserve(input.size() + geometry.triangles.size() * (sizeof(Vec3) * 3 + sizeof(int)) +
                geometry.links.size() * sizeof(Vec3) * 2 + 16);
  Append(input, geometry.triangles.size());
  for (const auto& [corners, area] : geometry.triangles) {
    for (const Vec3& corner : corners) Append(input, corner);
    Append(input, area);
  }
  Append(input, geometry.links.size());
  for (const auto& [start, end] : geometry.links) {
    Append(input, start);
    Append(input, end);
  }
  return Crypto::Sha256(input);
}

// The digest of the geometry, then that of the tile, then the tile.
std::optional<std::vector<unsigned char>> ReadTile(const fs::path& file, ByteView key) {
  const std::optional<Bytes> content = Files::Read(file);
  if (!content) return std::nullopt;
  // An empty tile is never written, so a whole file is longer than its two digests of 32 bytes.
  // The size is tested first to keep the comparison inside the content. The file name holds only
  // half the key, so the whole key is compared here.
  if (content->size() <= 2 * DigestSize || !std::equal(key.begin(), key.end(), content->begin())) {
    Log::Warning("The cached navigation mesh " + file.string() + " is damaged; it is built again");
    return std::nullopt;
  }
  const ByteView tile = ByteView(*content).subspan(2 * DigestSize);
  const Bytes check = Crypto::Sha256(tile);
  if (!std::equal(check.begin(), check.end(), content->begin() + DigestSize)) {
    Log::Warning("The cached navigation mesh " + file.string() + " is damaged; it is built again");
    return std::nullopt;
  }
  return std::vector<unsigned char>(tile.begin(), tile.end());
}

void WriteTile(const fs::path& file, ByteView key, const std::vector<unsigned char>& tile) {
  Bytes content(key.begin(), key.end());
  const Bytes check = Crypto::Sha256(tile);
  content.insert(content.end(), check.begin(), check.end());
  content.insert(content.end(), tile.begin(), tile.end());
  if (!Files::Write(file, content)) return;

  std::vector<std::pair<fs::file_time_type, fs::path>> kept;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    // Only files named like this are counted and deleted; others in the folder are left alone.
    if (name.starts_with(FilePrefix) && name.ends_with(FileSuffix))
      kept.emplace_back(entry.last_write_time(ignored), entry.path());
  }
  // Newest first, so with six files the two at indices 4 and 5 go. CachedNavTile renews the time
  // of a file it reads, which makes this the order of last use.
  std::ranges::sort(kept, std::greater{});
  for (size_t i = KeptFiles; i < kept.size(); ++i) Files::Delete(kept[i].second);
}

}  // namespace

fs::path NavCacheFolder() { return DataFolder::CachePath(std::string(FilePrefix)).parent_path(); }

std::vector<unsigned char> CachedNavTile(const NavGeometry& geometry, const NavTileBuilder& build) {
  fs::path folder;
  // Only the search for the folder is guarded. An error from the build itself goes to the caller
  // and is not taken for trouble with the cache.
  try {
    folder = NavCacheFolder();
  } catch (const std::exception& error) {
    Log::Warning(std::string("The navigation mesh is built without its cache: ") + error.what());
    return build(geometry);
  }
  return CachedNavTile(geometry, folder, build);
}

std::vector<unsigned char> CachedNavTile(const NavGeometry& geometry, const fs::path& folder,
                                         const NavTileBuilder& build) {
  const Bytes key = Digest(geometry);
  fs::path file;
  try {
    // The first 16 bytes of the key make 32 hex digits.
    file = folder / (std::string(FilePrefix) + Crypto::ToHex(ByteView(key).first(DigestSize / 2)) +
                     std::string(FileSuffix));
    if (auto tile = ReadTile(file, key)) {
      std::error_code ignored;
      // Marks the tile as just used, so that WriteTile deletes others before it. Failing to do so
      // does not matter to the result.
      fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
      return std::move(*tile);
    }
  } catch (const std::exception& error) {
    Log::Warning(std::string("The navigation mesh is built without its cache: ") + error.what());
    return build(geometry);
  }
  // Stands outside the try block, so a failed build is not started a second time by the handler.
  std::vector<unsigned char> tile = build(geometry);
  if (!tile.empty()) WriteTile(file, key, tile);
  return tile;
}

}  // namespace pt
