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

// One box pass along every row or every column, with the edge pixels standing in for those beyond it. Each
// line is copied out with that margin first, so the running sums need no bounds checks, and the rounded
// averages come from a table rather than a division per channel.
void BlurAlong(Picture& picture, int radius, bool horizontal) {
  const int length = horizontal ? picture.width : picture.height;
  const int lines = horizontal ? picture.height : picture.width;
  const int window = 2 * radius + 1;
  const std::size_t step = horizontal ? Channels : static_cast<std::size_t>(picture.width) * Channels;
  const std::size_t lineStep = horizontal ? static_cast<std::size_t>(picture.width) * Channels : Channels;
  std::vector<std::uint8_t> average(static_cast<std::size_t>(255 * window + 1));
  for (std::size_t sum = 0; sum < average.size(); ++sum)
    average[sum] = static_cast<std::uint8_t>((static_cast<int>(sum) + radius) / window);
  // The line with `radius` copies of its first pixel before it and `radius + 1` of its last after it.
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(length + window) * Channels);
  for (int line = 0; line < lines; ++line) {
    std::uint8_t* pixels = picture.rgba.data() + static_cast<std::size_t>(line) * lineStep;
    for (int along = -radius; along < length + radius + 1; ++along) {
      const std::uint8_t* from = pixels + static_cast<std::size_t>(std::clamp(along, 0, length - 1)) * step;
      std::copy_n(from, Channels, &padded[static_cast<std::size_t>(along + radius) * Channels]);
    }
    int sums[Channels - 1] = {};
    for (int along = 0; along < window; ++along) {
      for (int channel = 0; channel < Channels - 1; ++channel)
        sums[channel] += padded[static_cast<std::size_t>(along) * Channels + channel];
    }
    for (int along = 0; along < length; ++along) {
      std::uint8_t* to = pixels + static_cast<std::size_t>(along) * step;
      const std::uint8_t* entering = &padded[static_cast<std::size_t>(along + window) * Channels];
      const std::uint8_t* leaving = &padded[static_cast<std::size_t>(along) * Channels];
      for (int channel = 0; channel < Channels - 1; ++channel) {
        to[channel] = average[static_cast<std::size_t>(sums[channel])];
        sums[channel] += entering[channel] - leaving[channel];
      }
    }
  }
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
  for (int pass = 0; pass < iterations; ++pass) {
    BlurAlong(result, radius, true);
    BlurAlong(result, radius, false);
  }
  for (std::size_t alpha = Channels - 1; alpha < result.rgba.size(); alpha += Channels)
    result.rgba[alpha] = 255;
  return result;
}

}  // namespace pt
