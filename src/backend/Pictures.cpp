#include "backend/Pictures.h"

#include "backend/Limits.h"
#include "backend/Refusal.h"

namespace pt::backend {

namespace {

constexpr uint8_t Marker = 0xFF;
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t StartOfScan = 0xDA;

// The frames of every coding process, but not the tables that share their range of markers.
bool IsFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: none belongs between the start and the scan.
bool StandsAlone(uint8_t marker) {
  return marker == StartOfImage || marker == EndOfImage || (marker >= 0xD0 && marker <= 0xD7) ||
         marker == 0x01;
}

}  // namespace

bool IsPicturePath(const Path& path) { return path.size() == 3 && path[0] == "thumbnail"; }

bool IsJpeg(const Bytes& content) {
  const size_t size = content.size();
  if (size < 4 || content[0] != Marker || content[1] != StartOfImage) return false;
  if (content[size - 2] != Marker || content[size - 1] != EndOfImage) return false;
  bool framed = false;
  for (size_t at = 2; at + 4 <= size;) {
    if (content[at] != Marker) return false;
    const uint8_t marker = content[at + 1];
    // A marker may be preceded by fill bytes.
    if (marker == Marker) {
      ++at;
      continue;
    }
    if (StandsAlone(marker)) return false;
    const size_t length = static_cast<size_t>(content[at + 2]) << 8 | content[at + 3];
    if (length < 2 || at + 2 + length > size - 2) return false;
    framed = framed || IsFrame(marker);
    // The coded picture follows the scan's header, up to the end.
    if (marker == StartOfScan) return framed;
    at += 2 + length;
  }
  return false;
}

void CheckPicture(const Path& path, const Bytes& content) {
  if (!IsPicturePath(path)) return;
  CheckSize(content.size(), MaxPictureBytes, "picture");
  if (!IsJpeg(content)) throw Refusal(Status::InvalidArgument, "A picture must be a JPEG file");
}

}  // namespace pt::backend
