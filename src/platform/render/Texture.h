#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Picture.h"

namespace pt {

class Sprite;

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
  // Starts making the levels on a worker thread, so that the first draw only has to hand them over. The
  // source must be safe to run on any thread, as the engine's own are. Once is enough; unprepared, they are
  // made when the texture is first drawn.
  void Prepare() const;
  // The prepared levels, waiting for them if need be, or else levels made now.
  std::vector<Picture> TakeLevels() const;

 private:
  struct Prepared;

  std::shared_ptr<const std::function<Picture()>> source;
  bool repeats_;
  std::shared_ptr<Prepared> prepared;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace pt
