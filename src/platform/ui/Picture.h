#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pt {

// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Reads a PNG or a JPEG. The bytes may come from anyone: other formats and huge pictures give nothing.
  static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> EncodePng() const;
  std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  Picture Scaled(int newWidth, int newHeight) const;
  // The rectangle is measured from the top left.
  Picture Cropped(int left, int top, int newWidth, int newHeight) const;
  // A box blur along the rows and then the columns, `iterations` times. The result is opaque.
  Picture Blurred(int radius, int iterations) const;
};

}  // namespace pt
