#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Picture.h"

class QImage;
class QRect;
class QSize;

namespace pt {

// Something an Image can show: an SVG, PNG or JPEG file, or a picture made while the game runs. Cheap to
// copy; a file is only read when it is first drawn. A default-made sprite is empty and tests false.
class Sprite {
 public:
  Sprite() = default;

  // "Price.Gold" is icons/Price/Gold.svg, or else portraits/Price/Gold.png. Empty when there is neither.
  static Sprite FromKey(std::string_view key);
  // A path below the asset root. Empty when there is no such file.
  static Sprite FromFile(std::string_view assetPath);
  static Sprite FromPicture(Picture picture);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The key or the path it was asked for by; empty for a picture.
  const std::string& Name() const;
  // Width over height.
  float Aspect() const;
  // The sprite stretched to that many pixels.
  Picture Rasterize(int width, int height) const;
  // The part of it, stretched to `drawn`, that the interface shows: premultiplied, as its textures take it.
  QImage RasterizeForDisplay(QSize drawn, QRect part) const;
  // The pixels of a sprite made from a picture, else none.
  const Picture* SourcePicture() const;

 private:
  struct Source;
  explicit Sprite(std::shared_ptr<Source> source) : source(std::move(source)) {}
  static Sprite Load(std::string_view name, std::initializer_list<std::string> candidates);

  std::shared_ptr<Source> source;
};

}  // namespace pt
