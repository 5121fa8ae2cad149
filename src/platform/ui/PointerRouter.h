#pragma once

// Hands the touches of each frame to the PointerHandlers under them. The UI follows one finger at a time.

#include <optional>

#include "platform/input/Input.h"
#include "platform/ui/PointerHandler.h"

namespace pt {

class Widget;

class PointerRouter {
 public:
  // The widget that a touch at this screen position would land on.
  static Ref<Widget> WidgetAt(Vec2 position);

  void Update();

 private:
  struct Press {
    int finger = 0;
    Vec2 start;
    Ref<Widget> hit;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragged;
    bool inside = false;
    bool dragDecided = false;
  };

  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void StartDrag(const PointerEvent& event);
  void Release(const PointerEvent& event, bool clicks);

  std::optional<Press> press;
};

}  // namespace pt
