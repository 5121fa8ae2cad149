#pragma once

#include <future>

#include "platform/render/Sea.h"
#include "platform/render/ShoreMap.h"
#include "platform/render/gl/Painter.h"

namespace pt {

// Draws the Sea, and keeps its shore map and its mesh in step with the land that is in the scene.
class SeaPass {
 public:
  // The parts of its mesh: the open sea, the coast and the see-through coast.
  static constexpr int Kinds = 3;

  // Starts working out the shore map on another thread when the land has changed, so that Paint, which
  // comes after the frame's shadows and solid things, finds it done.
  void Foresee(const Sea& sea);
  void Paint(Painter& painter, const Sea& sea);

 private:
  struct Lands {
    std::vector<Ref<Shore>> shores;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    std::vector<ShoreMap::Land> lands;
    float level = 0;

    bool operator==(const Lands& other) const;
  };
  struct Surveyed {
    ShoreMap shore;
    Mesh surface;
  };

  bool Surveys() const;
  static Lands LandsNow(float level);
  static Surveyed SurveyOf(std::span<const ShoreMap::Land> lands, float level);
  void Survey(float level);

  std::vector<Ref<Shore>> surveyed;
  // What Foresee started on, and its answer: after it, so that a pass that goes waits for the answer first.
  Lands foreseen;
  std::future<Surveyed> foreseeing;
  // Kept without its cells, which the driver holds.
  ShoreMap shore;
  GlTexture shoreTexture;
  std::shared_ptr<const Mesh> surface;
};

}  // namespace pt
