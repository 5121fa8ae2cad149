#pragma once

#include <QImage>
#include <QQuickFramebufferObject>
#include <functional>

class QOpenGLContext;

namespace pt {

// An item that the 3D renderer draws into: the world behind everything, or a model inside a screen.
class ViewItem : public QQuickFramebufferObject {
 public:
  using Draw = std::function<void(int width, int height)>;

  // `draw` runs with the item's framebuffer bound.
  ViewItem(QQuickItem& parent, Draw draw);

  Renderer* createRenderer() const override;
  // What it drew last, at that size; a null image if it never has.
  QImage LastFrame(QSize size) const;

 private:
  class Painter;
  struct Shared {
    Draw draw;
    QOpenGLFramebufferObject* target = nullptr;
    QOpenGLContext* context = nullptr;
  };

  std::shared_ptr<Shared> shared;  // The painter may outlive the item by a frame.
};

}  // namespace pt
