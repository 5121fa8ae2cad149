#pragma once

// Live models inside a screen. The view has a stage of its own, far from the island, with a camera that sees
// nothing else. Put a model under `stage()`, or under one of the layout's Spots.

#include "platform/ui/Control.h"

namespace pt {

class Camera;
class ViewItem;

class ModelView : public Control {
 public:
  // In world units. Its origin is the floor in the middle of the view; the camera looks along +z.
  SceneObject& stage();
  Camera& camera() const { return *camera_; }
  // Takes in `span` units from top to bottom, around the point `lookHeight` above the origin.
  void Frame(float span, float lookHeight);
  // Where a world point on the stage shows, in screen pixels.
  Vec2 ToScreen(Vec3 worldPoint) const;

 protected:
  void OnAttach() override;

 private:
  void Refit();

  Ref<SceneObject> stage_;
  Ref<Camera> camera_;
  ViewItem* view = nullptr;  // A child of the item.
};

}  // namespace pt
