#include "platform/ui/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#include "platform/ui/QtPicture.h"

namespace pt {
namespace {

constexpr int Channels = 4;
constexpr int LargestDecodedSide = 4096;

std::vector<std::uint8_t> Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return {buffer.data().begin(), buffer.data().end()};
}

Picture BlurAlong(const Picture& source, int radius, bool horizontal) {
  const int length = horizontal ? source.width : source.height;
  const int lines = horizontal ? source.height : source.width;
  const int window = 2 * radius + 1;
  Picture result = source;
  for (int line = 0; line < lines; ++line) {
    const auto at = [&](int along) {
      along = std::clamp(along, 0, length - 1);
      return static_cast<std::size_t>(horizontal ? line * source.width + along
                                                 : along * source.width + line) *
             Channels;
    };
    for (int channel = 0; channel < Channels - 1; ++channel) {
      int sum = 0;
      for (int along = -radius; along <= radius; ++along) sum += source.rgba[at(along) + channel];
      for (int along = 0; along < length; ++along) {
        result.rgba[at(along) + channel] = static_cast<std::uint8_t>((sum + radius) / window);
        sum += source.rgba[at(along + radius + 1) + channel] - source.rgba[at(along - radius) + channel];
      }
    }
  }
  return result;
}

}  // namespace

QImage ViewAsImage(const Picture& picture) {
  return {picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBA8888};
}

Picture ToPicture(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
  return {pixels.width(), pixels.height(), {pixels.constBits(), pixels.constBits() + pixels.sizeInBytes()}};
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  // Naming the format keeps every other decoder, the SVG one above all, away from a stranger's bytes.
  QImageReader reader(&buffer, buffer.data().startsWith("\x89PNG") ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > LargestDecodedSide) return std::nullopt;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return ToPicture(image);
}

std::vector<std::uint8_t> Picture::EncodePng() const { return Encode(ViewAsImage(*this), "png", -1); }

std::vector<std::uint8_t> Picture::EncodeJpeg(int quality) const {
  return Encode(ViewAsImage(*this), "jpeg", quality);
}

Picture Picture::Scaled(int newWidth, int newHeight) const {
  if (IsEmpty()) return {};
  return ToPicture(
      ViewAsImage(*this).scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Picture Picture::Cropped(int left, int top, int newWidth, int newHeight) const {
  return ToPicture(ViewAsImage(*this).copy(left, top, newWidth, newHeight));
}

Picture Picture::Blurred(int radius, int iterations) const {
  if (IsEmpty()) return {};
  Picture result = *this;
  for (int pass = 0; pass < iterations; ++pass)
    result = BlurAlong(BlurAlong(result, radius, true), radius, false);
  for (std::size_t alpha = Channels - 1; alpha < result.rgba.size(); alpha += Channels)
    result.rgba[alpha] = 255;
  return result;
}

}  // namespace pt
