/*
 * Shows live 3D models inside a layout item. The first call to stage() makes the view's own stage
 * object, and OnAttach puts a camera under it and adds a ViewItem that draws what the camera sees.
 * Refit, hooked to UiSystem::afterLayout, then fits that item to the layout and asks for a redraw.
 * Frame and ToScreen both work from the camera's field of view, so they need OnAttach to have run.
 */
#include "platform/ui/ModelView.h"

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/items/ViewItem.h"

namespace pt {
namespace {

// Stages stand in a row, further apart than their cameras see, so that a screen never shows another's cat.
const Vec3 FirstStage(-3000, 0, 0);
const Vec3 StageStep(-150, 0, 0);
constexpr int StageCount = 16;
constexpr float FarPlane = 100;

ProcessState<int> stagesMade;

}  // namespace

SceneObject& ModelView::stage() {
  if (!stage_) {
    stage_ = SceneObject::Create("stage", &object());
    stage_->SetLayer(Layer::Named("UI"));
    // The count wraps at 16, so stages run from x = -3000 to x = -5250.
    stage_->SetLocalPosition(FirstStage + StageStep * static_cast<float>((*stagesMade)++ % StageCount));
  }
  return *stage_;
}

void ModelView::Frame(float span, float lookHeight) {
  // Half the span over the tangent of half the angle: a span of 2 at 60 degrees puts the camera
  // about 1.73 units away.
  const float distance = span / 2 / std::tan(glm::radians(camera_->fieldOfView) / 2);
  const Quat tilt = FromEuler({item().property("pitch").toFloat(), 0, 0});
  // Backing off along the tilted forward direction keeps the point at `lookHeight` in the middle
  // of the view at any pitch.
  camera_->transform().SetLocalPose(WorldUp * lookHeight - tilt * WorldForward * distance, tilt);
}

Vec2 ModelView::ToScreen(Vec3 worldPoint) const {
  const Rect rect = widget().ScreenRect();
  const Vec3 local = camera_->transform().InverseTransformPoint(worldPoint);
  // Scale shrinks with depth: in a view 400 pixels high with a 90 degree field, a point 2 units
  // deep gets 100 pixels per unit. The point has to lie in front of the camera.
  const float pixelsPerUnit = rect.height / 2 / (local.z * std::tan(glm::radians(camera_->fieldOfView) / 2));
  return rect.center() + Vec2(local) * pixelsPerUnit;
}

void ModelView::OnAttach() {
  camera_ = SceneObject::Create("camera", &stage())->AddComponent<Camera>();
  camera_->drawsToScreen = false;
  camera_->subject = stage_;
  camera_->backgroundColor = Color(0);
  camera_->fieldOfView = item().property("fieldOfView").toFloat();
  camera_->farPlane = FarPlane;
  camera_->background = Camera::Background::color;
  Frame(item().property("span").toFloat(), item().property("lookHeight").toFloat());

  view = std::make_unique<ViewItem>(item(), [camera = camera_](int width, int height) {
           if (camera)
             Guard("drawing a model view", [&] { Renderer::Instance().Draw(*camera, width, height); });
         }).release();
  // Refit scales the view down, and only this origin keeps its corner on the item's corner.
  view->setTransformOrigin(QQuickItem::TopLeft);
  view->setZ(-1);
  UiSystem::afterLayout().Add(this, &ModelView::Refit);
}

void ModelView::Refit() {
  if (!item().isVisible()) return;
  // The framebuffer has the view's size, which therefore has to be in pixels.
  const qreal pixelsPerUnit = Stage::Get().pixelsPerUnit();
  // At 2.5 pixels per unit, an item 100 units wide gets a view of 250, which the scale of 0.4
  // brings back to 100.
  view->setSize((item().size() * pixelsPerUnit).toSize());
  view->setScale(1 / pixelsPerUnit);
  view->update();
}

}  // namespace pt
