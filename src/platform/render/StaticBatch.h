#pragma once

#include "platform/render/Listed.h"

namespace pt {

// Copies the small meshes below its object into one, so that neighbours of one material are a single draw.
// Each renderer can still be hidden, given another material or moved; one that moves is drawn by itself
// again.
class StaticBatch : public Listed<StaticBatch> {
 public:
  // The renderer calls this before it draws; only the first call does anything.
  void Build();

 private:
  bool built = false;
};

}  // namespace pt
