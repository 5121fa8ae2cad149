/*
 * Keeps colours as bytes and gives them back as floats from 0 to 1, with filtered lookup and PNG
 * output.
 */
#include "model/Image.h"

#include <QBuffer>
#include <QImage>

namespace pt {
namespace {

glm::u8vec4 ToBytes(Vec4 color) { return glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f); }

}  // namespace

Image::Image(int width, int height, Vec4 color)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, ToBytes(color)) {}

void Image::Set(int x, int y, Vec4 color) { pixels[static_cast<size_t>(y) * width + x] = ToBytes(color); }

Vec4 Image::Get(int x, int y) const { return Vec4(pixels[static_cast<size_t>(y) * width + x]) / 255.0f; }

Vec4 Image::Sample(Vec2 uv) const {
  // Texel centres lie at half units. At u = 0 and width 4 this is -0.5, so corner is -1, blend is
  // 0.5 and columns 3 and 0 mix equally.
  const Vec2 at = glm::fract(uv) * Vec2(width, height) - 0.5f;
  const glm::ivec2 corner = glm::floor(at);
  const Vec2 blend = glm::fract(at);
  const auto texel = [&](int dx, int dy) {
    // Adding the size first keeps a corner of -1 from giving a negative remainder.
    return Get((corner.x + dx + width) % width, (corner.y + dy + height) % height);
  };
  return glm::mix(glm::mix(texel(0, 0), texel(1, 0), blend.x), glm::mix(texel(0, 1), texel(1, 1), blend.x),
                  blend.y);
}

std::string Image::EncodePng() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QImage(&pixels[0].x, width, height, QImage::Format_RGBA8888).save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace pt
