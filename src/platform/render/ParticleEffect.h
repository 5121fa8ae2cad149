/*
 * Describes a particle effect as plain data: a duration, a loop flag and a list of emitters that
 * each carry their own ranges and curves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"

namespace pt {

class Json;

// What a ParticleSystem plays, as written in effects/<name>.json (see docs/rendering.md).
struct ParticleEffect {
  NESTED_NAMED_ENUM(Shape, point, sphere, cone, disc, ring, box);

  // Written as one number, or as [least, most].
  struct Range {
    float least = 0;
    float most = 0;

    void ReadFrom(const Json& json);
  };

  struct Emitter {
    std::string sprite = "soft";
    std::string texture;
    bool additive = false;
    float rate = 0;
    // Made once when the delay is over and, in a looping effect, again for each further duration.
    int burst = 0;
    float delay = 0;
    Range life{1, 1};
    Range speed;
    Range size{0.4f, 0.4f};
    Shape shape = Shape::point;
    float radius = 0;
    // Degrees between straight up and the cone's edge, so 25 opens 50 degrees across.
    float angle = 25;
    // Full lengths of the sides: 1 reaches half a unit each way.
    Vec3 box{1};
    Vec3 offset{0};
    float gravity = 0;
    float drag = 0;
    Range spin;
    Range rotation;
    float wander = 0;
    std::vector<Color> colors;
    std::vector<float> sizeOverLife;
    // Full for two thirds of the life, then a straight fade to nothing.
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    bool flat = false;
    bool local = false;

    RECORD_FIELDS(sprite, texture, additive, rate, burst, delay, life, speed, size, shape, radius, angle, box,
                  offset, gravity, drag, spin, rotation, wander, colors, sizeOverLife, alphaOverLife, flat,
                  local)
  };

  // Null when there is no such file.
  static std::shared_ptr<const ParticleEffect> Load(std::string_view name);

  float duration = 1;
  bool loop = false;
  std::vector<Emitter> emitters;

  RECORD_FIELDS(duration, loop, emitters)
};

}  // namespace pt
