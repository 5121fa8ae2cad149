/*
 * Writes compiled layouts that are whole, cut off or foreign into a temporary folder and checks
 * which of them the clean-up deletes.
 */
#include "platform/host/DiskCaches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

// A compiled layout as Qt lays out its head: mark, two versions, time stamp, then the unit's length.
std::string Unit(std::uint32_t length, std::size_t written) {
  std::string bytes = "qv4cdata";
  // Mark and filler make 24 bytes, and the length follows with its lowest byte first. For 9000, or
  // 0x2328, that is 28 23 00 00.
  bytes.resize(24, '\1');
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((length >> shift) & 0xff);
  // Sets the real size of the file, whatever length the head claims.
  bytes.resize(written, 'x');
  return bytes;
}

TEST(DiskCaches, ThrowsAwayWhatIsCutOffAndKeepsTheRest) {
  // A .qmlc file stays when its stated length equals its size; longer, shorter and unreadable
  // heads all go. Files with other endings are not touched.
  const struct {
    const char* name;
    std::string bytes;
    bool kept;
  } files[] = {
      {"whole.qmlc", Unit(3000, 3000), true},
      {"cut.qmlc", Unit(9000, 4096), false},
      {"overlong.qmlc", Unit(100, 4096), false},
      {"head-only.qmlc", std::string("qv4c"), false},
      {"empty.qmlc", "", false},
      {"foreign.qmlc", std::string(64, 'z'), false},
      {"notes.txt", std::string(10, 'n'), true},
  };
  const TempFolder folder;
  // Each stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before the clean-up looks.
  for (const auto& file : files) std::ofstream(folder / file.name, std::ios::binary) << file.bytes;

  EXPECT_EQ(DiskCaches::DiscardCutOffLayouts(folder.path()), 5);
  for (const auto& file : files) EXPECT_EQ(fs::exists(folder / file.name), file.kept) << file.name;
  // A folder that does not exist counts as nothing to discard, not as an error.
  EXPECT_EQ(DiskCaches::DiscardCutOffLayouts(folder / "missing"), 0);
}

}  // namespace
}  // namespace pt
