#include "platform/render/ColorBlocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>

#include "platform/render/Texture.h"

namespace pt {
namespace {

using Rgb = std::array<int, 3>;

// What a decoder shows, by the format's rules, including the three-colour meaning of a block whose first
// colour isn't the greater, so that a block written that way by mistake shows up as black texels.
std::vector<Rgb> Decode(int width, int height, const std::vector<std::uint8_t>& blocks) {
  std::vector<Rgb> texels(static_cast<size_t>(width) * height);
  const int across = (width + 3) / 4;
  for (int by = 0; by < (height + 3) / 4; ++by) {
    for (int bx = 0; bx < across; ++bx) {
      const std::uint8_t* block = &blocks[(static_cast<size_t>(by) * across + bx) * 8];
      const int first = block[0] | (block[1] << 8);
      const int second = block[2] | (block[3] << 8);
      const auto widen = [](int packed) {
        const int r = packed >> 11;
        const int g = (packed >> 5) & 63;
        const int b = packed & 31;
        return Rgb{(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
      };
      const Rgb a = widen(first);
      const Rgb b = widen(second);
      std::array<Rgb, 4> palette{a, b, {}, {}};
      for (int c = 0; c < 3; ++c) {
        palette[2][c] = first > second ? (2 * a[c] + b[c]) / 3 : (a[c] + b[c]) / 2;
        palette[3][c] = first > second ? (a[c] + 2 * b[c]) / 3 : 0;
      }
      for (int y = by * 4; y < std::min(by * 4 + 4, height); ++y) {
        for (int x = bx * 4; x < std::min(bx * 4 + 4, width); ++x) {
          const int index = (block[4 + (y % 4)] >> (2 * (x % 4))) & 3;
          texels[static_cast<size_t>(y) * width + x] = palette[index];
        }
      }
    }
  }
  return texels;
}

Picture Paint(int width, int height, const std::function<Rgb(int, int)>& color) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb rgb = color(x, y);
      for (const int channel : rgb) picture.rgba.push_back(static_cast<std::uint8_t>(channel));
      picture.rgba.push_back(255);
    }
  }
  return picture;
}

struct Errors {
  int largest = 0;
  double rootMeanSquare = 0;
};

Errors Compare(const Picture& picture) {
  const std::vector<std::uint8_t> blocks = EncodeColorBlocks(picture);
  EXPECT_EQ(blocks.size(), ColorBlocksSize(picture.width, picture.height));
  const std::vector<Rgb> shown = Decode(picture.width, picture.height, blocks);
  Errors errors;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const int error = std::abs(shown[i][c] - picture.rgba[i * 4 + c]);
      errors.largest = std::max(errors.largest, error);
      errors.rootMeanSquare += error * error;
    }
  }
  errors.rootMeanSquare = std::sqrt(errors.rootMeanSquare / static_cast<double>(shown.size() * 3));
  return errors;
}

TEST(ColorBlocks, FlatColorsComeBackWithinOne) {
  // Every value of every channel: one step of 5 bits alone would be off by up to four.
  int largest = 0;
  for (int value = 0; value < 256; ++value) {
    const Rgb color{value, 255 - value, (value * 7) % 256};
    largest = std::max(largest, Compare(Paint(4, 4, [&](int, int) { return color; })).largest);
  }
  EXPECT_LE(largest, 1);
  // Colours that the steps hold come back exactly.
  EXPECT_EQ(Compare(Paint(4, 4, [](int, int) { return Rgb{255, 0, 132}; })).largest, 0);
}

TEST(ColorBlocks, TwoColorsOfTheStepsComeBackExactly) {
  const Rgb light{0xf7, 0xdf, 0xce};  // steps 30, 55, 25
  const Rgb dark{0x29, 0x55, 0x10};   // steps 5, 21, 2
  EXPECT_EQ(Compare(Paint(8, 4, [&](int x, int y) { return (x + y) % 3 ? light : dark; })).largest, 0);
}

TEST(ColorBlocks, GradientsAndNoiseStayClose) {
  // A soft ramp like a coat's shading, across and down.
  const Errors ramp =
      Compare(Paint(64, 32, [](int x, int y) { return Rgb{180 + x / 2, 140 + x / 4 + y, 120 + y}; }));
  EXPECT_LE(ramp.largest, 4);
  EXPECT_LE(ramp.rootMeanSquare, 2);
  // Noise is as hard as it gets; a block in the wrong mode would give black texels, far off.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> channel(0, 255);
  const Errors noise = Compare(
      Paint(16, 16, [&](int, int) { return Rgb{channel(random), channel(random), channel(random)}; }));
  EXPECT_LE(noise.rootMeanSquare, 60);
  EXPECT_LT(noise.largest, 200);
}

TEST(ColorBlocks, EdgeBlocksAreFilledFromTheEdge) {
  // Six by two: the second block sees two columns of blue and, padded, nothing else.
  const Picture picture =
      Paint(6, 2, [](int x, int) { return x < 4 ? Rgb{200 + x * 10, 30, 30} : Rgb{0, 0, 255}; });
  EXPECT_EQ(EncodeColorBlocks(picture).size(), 16u);
  EXPECT_LE(Compare(picture).largest, 3);
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 5}, {5, 3}}) {
    const Picture odd =
        Paint(width, height, [](int x, int y) { return Rgb{100 + 4 * (x + y), 90, 200 - 4 * (x + y)}; });
    EXPECT_LE(Compare(odd).largest, 6) << width << "x" << height;
  }
}

TEST(ColorBlocks, OnlyOpaquePicturesOfWholeBlocksArePacked) {
  struct Case {
    int width, height;
    bool clearPixel, blocksSampled, packed;
  };
  for (const auto& [width, height, clearPixel, blocksSampled, packed] : {
           Case{8, 4, false, true, true},    // 8x4, 4x2, 2x1, 1x1
           Case{8, 4, true, true, false},    // the alpha would be lost
           Case{8, 4, false, false, false},  // the driver can't sample blocks
           Case{12, 4, false, true, false},  // its 6x2 level isn't whole blocks
       }) {
    Picture picture = Paint(width, height, [](int x, int y) { return Rgb{10 * x, 20 * y, 200}; });
    if (clearPixel) picture.rgba[7] = 254;
    const TextureLevels levels = Texture::ForDriver(picture, blocksSampled);
    EXPECT_EQ(levels.blocks, packed) << width << "x" << height << " " << clearPixel << blocksSampled;
    ASSERT_FALSE(levels.levels.empty());
    for (const TextureLevel& level : levels.levels) {
      EXPECT_EQ(level.bytes.size(), packed ? ColorBlocksSize(level.width, level.height)
                                           : static_cast<size_t>(level.width) * level.height * 4);
    }
    EXPECT_EQ(levels.levels.back().width, 1);
  }
}

}  // namespace
}  // namespace pt
