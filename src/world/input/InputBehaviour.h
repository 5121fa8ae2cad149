#pragma once

#include <limits>

#include "platform/base/Action.h"
#include "platform/scene/Component.h"

namespace pt {

// The base of everything in the world that can be tapped. It needs a collider, on its own object or on one
// above it, on a layer that the InputManager looks at.
class InputBehaviour : public Component {
 public:
  Action<> onClick;
  // Runs as a finger comes down on the object, before anyone can tell a tap from a drag.
  Action<> onPress;
  // Of several objects under one finger, the highest is pressed.
  int priority = -1;
  // Unless something of at least this priority stands in front of it, as a cat before the meal bowl does.
  int givesWayFrom = std::numeric_limits<int>::max();

  void OnPointerDown();
  // Runs `onClick` if the press and this release make a tap.
  void OnPointerUp();
  void OnPointerClick() const { onClick(); }

 protected:
  // Sets all that a tappable object needs: ListenForTaps("Focus", 50, {this, &CatCollider::OnClick}).
  void ListenForTaps(std::string_view layer, int tapPriority, Action<> onTap);

 private:
  bool onPointerDownIsInputOverUI = false;
};

}  // namespace pt
