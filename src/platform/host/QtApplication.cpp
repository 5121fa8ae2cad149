#include "platform/host/QtApplication.h"

#include <malloc.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/host/DiskCaches.h"

namespace pt {
namespace {

constexpr const char* NoDisplay =
    "Plovertide found no display to open its window on: start it from a desktop session, or set DISPLAY.\n";

bool hasDisplay = false;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The second is Qt passing over a font on its way to the one that has the script.
  if (type == QtDebugMsg || type == QtInfoMsg || message.contains(u"OpenType support missing")) return;
  Log::Write(type == QtFatalMsg ? LogLevel::Error : LogLevel::Warning, message.toStdString());
}

// Qt aborts, after a page of advice on plug-ins, when it cannot reach the display. Whatever else stops it
// is told in its own first line, so that it is not taken for a missing display.
void ExitPlainlyOnFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  if (message.contains(u"platform plugin")) {
    std::fputs(NoDisplay, stderr);
  } else {
    std::fprintf(stderr, "Plovertide could not start: %s\n", qPrintable(message.section(u'\n', 0, 0)));
  }
  std::_Exit(EXIT_FAILURE);
}

void Start(bool withDisplay) {
  // Every thread that allocates would otherwise get a heap of its own, and the software renderer and the
  // model readers start dozens: what one of them frees stays in its heap, out of everyone else's reach.
  mallopt(M_ARENA_MAX, 2);
  // Left to itself the allocator raises the size from which a block gets pages of its own each time such a
  // block is freed, so that after the first pictures are decoded and uploaded their successors land in the
  // heap, and their pages stay there long after they are freed. A fixed size hands them back at once.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  if (!withDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The game draws on its own thread, when its own frame loop says so.
  qputenv("QSG_RENDER_LOOP", "basic");
  // Nearly every item of the HUD is see-through and drawn in order anyway, so a depth buffer would only add a
  // test at each of their pixels.
  qputenv("QSG_NO_DEPTH_BUFFER", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, withDisplay);
  QQuickWindow::setGraphicsApi(withDisplay ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);

  std::future<void> cachesLooked = DiskCaches::Prepare();

  static char name[] = "plovertide";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  qInstallMessageHandler(ExitPlainlyOnFailure);
  // Never destroyed: at exit, Qt's own statics may already be gone.
  [[maybe_unused]] static auto* application = std::make_unique<QGuiApplication>(count, arguments).release();
  qInstallMessageHandler(LogQtMessage);
  if (cachesLooked.valid()) cachesLooked.get();

  std::setlocale(LC_NUMERIC, "C");
  QGuiApplication::setDesktopFileName(QStringLiteral("plovertide"));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  hasDisplay = withDisplay;
}

}  // namespace

void QtApplication::StartWithDisplay() {
  if (!QCoreApplication::instance()) Start(true);
}

void QtApplication::Ensure() {
  if (!QCoreApplication::instance()) Start(false);
}

bool QtApplication::HasDisplay() { return hasDisplay; }

void QtApplication::Pump() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace pt
