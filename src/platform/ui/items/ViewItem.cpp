/*
 * Lets a drawing callback paint into a framebuffer that Qt Quick then shows as an item. The item
 * and its painter hold the callback jointly, so either may go first.
 */
#include "platform/ui/items/ViewItem.h"

#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>

namespace pt {

class ViewItem::Painter : public QQuickFramebufferObject::Renderer {
 public:
  explicit Painter(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

  QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
    // Qt takes ownership of the raw pointer.
    return std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil)
        .release();
  }

  void render() override {
    shared->draw(framebufferObject()->width(), framebufferObject()->height());
    // The callback leaves its own OpenGL state behind, which would disturb Qt Quick's drawing.
    QQuickOpenGLUtils::resetOpenGLState();
  }

 private:
  std::shared_ptr<Shared> shared;
};

ViewItem::ViewItem(QQuickItem& parent, Draw draw)
    : QQuickFramebufferObject(&parent), shared(std::make_shared<Shared>(std::move(draw))) {
  // OpenGL's rows run from the bottom up.
  setMirrorVertically(true);
}

QQuickFramebufferObject::Renderer* ViewItem::createRenderer() const {
  return std::make_unique<Painter>(shared).release();
}

}  // namespace pt
