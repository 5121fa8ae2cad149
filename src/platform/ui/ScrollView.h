#pragma once

// A window onto a longer list. It scrolls by moving its content's anchored position: y grows as the list
// scrolls down, x falls as it scrolls right, and (0, 0) is the start. The game may set or tween that position
// itself; past either end it springs back.

#include "platform/ui/Control.h"
#include "platform/ui/PointerHandler.h"

namespace pt {

class ScrollView : public Control {
 public:
  // With the normalized position, whenever the list has moved.
  Action<float> onScrolled;

  Widget& content() const { return *content_; }
  bool isHorizontal() const { return horizontal; }
  bool isDragging() const { return dragging; }

  // In layout units from the start, and the most that can be.
  float offset() const;
  // Of the window, along the list.
  float length() const { return Along(widget().size()); }
  void SetOffset(float offset);
  float MaxOffset() const;
  // Vertical: 1 at the top, 0 at the bottom, and above 1 while pulled past the top. Horizontal: 0 at the
  // left.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  void StopMovement() { velocity = 0; }

  // Scrolls, no further than the list goes, until something inside it is at the start (0), in the middle
  // (0.5) or at the end (1) of the view.
  Tween ScrollTo(const Widget& target, float alignment, float seconds);
  Tween ScrollToEnd(float seconds);
  // Whether the middle of something inside the list is in view.
  bool IsInView(const Widget& target) const;

  // For a list that makes its rows as they come into view. How many rows share a line of the content (more
  // than one in a grid), how far in the first line starts and how far apart lines are, all along the list.
  int RowsPerLine() const;
  float ContentStart() const;
  float ContentSpacing() const;
  // Keeps that much room after the content's last line, for rows still to come.
  void KeepRoomAtEnd(float room);

 protected:
  void OnAttach() override;
  void OnUpdate() override;

 private:
  float Along(Vec2 size) const { return horizontal ? size.x : size.y; }
  float Range() const;
  void Place(float offset);
  Tween Glide(float target, float seconds);
  void Drag(const PointerEvent& event);
  void Coast(float seconds);
  void AfterLayout();

  Ref<Widget> content_;
  bool horizontal = false;
  bool dragging = false;
  float velocity = 0;
  float draggedThisFrame = 0;
  float reportedOffset = 0;
};

}  // namespace pt
