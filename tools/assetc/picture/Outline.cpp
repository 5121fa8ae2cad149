/*
 * Shrinks the picture's coverage to a core that thin strands drop out of, measures how near each
 * pixel lies to that core, and lays a coloured line under the picture there.
 */
#include "picture/Outline.h"

#include <algorithm>

namespace pt {
namespace {

constexpr Vec3 LineColor{0.48f, 0.37f, 0.31f};
constexpr float WidthShare = 0.009f;
constexpr int Inset = 2;

/// The picture's coverage, less `Inset` pixels all round.
std::vector<float> Core(const Image& picture) {
  std::vector<float> core(picture.pixels.size());
  for (int y = Inset; y + Inset < picture.height; ++y) {
    for (int x = Inset; x + Inset < picture.width; ++x) {
      // A strand up to four pixels wide vanishes, since one of the samples two pixels away falls
      // outside it.
      core[y * picture.width + x] =
          std::min({picture.Get(x, y).a, picture.Get(x - Inset, y).a, picture.Get(x + Inset, y).a,
                    picture.Get(x, y - Inset).a, picture.Get(x, y + Inset).a});
    }
  }
  return core;
}

float LineCoverage(const std::vector<float>& core, glm::ivec2 size, glm::ivec2 pixel, float width) {
  const int reach = static_cast<int>(width) + 1;
  const glm::ivec2 low = glm::max(pixel - reach, 0);
  const glm::ivec2 high = glm::min(pixel + reach, size - 1);
  float coverage = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const float solid = core[y * size.x + x];
      // The line fades over its last pixel: with a width of 5 and a solid core, a distance of 5.5
      // gives 0.5.
      if (solid > 0.3f) coverage = std::max(coverage, width + solid - glm::distance(Vec2(x, y), Vec2(pixel)));
    }
  }
  return std::min(coverage, 1.0f);
}

}  // namespace

Image Outlined(const Image& picture) {
  const std::vector<float> core = Core(picture);
  Image result = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Vec4 own = picture.Get(x, y);
      if (own.a == 1) continue;
      // The inset is added back because the core lies that far inside the edge. At 512 pixels
      // across, the line reaches 6.6 from the core.
      const float line = (1 - own.a) * LineCoverage(core, {picture.width, picture.height}, {x, y},
                                                    Inset + WidthShare * picture.width);
      if (line > 0)
        result.Set(x, y, Vec4((Vec3(own) * own.a + LineColor * line) / (own.a + line), own.a + line));
    }
  }
  return result;
}

}  // namespace pt
