// The flesh on the cats' shared skeleton. Sizes are multiples of the standard cat's; the rest are amounts
// from 0 to about 1.
#pragma once

#include <string_view>

namespace pt {

struct Physique {
  float size = 1;
  float belly = 1;
  float limbs = 1;
  float cheeks = 1;
  float muzzle = 1;
  float eyeSize = 1;
  float eyeSlant = 0;  ///< Degrees by which the outer corners rise.
  float noseSize = 1;
  float earWidth = 1;
  float earHeight = 1;
  float earSpread = 0;  ///< Degrees further down the sides of the head.
  float earRound = 0;
  float earFold = 0;  ///< Degrees by which the tips fall forward; negative curls them back.
  float earTufts = 0;
  float tailLength = 1;
  float tailWidth = 1;
  float tailPlume = 0;
  float tailTuft = 0;
  float cheekFur = 0;
  float ruff = 0;
  float mane = 0;
  float whiskers = 1;

  /// The field that recipes call `name`; null when there is none.
  float* Find(std::string_view name);
};

}  // namespace pt
