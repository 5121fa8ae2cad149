#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Picture.h"

namespace pt {

// An opaque picture packed for the driver in an eighth of the memory of its pixels: blocks of four by four
// texels, left to right and then top to bottom, each of eight bytes. Two colours of 5, 6 and 5 bits (the
// first the greater), then two bits a texel, its rows top first and each row's texels in the low bits first,
// choosing the first colour, the second, or the one a third or two thirds of the way from the first to the
// second. Blocks at a right or bottom edge that the picture doesn't fill are padded with its edge texels.
// Alpha is ignored.
std::vector<std::uint8_t> EncodeColorBlocks(const Picture& picture);

// The bytes that a picture of that size takes as blocks.
inline std::size_t ColorBlocksSize(int width, int height) {
  return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * 8;
}

}  // namespace pt
