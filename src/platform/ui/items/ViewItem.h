#pragma once

#include <QQuickFramebufferObject>
#include <functional>

namespace pt {

// An item that the 3D renderer draws a model into, inside a screen.
class ViewItem : public QQuickFramebufferObject {
 public:
  using Draw = std::function<void(int width, int height)>;

  // `draw` runs with the item's framebuffer bound.
  ViewItem(QQuickItem& parent, Draw draw);

  Renderer* createRenderer() const override;

 private:
  class Painter;
  struct Shared {
    Draw draw;
  };

  std::shared_ptr<Shared> shared;  // The painter may outlive the item by a frame.
};

}  // namespace pt
