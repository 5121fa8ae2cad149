/*
 * Feeds the stage window's events to InputFeed and draws that window on demand. An event filter
 * sees them before the window does: mouse, touch and key input stops here, while resizing and
 * focus changes go on to Qt as well. Draw raises a flag around the one update request that it
 * sends itself, and the filter swallows the others. Closing only sets a flag, which the frame loop
 * reads to end the game.
 */
#include "platform/host/GameWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QOpenGLContext>
#include <QScreen>

#include "platform/host/KeyMap.h"
#include "platform/host/QtApplication.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/services/Device.h"
#include "platform/ui/QtPicture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"

namespace pt {
namespace {

constexpr int MouseFinger = 0;
constexpr float WheelNotch = 120;
constexpr int IconPixels = 128;
constexpr QSize SmallestWindow(270, 480);

void RequireOpenGL() {
  // The application made the context that the window's shares as it started, so that one tells, without
  // the cost of another.
  const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (shared && shared->isValid() && shared->format().majorVersion() >= 3) return;
  throw std::runtime_error(
      "Plovertide needs OpenGL 3 or later: install your graphics driver, or the package libgl1-mesa-dri.");
}

}  // namespace

GameWindow::GameWindow(QSize size) {
  // Checked before the window is touched, so that a failure leaves no filter installed and nothing
  // shown.
  if (QtApplication::HasDisplay()) RequireOpenGL();
  QQuickWindow& window = Stage::Get().window();
  window.installEventFilter(this);
  window.resize(size);
  Stage::Get().Resize(size);
  // Without a display, the filter and the size are all that is needed to take events.
  if (!QtApplication::HasDisplay()) return;

  connect(&window, &QQuickWindow::sceneGraphAboutToStop, this,
          [] { Renderer::Instance().ReleaseGraphics(); });
  window.setTitle(QStringLiteral("Plovertide"));
  window.setMinimumSize(SmallestWindow);
  const Picture icon = Sprite::FromKey("Hud.cat").Rasterize(IconPixels, IconPixels);
  window.setIcon(QPixmap::fromImage(ViewAsImage(icon).copy()));
  window.show();
}

GameWindow::~GameWindow() { Stage::Get().window().hide(); }

QSize GameWindow::ComfortableSize() {
  constexpr qreal ShareOfDesktop = 0.9;
  const int height = qRound(QGuiApplication::primaryScreen()->availableSize().height() * ShareOfDesktop);
  // With 1000 pixels of desktop height free, the window is 900 high and 900 * 9 / 16 = 506 wide.
  return {height * 9 / 16, height};
}

bool GameWindow::isShown() const { return Stage::Get().window().isExposed(); }

bool GameWindow::isMinimised() const {
  const QQuickWindow& window = Stage::Get().window();
  return window.visibility() == QWindow::Minimized;
}

void GameWindow::Draw() {
  QQuickWindow& window = Stage::Get().window();
  if (!window.isExposed()) return;
  window.update();
  // Sent rather than posted, so that it is handled before Draw returns and while the flag is still
  // up.
  QEvent request(QEvent::UpdateRequest);
  drawing = true;
  QCoreApplication::sendEvent(&window, &request);
  drawing = false;
}

bool GameWindow::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest: return !drawing;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: OnMouse(*static_cast<QMouseEvent*>(event)); return true;
    // Qt also sends a window an ordinary press for the second click, so passing this on would
    // count it twice.
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: OnTouch(*static_cast<QTouchEvent*>(event)); return true;
    case QEvent::TouchCancel: InputFeed::LetGo(); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: OnKey(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::Wheel: {
      const auto& wheel = *static_cast<QWheelEvent*>(event);
      // The pointer goes first, so that the scroll applies to where the wheel was turned.
      InputFeed::MoveMouse(Stage::Get().WindowToScreen(wheel.position()));
      InputFeed::Scroll(Vec2(wheel.angleDelta().x(), wheel.angleDelta().y()) / WheelNotch);
      return true;
    }
    case QEvent::Resize: Stage::Get().Resize(static_cast<QResizeEvent*>(event)->size()); return false;
    case QEvent::FocusIn: focused = true; return false;
    case QEvent::FocusOut:
      focused = false;
      // The releases of held keys and buttons may now go to another window, and would not be seen
      // here.
      InputFeed::LetGo();
      return false;
    case QEvent::Close:
      // The game saves first; the window goes when the host does.
      closed = true;
      event->ignore();
      return true;
    default: return false;
  }
}

void GameWindow::OnMouse(const QMouseEvent& event) {
  const Vec2 position = Stage::Get().WindowToScreen(event.position());
  const bool pressed = event.type() == QEvent::MouseButtonPress;
  InputFeed::MoveMouse(position);
  if (event.button() == Qt::RightButton) {
    InputFeed::SetSecondButton(pressed);
  } else if (event.button() != Qt::LeftButton) {
    // A move has no button of its own, so buttons() tells whether the left one is held through it.
    if (event.buttons().testFlag(Qt::LeftButton)) InputFeed::Move(MouseFinger, position);
  } else if (!pressed) {
    // Taken anywhere, even outside the screen area, so that a drag that leaves it can still end.
    InputFeed::Release(MouseFinger, position);
  } else if (QRectF(Stage::Get().screenArea()).contains(event.position())) {
    InputFeed::Press(MouseFinger, position);
  }
}

void GameWindow::OnTouch(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    const Vec2 position = Stage::Get().WindowToScreen(point.position());
    if (point.state() == QEventPoint::Pressed) InputFeed::Press(point.id(), position);
    if (point.state() == QEventPoint::Updated) InputFeed::Move(point.id(), position);
    if (point.state() == QEventPoint::Released) InputFeed::Release(point.id(), position);
  }
}

void GameWindow::OnKey(QKeyEvent& event) {
  const Key key = KeyOf(event);
  const bool pressed = event.type() == QEvent::KeyPress;
  QQuickItem* editor = Stage::Get().editor;
  if (editor && key != Key::Escape) {
    // A paste takes the game's own clipboard, which is the desktop's unless the run is simulated.
    if (pressed && event.matches(QKeySequence::Paste) && TextInput::PasteIntoFocused(Device::Clipboard()))
      return;
    QCoreApplication::sendEvent(editor, &event);
    // Releases go on to the game too, so that a key held since before the editor opened does not
    // stay down.
    if (pressed) return;
  }
  // Holding a key down repeats its events; only the true press and the true release count.
  if (!event.isAutoRepeat()) InputFeed::SetKey(key, pressed);
}

}  // namespace pt
