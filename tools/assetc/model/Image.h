// A picture in memory: a texture, a portrait or a contact sheet.
#pragma once

#include <string>
#include <vector>

#include "mesh/Math.h"

namespace pt {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;  ///< sRGB with straight alpha, top row first.

  Image() = default;
  Image(int width, int height, Vec4 color = Vec4(0));

  void Set(int x, int y, Vec4 color);
  Vec4 Get(int x, int y) const;
  /// Bilinear and repeating.
  Vec4 Sample(Vec2 uv) const;
  std::string EncodePng() const;
};

}  // namespace pt
