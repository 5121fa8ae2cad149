#pragma once

// The Qt Quick side of the toolkit: the window, the layout engine and the root items. It lasts as long as the
// process. Only the toolkit and the host include this header.
//
// The canvas is scaled so that it is never smaller than 1080 by 1920 units: a squat window makes it wider, a
// tall one makes it taller.

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

#include "platform/base/Math.h"
#include "platform/ui/items/NodeItem.h"

namespace pt {

class Stage {
 public:
  Stage();
  ~Stage();

  static Stage& Get();
  // Null until something has needed the stage.
  static Stage* Existing();

  QQuickWindow& window() { return window_; }
  NodeItem& canvas() { return canvas_; }
  // Where labels over the world go, under every screen.
  NodeItem& worldLayer() { return worldLayer_; }
  // Where the world is drawn, under everything else, straight into the window. Hidden while it is covered.
  QQuickItem& worldView() { return worldView_; }
  // The part of the window that is the game's screen.
  QRect screenArea() const { return area; }
  qreal pixelsPerUnit() const { return canvas_.scale(); }

  void Resize(QSize windowSize);
  Vec2 WindowToScreen(QPointF point) const;
  QPointF ScreenToWindow(Vec2 point) const;

  // The compiled layout in a file, named absolutely or from the asset root. Throws with the layout's errors.
  QQmlComponent& Layout(const std::string& file);
  // Compiles every layout on a background thread, so that no screen stutters the first time it opens.
  void PreloadLayouts();
  bool isPreloading() const;

  // Moves the kit's own animations on by the game's clock.
  void AdvanceAnimations(double seconds);
  // Lets go of what drawing the screens lately closed left behind, between frames.
  void ReleaseDrawingResources();
  // Hides the item now and deletes it at the next Sweep.
  void Discard(QQuickItem& item);
  void Sweep();

  // The text field that has the keyboard, if any.
  QPointer<QQuickItem> editor;
  // Worked out anew in each frame: see WorldCover.
  bool worldCovered = false;
  // For a picture of the screens alone.
  bool worldLeftOut = false;
  // While the window is drawn for a picture rather than for the player.
  bool grabbing = false;
  // Whether each frame is kept for the backdrops of the screens that open over it. While not, a backdrop
  // blurs the world as it was last drawn.
  bool keepsFrames = true;

 private:
  class AnimationClock;

  void DrawWorld();
  void KeepFrame();

  QQuickWindow window_;
  QQmlEngine engine;
  NodeItem canvas_;
  NodeItem worldLayer_;
  QQuickItem worldView_;
  std::unique_ptr<AnimationClock> animationClock;
  std::map<std::string, std::unique_ptr<QQmlComponent>> layouts;
  std::vector<std::unique_ptr<QQmlComponent>> preloaded;
  std::vector<QPointer<QQuickItem>> discarded;
  QRect area;
};

}  // namespace pt
