// Bakes ambient occlusion into vertex colours, so that creases and undersides fall into a soft violet shade.
#pragma once

#include "model/Model.h"

namespace pt {

struct OcclusionSettings {
  float strength = 0.7f;  ///< 0 bakes nothing.
  float reach = 0;        ///< How far shade spreads; 0 picks it from the model's size.
  bool ground = true;     ///< Whether the model stands on the plane y = 0.
};

void BakeOcclusion(Model& model, const OcclusionSettings& settings);

}  // namespace pt
