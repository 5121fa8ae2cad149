/*
 * Finds the topmost solid item under a finger and turns that finger's touches into PointerHandler
 * events. Update starts a press in Begin and feeds its later touches to Follow, which may hand the
 * gesture to a dragging handler through StartDrag and ends it through Release. The state between
 * frames is `press`, which exists from a touch that lands on a widget until that finger lifts.
 * Handlers are looked up from the hit widget outwards, so an inner one wins over those around it.
 */
#include "platform/ui/PointerRouter.h"

#include <private/qquickitem_p.h>

#include "platform/base/Log.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"

namespace pt {
namespace {

constexpr float DragThresholdUnits = 20;

// `point` is in the item's own coordinates.
NodeItem* SolidItemAt(QQuickItem& item, QPointF point) {
  auto* node = qobject_cast<NodeItem*>(&item);
  // An item that doesn't block input takes its whole subtree out of the search.
  if (node && !node->blocksInput()) return nullptr;
  // Only a clipping item limits its children; otherwise a child can be hit where it sticks out of
  // its parent.
  if (item.clip() && !item.boundingRect().contains(point)) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
  // Reverse paint order meets the child drawn on top first.
  for (QQuickItem* child : children | std::views::reverse) {
    const QQuickItemPrivate* details = QQuickItemPrivate::get(child);
    if (!child->isVisible() || details->culled) continue;
    QTransform toParent;
    details->itemToParentTransform(toParent);
    // An item scaled to zero has no inverse, and no point can be mapped into it.
    if (!toParent.isInvertible()) continue;
    if (NodeItem* found = SolidItemAt(*child, toParent.inverted().map(point))) return found;
  }
  if (!node || !node->solid() || !node->drawn()) return nullptr;
  // The reach widens the box on every side: with a reach of 10, an item 100 wide is hit from x =
  // -10 to 110.
  const qreal reach = node->reach();
  return node->boundingRect().adjusted(-reach, -reach, reach, reach).contains(point) ? node : nullptr;
}

template <class Test>
Ref<PointerHandler> HandlerAbove(const Ref<Widget>& hit, Test wanted) {
  // Interactability is asked of the hit widget alone. Further out, a disabled or unwanted handler
  // is passed over and the climb goes on.
  if (!hit || !hit->IsInteractableInHierarchy()) return {};
  for (Ref<SceneObject> object = &hit->object(); object; object = object->parent()) {
    const Ref<PointerHandler> handler = object->GetComponent<PointerHandler>();
    if (handler && handler->enabled() && wanted(*handler)) return handler;
  }
  return {};
}

// A handler that listens only for drags, scrolling or enter and leave doesn't count as pressed.
bool TakesPresses(const PointerHandler& handler) { return handler.onDown || handler.onUp || handler.onClick; }

void Send(const Ref<PointerHandler>& handler, PointerHandler::Event PointerHandler::* kind,
          const PointerEvent& event) {
  if (handler) Guard("a pointer handler", [&] { ((*handler).*kind)(event); });
}

}  // namespace

PointerHandler& PointerHandler::On(SceneObject& object) {
  return *object.GetOrAddComponent<PointerHandler>();
}

bool Input::IsOverUI(Vec2 position) { return static_cast<bool>(PointerRouter::WidgetAt(position)); }

Ref<Widget> PointerRouter::WidgetAt(Vec2 position) {
  Stage* stage = Stage::Existing();
  if (!stage) return {};
  const QPointF point = stage->canvas().mapFromScene(stage->ScreenToWindow(position));
  // The solid item may have no live widget of its own, so the nearest one above it stands for it.
  for (QQuickItem* item = SolidItemAt(stage->canvas(), point); item; item = item->parentItem()) {
    const auto* node = qobject_cast<NodeItem*>(item);
    if (node && node->widget && node->widget->alive()) return node->widget;
  }
  return {};
}

void PointerRouter::Update() {
  for (const Touch& touch : Input::Touches()) {
    // While one finger holds a press, touches of other fingers are ignored.
    if (!press && touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (press && press->finger == touch.finger) {
      Follow(touch);
    }
  }
  if (Input::ScrollDelta() == Vec2()) return;
  const auto scrolled = HandlerAbove(WidgetAt(Input::MousePosition()),
                                     [](auto& handler) { return static_cast<bool>(handler.onScroll); });
  if (scrolled) Guard("a pointer handler", [&] { scrolled->onScroll(Input::ScrollDelta()); });
}

void PointerRouter::Begin(const Touch& touch) {
  const Ref<Widget> hit = WidgetAt(touch.position);
  const Ref<PointerHandler> pressed = HandlerAbove(hit, TakesPresses);
  // This comes before the test for a hit, so a touch beside the UI ends text input too.
  if (!pressed || !pressed->object().GetComponent<TextInput>()) TextInput::DeselectAny();
  if (!hit) return;
  // The press is kept even when no handler takes presses, since a drag may still find one from
  // `hit`.
  press =
      Press{.finger = touch.finger, .start = touch.position, .hit = hit, .pressed = pressed, .inside = true};
  const PointerEvent event{touch.position, {}, touch.position};
  Send(pressed, &PointerHandler::onEnter, event);
  Send(pressed, &PointerHandler::onDown, event);
}

void PointerRouter::Follow(const Touch& touch) {
  const PointerEvent event{touch.position, touch.delta, press->start};
  if (touch.delta != Vec2()) {
    const auto threshold = DragThresholdUnits * static_cast<float>(Stage::Get().pixelsPerUnit());
    // At 2.5 pixels per unit the finger has to travel more than 50 pixels. The choice is made once
    // per press.
    if (!press->dragDecided && glm::distance(touch.position, press->start) > threshold) StartDrag(event);
    Send(press->dragged, &PointerHandler::onDrag, event);
  }
  if (press->pressed) {
    // Handlers are compared, not widgets, so sliding from a button's label to its icon doesn't
    // leave the button.
    const bool inside = HandlerAbove(WidgetAt(touch.position), TakesPresses) == press->pressed;
    if (std::exchange(press->inside, inside) != inside) {
      Send(press->pressed, inside ? &PointerHandler::onEnter : &PointerHandler::onLeave, event);
    }
  }
  if (!touch.isLifted()) return;
  // Releasing first means that onUp and onClick come before onEndDrag. A touch that lifts in a
  // phase other than Ended gives no click.
  Release(event, touch.phase == TouchPhase::Ended);
  Send(press->dragged, &PointerHandler::onEndDrag, event);
  press.reset();
}

void PointerRouter::StartDrag(const PointerEvent& event) {
  using Axis = PointerHandler::DragAxis;
  const Vec2 travel = glm::abs(event.position - press->start);
  // A travel of (30, 45) counts as vertical, and so does an exact diagonal.
  const Axis axis = travel.x > travel.y ? Axis::Horizontal : Axis::Vertical;
  // Set even if no handler is found below, so that later moves don't search again.
  press->dragDecided = true;
  press->dragged = HandlerAbove(press->hit, [axis](const PointerHandler& handler) {
    return handler.onDrag && (handler.dragAxis == Axis::Any || handler.dragAxis == axis);
  });
  // A drag that starts at a slant still scrolls the only list there is.
  if (!press->dragged) {
    press->dragged =
        HandlerAbove(press->hit, [](auto& handler) { return static_cast<bool>(handler.onDrag); });
  }
  // When another handler takes the drag, the pressed one gets its onUp without a click, before
  // onBeginDrag goes out. A handler that drags its own press keeps it and can still be clicked at
  // the end.
  if (press->dragged && press->dragged != press->pressed) Release(event, false);
  Send(press->dragged, &PointerHandler::onBeginDrag, event);
}

void PointerRouter::Release(const PointerEvent& event, bool clicks) {
  // Emptying `pressed` first makes a second Release, when the finger lifts after a drag took over,
  // send nothing.
  const Ref<PointerHandler> pressed = std::exchange(press->pressed, {});
  Send(pressed, &PointerHandler::onUp, event);
  // With the finger outside, Follow has already sent onLeave, and a click needs the finger on the
  // item.
  if (!press->inside) return;
  if (clicks) Send(pressed, &PointerHandler::onClick, event);
  Send(pressed, &PointerHandler::onLeave, event);
}

}  // namespace pt
