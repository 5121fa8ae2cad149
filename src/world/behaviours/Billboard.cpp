/*
 * Copies the main camera's rotation onto the object, looking the camera up only while none is
 * cached or when RefreshCamera is called.
 */
#include "world/behaviours/Billboard.h"

#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(Billboard);

void Billboard::LookCamera() {
  if (!camTransform) RefreshCamera();
  if (camTransform) transform().SetRotation(camTransform->rotation());
}

void Billboard::RefreshCamera() {
  const Ref<Camera> camera = Camera::Main();
  camTransform = camera ? &camera->object() : nullptr;
}

}  // namespace pt
