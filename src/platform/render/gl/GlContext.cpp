/*
 * Holds on to one OpenGL context, borrowed by Current or owned by Create, so that GL work can run
 * while another context or none is current. Run switches over only when it must, and afterwards
 * switches back if another context was current.
 */
#include "platform/render/gl/GlContext.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QScopeGuard>

namespace pt {

struct GlContext::Handles {
  QOffscreenSurface surface;
  std::unique_ptr<QOpenGLContext> owned;
  // Turns null by itself when the context is destroyed, which is how Run notices that a borrowed
  // one is gone.
  QPointer<QOpenGLContext> context;

  bool MakeCurrent() {
    if (!context) return false;
    if (!surface.isValid()) {
      surface.setFormat(context->format());
      surface.create();
    }
    return context->makeCurrent(&surface);
  }
};

GlContext::GlContext() : handles(std::make_unique<Handles>()) {}
GlContext::~GlContext() = default;

std::unique_ptr<GlContext> GlContext::Current() {
  auto current = std::make_unique<GlContext>();
  current->handles->context = QOpenGLContext::currentContext();
  return current;
}

std::unique_ptr<GlContext> GlContext::Create() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  std::unique_ptr<GlContext> made = Current();
  Handles& handles = *made->handles;
  handles.owned = std::make_unique<QOpenGLContext>();
  handles.context = handles.owned.get();
  return handles.owned->create() && handles.MakeCurrent() ? std::move(made) : nullptr;
}

bool GlContext::Run(const std::function<void()>& work) {
  QOpenGLContext* before = QOpenGLContext::currentContext();
  QSurface* surfaceBefore = before ? before->surface() : nullptr;
  if (!handles->context || (before != handles->context && !handles->MakeCurrent())) return false;
  // The guard also restores the former context when the work throws. With none current before,
  // this one stays current.
  const auto restore = qScopeGuard([&] {
    if (before && before != handles->context) before->makeCurrent(surfaceBefore);
  });
  work();
  return true;
}

}  // namespace pt
