#pragma once

#include "foundation/singletons/Singleton.h"
#include "platform/camera/VirtualCamera.h"

namespace pt {

// The island's camera.
// TODO(world/camera): panning, zooming, focusing and the camera events.
class CameraController : public Singleton<CameraController> {
 public:
  Bound<VirtualCamera> normalCam{this, "normalCam"};
};

}  // namespace pt
