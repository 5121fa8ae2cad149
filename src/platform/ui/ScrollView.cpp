/*
 * Scrolls a list inside its view by finger, wheel or tween. Every movement ends in Place, which
 * shifts the content; offset() reads the position back from there, so no second copy can drift
 * from it. Drag moves the content at once and adds up its steps, from which OnUpdate works out a
 * speed that Coast uses after the finger lets go. AfterLayout passes the result on to the items:
 * the scroll bar's values and which rows are out of sight.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/items/BoxItem.h"

namespace pt {
namespace {

// Rates are per second, lengths in layout units.
constexpr float Friction = 3.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 25;
constexpr float RestingSpeed = 12;
constexpr float DragResistancePastEnd = 0.4f;
constexpr float UnitsPerNotch = 240;
// Rows this close to the view are kept drawn, since badges and ribbons overhang them.
constexpr qreal SightMargin = 150;

}  // namespace

// The offset grows towards the end of the list on either axis: 300 means x = -300 in a horizontal
// list and y = 300 in a vertical one.
float ScrollView::offset() const {
  const Vec2 position = content_->anchoredPosition();
  return horizontal ? -position.x : position.y;
}

void ScrollView::Place(float offset) {
  content_->SetAnchoredPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

// Doesn't clamp, so a caller can place the content past either end; Coast then pulls it back.
void ScrollView::SetOffset(float offset) {
  StopMovement();
  Place(offset);
}

// Content 1000 long in a view of 600 can scroll by 400; content that fits gives 0. Uses the sizes
// as they stand, while MaxOffset rebuilds the layouts first.
float ScrollView::Range() const {
  const QSizeF spare = content_->item().size() - item().size();
  return std::max(0.0f, Along({spare.width(), spare.height()}));
}

float ScrollView::MaxOffset() const {
  Widget::RebuildLayouts();
  return Range();
}

float ScrollView::NormalizedPosition() const {
  // The floor of 1 avoids a division by zero when everything fits. At offset 100 of 400 a
  // horizontal list gives 0.25 and a vertical one 0.75, as it counts 1 at the top and 0 at the
  // end.
  const float along = offset() / std::max(Range(), 1.0f);
  return horizontal ? along : 1 - along;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset((horizontal ? position : 1 - position) * MaxOffset());
}

Tween ScrollView::Glide(float target, float seconds) {
  // The target is clamped once, when the glide is made; rows added later don't change it.
  return Tween::To(
      this, [this] { return offset(); }, [this](float value) { SetOffset(value); },
      std::clamp(target, 0.0f, MaxOffset()), seconds);
}

Tween ScrollView::ScrollTo(const Widget& target, float alignment, float seconds) {
  const Rect place = target.RectIn(*content_);
  // Alignment 0 brings the target to the start of the view and 1 to its end. A target at 500, 100
  // long, in a view of 600 leaves 500 to spare, so 0.5 scrolls to 250.
  const float spare = Along(widget().size()) - Along({place.width, place.height});
  return Glide(Along({place.x, place.y}) - spare * alignment, seconds);
}

Tween ScrollView::ScrollToEnd(float seconds) { return Glide(MaxOffset(), seconds); }

bool ScrollView::IsInView(const Widget& target) const {
  // Judged by one point, the target's screen position, not by its whole rectangle.
  return widget().ScreenRect().Contains(target.ScreenPosition());
}

int ScrollView::RowsPerLine() const {
  const auto* box = qobject_cast<BoxItem*>(&content_->item());
  return box ? std::max(box->columns(), 1) : 1;
}

float ScrollView::ContentStart() const {
  const auto* box = qobject_cast<BoxItem*>(&content_->item());
  if (!box) return 0;
  return static_cast<float>(horizontal ? box->Padding().left() : box->Padding().top());
}

float ScrollView::ContentSpacing() const {
  const auto* box = qobject_cast<BoxItem*>(&content_->item());
  return box ? static_cast<float>(box->spacing()) : 0;
}

void ScrollView::KeepRoomAtEnd(float room) {
  // Content that isn't a BoxItem is left as it is.
  if (auto* box = qobject_cast<BoxItem*>(&content_->item())) box->SetTrail(room);
}

void ScrollView::OnAttach() {
  const auto* list = item().property("list").value<NodeItem*>();
  if (!list || !list->widget) throw std::logic_error("A ScrollList's list needs a name");
  content_ = list->widget;
  horizontal = item().property("across").toBool();

  PointerHandler& pointer = PointerHandler::On(object());
  pointer.dragAxis = horizontal ? PointerHandler::DragAxis::Horizontal : PointerHandler::DragAxis::Vertical;
  pointer.onDown.Add(this, &ScrollView::StopMovement);
  pointer.onDrag.Add(this, &ScrollView::Drag);
  pointer.onEndDrag.Add(this, [this] { dragging = false; });
  pointer.onScroll.Add(this, [this](Vec2 notches) {
    // Friction brings a speed v to rest after about v / Friction units, so a notch adds 240 * 3.5
    // = 840 and travels close to 240.
    if (enabled()) velocity -= (notches.x + notches.y) * UnitsPerNotch * Friction;
  });
  UiSystem::afterLayout().Add(this, &ScrollView::AfterLayout);
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!enabled()) return;
  dragging = true;
  float step = (horizontal ? -event.delta.x : event.delta.y) / Widget::PixelsPerUnit();
  // Past either end the content follows the finger at 40 percent, which feels like a stretch.
  if (offset() < 0 || offset() > Range()) step *= DragResistancePastEnd;
  draggedThisFrame += step;
  Place(offset() + step);
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  // The drag speed below divides by this time.
  if (seconds <= 0) return;
  if (dragging) {
    // Drag steps are summed until this update and then cleared. A finger that holds still feeds in
    // zeros, so the speed dies down and letting go doesn't fling the list.
    velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0.0f) / seconds, VelocitySmoothing * seconds);
  } else {
    Coast(seconds);
  }
  // Compares with the offset of the last update, so listeners hear of a change whatever moved the
  // content.
  if (std::exchange(reportedOffset, offset()) != offset()) onScrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  // At rest at the start there is nothing to do, and MaxOffset's layout rebuild is spared. Any
  // other offset is still checked, since the content may have shrunk.
  if (velocity == 0 && offset() == 0) return;
  const float position = offset() + velocity * seconds;
  const float inside = std::clamp(position, 0.0f, MaxOffset());
  // Exponential decay keeps the motion much the same at any frame rate. Over 0.02 seconds a speed
  // keeps about 93 percent inside the range, but 55 percent past an end.
  velocity *= std::exp(-seconds * (position == inside ? Friction : FrictionPastEnd));
  if (std::abs(velocity) < RestingSpeed) velocity = 0;
  const float beyond = (position - inside) * std::exp(-seconds * SpringBack);
  // The overshoot shrinks in the same way, 100 units to about 76 in 0.02 seconds, and the last
  // half unit is dropped so that the list comes to rest exactly on its end.
  Place(inside + (std::abs(beyond) < 0.5f ? 0 : beyond));
}

void ScrollView::AfterLayout() {
  if (!item().isVisible()) return;
  const float view = Along({item().width(), item().height()});
  // The fill is the share of the content in view: 600 with a range of 400 gives 0.6. Offset 100
  // then gives a value of 0.25.
  item().SetFill(Range() > 0 ? view / (view + Range()) : 1);
  item().SetValue(Range() > 0 ? Clamp01(offset() / Range()) : 0);
  for (QQuickItem* child : content_->item().childItems()) {
    auto* row = qobject_cast<NodeItem*>(child);
    if (!row || !row->isVisible()) continue;
    // Measured from the start of the view: with a view of 600, a row is out of sight if it ends
    // before -150 or starts after 750.
    const qreal start = (horizontal ? row->x() : row->y()) - offset();
    const qreal end = start + (horizontal ? row->width() : row->height());
    row->SetOutOfSight(end < -SightMargin || start > view + SightMargin);
  }
}

}  // namespace pt
