#pragma once

#include "platform/render/Sea.h"
#include "platform/render/ShoreMap.h"
#include "platform/render/gl/Painter.h"

namespace pt {

// Draws the Sea, and keeps its shore map and its mesh in step with the land that is in the scene.
class SeaPass {
 public:
  void Paint(Painter& painter, const Sea& sea);

 private:
  void Survey(float level);

  std::vector<Ref<Shore>> surveyed;
  // Without its cells, which the driver holds.
  ShoreMap shore;
  GlTexture shoreTexture;
  // Its first part is the open sea and its second the coast.
  std::shared_ptr<const Mesh> surface;
};

}  // namespace pt
