/*
 * Picks a quality preset from a constant table; a level of -1 reads the first row and 9 the last.
 */
#include "platform/render/Quality.h"

#include <algorithm>

namespace pt {

const QualityPreset& QualityPreset::At(int level) {
  static constexpr QualityPreset Presets[Count] = {
      {1024, 1, false, 3.0f, false, false},
      {1024, 1, false, 2.4f, false, true},
      {2048, 1, false, 1.8f, true, true},
      {2048, 4, true, 0.8f, true, true},
  };
  return Presets[std::clamp(level, 0, Count - 1)];
}

}  // namespace pt
