#pragma once

#include "platform/scene/Component.h"

namespace pt {

// The colours that light a scene. The ambient bands tint whatever the sun does not reach, by the way it
// faces.
struct Light {
  Color ambientSky = Rgb(0xC9CCEE);
  Color ambientEquator = Rgb(0xC4BFDF);
  Color ambientGround = Rgb(0xBDADBD);
  // A sky mesh's material may overrule these two with its "sun" and "horizon".
  Color sunColor = Rgb(0xFFFBEE);
  Color horizonColor = Rgb(0xE6F7FB);
  Color zenithColor = Rgb(0x8CCFF2);
  // The way the sunlight falls, as Euler angles.
  Vec3 sunAngles{45, 74, 0};

  Vec3 toSun() const { return FromEuler(sunAngles) * -WorldForward; }

  RECORD_FIELDS(ambientSky, ambientEquator, ambientGround, sunColor, horizonColor, zenithColor, sunAngles)
};

// The light of the loaded scene.
class Lighting : public Component, public Light {
 public:
  // A scene that has none is given one with the default light.
  static Lighting& Current();

 protected:
  void OnCreate() override;
};

}  // namespace pt
