/*
 * Converts points between world, viewport and screen space, and picks the cameras to draw. World
 * points first go into the camera's own axes and are then divided by the size of the view at their
 * depth; the way back undoes these steps in reverse. Screen points differ from viewport points
 * only by the screen's size in pixels.
 */
#include "platform/camera/Camera.h"

#include <algorithm>

#include "platform/camera/PostEffects.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// At least one pixel each way, so that dividing by it is defined; the 1 in z leaves distances
// alone.
Vec3 ScreenSize() { return {std::max(Screen::Width(), 1), std::max(Screen::Height(), 1), 1}; }

}  // namespace

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(PostEffects);

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : All()) {
    // The tag wins even for a camera that does not draw to the screen.
    if (camera->object().tag() == "MainCamera") return camera;
    if (camera->drawsToScreen && (!first || camera->order < first->order)) first = camera;
  }
  return first;
}

std::vector<Ref<Camera>> Camera::OnScreen() {
  std::vector<Ref<Camera>> cameras(All().begin(), All().end());
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->drawsToScreen; });
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return cameras;
}

void Camera::OnAfterRead() {
  if (layers.empty()) return;
  cullingMask.bits = 0;
  for (const std::string& layer : layers) cullingMask.bits |= Layer::Named(layer).bit();
}

Vec2 Camera::HalfSizeAt(float distance) const {
  // With fieldOfView 90 and distance 10 the half height is 10 * tan(45 degrees) = 10, and on a
  // 540x960 screen the half width is then 5.625.
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
  return {height * ScreenSize().x / ScreenSize().y, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  constexpr float Tiny = 1e-5f;
  const Vec3 local = glm::conjugate(object().rotation()) * (world - object().position());
  // A point level with the camera has z near 0, which would make the perspective divisor 0.
  return {Vec2(local) / HalfSizeAt(std::abs(local.z) < Tiny ? Tiny : local.z) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return object().position() +
         object().rotation() * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec2 slope = orthographic ? Vec2(0) : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
  return {ViewportToWorldPoint({viewport, nearPlane}), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) { return viewport * ScreenSize(); }
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) { return screen / ScreenSize(); }

Mat4 Camera::Projection(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
  const float width = orthographicSize * aspect;
  return glm::orthoLH_NO(-width, width, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

}  // namespace pt
