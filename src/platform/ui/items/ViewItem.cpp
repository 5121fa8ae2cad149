#include "platform/ui/items/ViewItem.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

namespace pt {

class ViewItem::Painter : public QQuickFramebufferObject::Renderer {
 public:
  explicit Painter(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
  ~Painter() override { shared->target = nullptr; }

  QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
    shared->target = nullptr;
    return std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil)
        .release();
  }

  void render() override {
    shared->target = framebufferObject();
    shared->context = QOpenGLContext::currentContext();
    shared->draw(shared->target->width(), shared->target->height());
    QQuickOpenGLUtils::resetOpenGLState();
  }

 private:
  std::shared_ptr<Shared> shared;
};

ViewItem::ViewItem(QQuickItem& parent, Draw draw)
    : QQuickFramebufferObject(&parent), shared(std::make_shared<Shared>(std::move(draw))) {
  setMirrorVertically(true);
}

QQuickFramebufferObject::Renderer* ViewItem::createRenderer() const {
  return std::make_unique<Painter>(shared).release();
}

QImage ViewItem::LastFrame(QSize size) const {
  if (!shared->target || !shared->context->makeCurrent(window())) return {};
  // The graphics card does most of the shrinking, so that little has to be read back; the rest averages
  // pixels.
  constexpr int Oversampling = 3;
  QOpenGLFramebufferObject smaller((size * Oversampling).boundedTo(shared->target->size()));
  QOpenGLFramebufferObject::blitFramebuffer(&smaller, {{}, smaller.size()}, shared->target,
                                            {{}, shared->target->size()}, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  return smaller.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pt
