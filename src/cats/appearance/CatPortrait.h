#pragma once

// A cat's portrait as it is dressed now. A cat that wears nothing shows its drawn portrait; a dressed one is
// filmed in a small studio of its own, sitting as in the drawn one, and the picture is kept until what it
// wears changes. Where nothing can draw (a game without a window), every cat shows its drawn portrait.

#include <vector>

#include "platform/ui/Sprite.h"

namespace pt {

class CatData;

class CatPortrait {
 public:
  static constexpr int Size = 256;

  static Sprite Of(const CatData& cat);
  // The drawn portrait of the kind.
  static Sprite Drawn(const CatData& cat);
  // Forgets every filmed portrait, so that the next ask films again.
  static void Forget();

 private:
  static Picture Film(const CatData& cat);
};

}  // namespace pt
