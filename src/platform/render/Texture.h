#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Picture.h"

namespace pt {

class Sprite;

// One level of a texture as the driver takes it: four bytes a pixel, or the level's colour blocks.
struct TextureLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

struct TextureLevels {
  bool blocks = false;
  std::vector<TextureLevel> levels;
};

// A picture for a material. Its pixels are only made when it is first drawn, or prepared ahead, so a run
// without a window never decodes one.
class Texture {
 public:
  explicit Texture(std::function<Picture()> source, bool repeats = false);

  // Null for an empty sprite. Sprites of the same name share one texture.
  static std::shared_ptr<const Texture> FromSprite(const Sprite& sprite, bool repeats = false);
  // An SVG, PNG or JPEG below the asset root. Null, with an error line, when there is none.
  static std::shared_ptr<const Texture> Load(std::string_view assetPath, bool repeats = false);

  Picture MakePicture() const { return (*source)(); }
  bool repeats() const { return repeats_; }

  // What the driver is given: the picture with its colours premultiplied by its alpha, so that clear pixels
  // leave no fringe when they are filtered, then each level half the size of the one before, down to one
  // pixel. An empty picture gives one white pixel.
  static std::vector<Picture> MakeLevels(Picture picture);
  // The levels packed in colour blocks where the driver samples those and nothing is lost: when the picture
  // is opaque and each level's sides are multiples of four or shorter than four. Otherwise their pixels.
  static TextureLevels ForDriver(Picture picture, bool blocksSampled);
  // Starts making the levels on a worker thread, so that the first draw only has to hand them over. The
  // source must be safe to run on any thread, as the engine's own are. Once is enough; unprepared, they are
  // made when the texture is first drawn.
  void Prepare(bool blocksSampled) const;
  // The prepared levels, waiting for them if need be, or else levels made now.
  TextureLevels TakeLevels(bool blocksSampled) const;

 private:
  struct Prepared;

  std::shared_ptr<const std::function<Picture()>> source;
  bool repeats_;
  std::shared_ptr<Prepared> prepared;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace pt
