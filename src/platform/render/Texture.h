#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/Picture.h"

namespace pt {

class Sprite;

// A picture for a material. Its pixels are only made when it is first drawn, so a run without a window never
// decodes one.
class Texture {
 public:
  explicit Texture(std::function<Picture()> source, bool repeats = false)
      : source(std::move(source)), repeats_(repeats) {}

  // Null for an empty sprite. Sprites of the same name share one texture.
  static std::shared_ptr<const Texture> FromSprite(const Sprite& sprite, bool repeats = false);
  // An SVG, PNG or JPEG below the asset root. Null, with an error line, when there is none.
  static std::shared_ptr<const Texture> Load(std::string_view assetPath, bool repeats = false);

  Picture MakePicture() const { return source(); }
  bool repeats() const { return repeats_; }

 private:
  std::function<Picture()> source;
  bool repeats_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace pt
