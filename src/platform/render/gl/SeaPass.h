#pragma once

#include "platform/render/Sea.h"
#include "platform/render/ShoreMap.h"
#include "platform/render/gl/Painter.h"

namespace pt {

// Draws the Sea, and keeps its shore map and its mesh in step with the land that is in the scene.
class SeaPass {
 public:
  // The parts of its mesh: the open sea, the coast and the see-through coast.
  static constexpr int Kinds = 3;

  void Paint(Painter& painter, const Sea& sea);

 private:
  void Survey(float level);

  std::vector<Ref<Shore>> surveyed;
  // Kept without its cells, which the driver holds.
  ShoreMap shore;
  GlTexture shoreTexture;
  std::shared_ptr<const Mesh> surface;
};

}  // namespace pt
