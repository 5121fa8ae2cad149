#pragma once

#include <vector>

#include "platform/ui/Sprite.h"

namespace pt {

// A hand-picked list of sprites, found by name.
class DataAssetSpriteList {
 public:
  explicit DataAssetSpriteList(std::vector<Sprite> list) : sprites(std::move(list)) {}

  // Empty, with an error, for an unknown name.
  Sprite Get(std::string_view ObjName) const;

 private:
  std::vector<Sprite> sprites;
};

}  // namespace pt
