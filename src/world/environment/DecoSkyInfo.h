#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/base/Record.h"

namespace pt {

// The light and the sea that go with a sky.
struct DecoSkyInfo {
  Color ambientSkyColor = White;
  Color ambientEquatorColor = White;
  Color ambientGroundColor = White;
  std::string waterMaterial;
  bool lensFlare = true;
  RECORD_FIELDS(ambientSkyColor, ambientEquatorColor, ambientGroundColor, waterMaterial, lensFlare)

  static constexpr std::string_view DefaultSky = "Sky/default";

  // From materials/skies.json. A sky that is not listed there gets the default sky's.
  static DecoSkyInfo Of(std::string_view skyTemplate);
};

}  // namespace pt
