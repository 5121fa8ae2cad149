#pragma once

#include "platform/base/Record.h"
#include "platform/scene/Component.h"

namespace pt {

// Keeps its object parallel to the screen.
class Billboard : public Component {
 public:
  // When off, it turns only when it starts and when it is told to.
  bool update = true;
  RECORD_FIELDS(update)

  void LookCamera();
  // For a billboard that has outlived a scene.
  void RefreshCamera();

 protected:
  void OnStart() override { LookCamera(); }
  void OnLateUpdate() override {
    if (update) LookCamera();
  }

 private:
  Ref<SceneObject> camTransform;
};

}  // namespace pt
