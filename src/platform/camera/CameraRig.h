#pragma once

#include "platform/base/EnumNames.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"

namespace pt {

// `HardOut` leaves the old shot at full speed and settles gently into the new one.
NAMED_ENUM(BlendStyle, Cut, HardOut, EaseInOut);

// Beside a Camera: moves it to the leading VirtualCamera every frame, and blends when the lead changes.
class CameraRig : public Component {
 public:
  Ref<VirtualCamera> liveCamera() const { return live; }
  bool isBlending() const { return blendLeft > 0; }

  // Used by the next change of lead.
  BlendStyle defaultBlend = BlendStyle::HardOut;
  float blendSeconds = 1;

  RECORD_FIELDS(defaultBlend, blendSeconds)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Film();

  Bound<Camera> camera{this, ""};
  Ref<VirtualCamera> live;
  VirtualCamera::Shot blendFrom;
  BlendStyle blend = BlendStyle::Cut;
  float blendLeft = 0;
};

}  // namespace pt
