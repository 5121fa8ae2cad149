#pragma once

#include <optional>

#include "foundation/singletons/Singleton.h"

namespace pt {

class InputBehaviour;

// Turns one finger into a press and a release on the tappable object under it. The mouse's main button is a
// finger too.
class InputManager : public Singleton<InputManager> {
 public:
  enum class InputStatus { None = -1, Down, Drag, Up };

  // The longest tap in seconds, and the farthest that it may slide in pixels.
  static constexpr float clickThreshold = 0.2f;
  static constexpr float InputMoveThreshold = 7;

  // When the last press reached a tappable object, and which one that was.
  double timestamp = 0;
  Ref<InputBehaviour> selected;
  InputStatus status = InputStatus::None;

  static bool IsInputOverUI() { return IsMouseOverUI() || IsFingerOverUI(); }
  static bool IsMouseOverUI();
  static bool IsFingerOverUI();

  // Whether the release was a tap. Only the first call after it can say so.
  bool IsClick();

  // Chooses the object that a press along the ray would reach.
  Ref<InputBehaviour> UpdateTarget(Ray ray);

 protected:
  void OnUpdate() override;

 private:
  void Press(Vec2 position);
  void Release(Vec2 position);

  std::optional<bool> IsMoved;
  std::optional<Vec2> inputDownPosBuffer;
  Ref<InputBehaviour> target;
};

}  // namespace pt
