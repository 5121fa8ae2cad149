#pragma once

// The raw pointer events of a solid item and of whatever inside it has no handler of its own.
//
//   PointerHandler::On(object()).onDrag.Add(this, &ScrollView::Drag);

#include "platform/base/Action.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace pt {

// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

class PointerHandler : public Component {
 public:
  enum class DragAxis { Any, Horizontal, Vertical };
  using Event = Action<const PointerEvent&>;

  // The object's handler, added if it has none.
  static PointerHandler& On(SceneObject& object);

  Event onDown;
  // Follows every onDown: when the finger lifts, or when a list around the item starts to scroll.
  Event onUp;
  // After onUp, when the finger lifted on the item that it pressed.
  Event onClick;
  // The pressing finger comes onto the item (just before onDown, too) and leaves it.
  Event onEnter;
  Event onLeave;

  Event onBeginDrag;
  Event onDrag;
  Event onEndDrag;
  // A drag that starts the other way goes to a handler further out.
  DragAxis dragAxis = DragAxis::Any;

  // Notches of the wheel.
  Action<Vec2> onScroll;
};

}  // namespace pt
