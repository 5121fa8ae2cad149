#pragma once

#include "platform/scene/Component.h"

namespace pt {

// A Bezier path whose control points are its children, in order. PTUtility::Lerp walks along its Points.
class Curve : public Component {
 public:
  static constexpr float MinStep = 0.05f;

  // How the path is drawn while it is edited.
  Color color = White;
  float step = 0.1f;
  bool showPath = true;

  RECORD_FIELDS(color, step, showPath);

  std::vector<Ref<SceneObject>> positions;

  // In the world.
  std::vector<Vec3> Points() const;

  void AddChild();
  void DuplicateLast();
  // Moves the curve's origin to the middle of its points, which stay where they are.
  void ToCenter();
  void RefreshPoints() { positions = object().children(); }
  // Shows or hides the path, as it runs now.
  void ToggleGizmos();

 protected:
  void OnCreate() override;

 private:
  void Append(Ref<SceneObject> point);

  bool isEditMode = false;
};

}  // namespace pt
