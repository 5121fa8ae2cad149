#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace pt {
namespace {

TEST(TextureLevels, PremultiplyAndHalveDownToOnePixel) {
  // A 3x2 picture: a clear red pixel, an opaque white one and four half-clear greys.
  const Picture picture{3, 2, {255, 0,   0,   0,   255, 255, 255, 255, 200, 200, 200, 128,  //
                               200, 200, 200, 128, 200, 200, 200, 128, 200, 200, 200, 128}};
  const std::vector<Picture> levels = Texture::MakeLevels(picture);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].rgba[0], 0) << "a clear pixel brings no colour to its neighbours";
  EXPECT_EQ(levels[0].rgba[8], 100);
  EXPECT_EQ((std::pair{levels[1].width, levels[1].height}), (std::pair{1, 1})) << "an odd edge rounds down";
  // The mean of the top left two by two: 0, 255, 100 and 100, rounded; red alone would be 227 unmultiplied.
  EXPECT_EQ(levels[1].rgba[0], 114);
  EXPECT_EQ(levels[1].rgba[1], 114);
  EXPECT_EQ(levels[1].rgba[3], 128);

  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  for (const auto& [width, height, sizes] :
       {Case{4, 1, {{4, 1}, {2, 1}, {1, 1}}}, Case{1, 3, {{1, 3}, {1, 1}}}, Case{0, 0, {{1, 1}}}}) {
    Picture plain{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    std::vector<std::pair<int, int>> made;
    for (const Picture& level : Texture::MakeLevels(plain)) {
      made.emplace_back(level.width, level.height);
      EXPECT_EQ(level.rgba, std::vector<uint8_t>(level.rgba.size(), 255)) << "white stays white";
    }
    EXPECT_EQ(made, sizes) << width << "x" << height;
  }
}

TEST(TextureLevels, PreparedOnceAheadAndMadeAgainWhenTakenTwice) {
  std::atomic<int> made = 0;
  const Texture texture([&] {
    ++made;
    return Picture{2, 2, std::vector<uint8_t>(16, 255)};
  });
  texture.Prepare(false);
  texture.Prepare(false);
  EXPECT_EQ(texture.TakeLevels(false).levels.size(), 2u);
  EXPECT_EQ(made, 1);
  // The driver may lose its copy and ask again.
  EXPECT_EQ(texture.TakeLevels(false).levels.size(), 2u);
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace pt
