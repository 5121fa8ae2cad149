// One clip of a cat, as it is written: key poses with easing, and motions layered over them. Baking adds what
// every living cat does anyway: it breathes, its tail sways, and its tail and ears trail behind its moves.
#pragma once

#include <optional>

#include "creature/Pose.h"
#include "mesh/Easing.h"

namespace pt {

struct Act {
  struct Key {
    float time = 0;
    Pose pose;
    Easing ease = nullptr;  ///< Of the way to this key.
  };

  /// A repeating offset that fades in and out at the ends of its span.
  struct Wave {
    enum class Shape { Sine, Bounce, Pulse };

    Pose amount;
    Shape shape = Shape::Sine;
    float period = 1;
    float phase = 0;  ///< In periods.
    float from = 0;
    float to = 0;
    bool alternate = false;  ///< The right side runs half a period behind the left.
  };

  /// Steps that keep a planted paw still on ground passing at `speed`.
  struct Gait {
    float speed = 0;
    float period = 1;
    float duty = 0.5f;  ///< The share of the period that a paw is planted.
    float lift = 0.1f;
    Vec4 phases{0};  ///< Left and right paw, left and right foot.
  };

  std::string name;
  float duration = 1;
  bool loop = true;
  std::vector<Key> keys;
  std::vector<Wave> waves;
  std::optional<Gait> gait;
  std::vector<ClipEvent> events;
  Extras extras = Extras::object();
  bool holdsProps = false;

  Pose Sample(float time) const;
  /// `firstBone` is the node of the rig's first bone in `model`. Bones that stay at rest get no channel.
  Clip Bake(const Rig& rig, const Model& model, int firstBone) const;
};

/// Shuts and opens the eyes through bones of their own, so that it can play over any other clip.
Clip BakeBlink(const Model& model, int firstBone);

}  // namespace pt
