#pragma once

// The desktop's side of the stage's window: it turns mouse, touch and key events into Input, and draws when
// the frame loop says so and at no other time. Without a display the window is never shown, but still takes
// events, which is how the playtest driver plays.

#include <QObject>
#include <QSize>

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

namespace pt {

class GameWindow : public QObject {
 public:
  // Throws, with a sentence for the player, when there is a display but no usable OpenGL.
  explicit GameWindow(QSize size);
  ~GameWindow() override;

  // The tallest 9:16 window that sits comfortably on the desktop.
  static QSize ComfortableSize();

  void Draw();
  bool isShown() const;
  bool isMinimised() const;
  bool isFocused() const { return focused; }
  bool isClosed() const { return closed; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnMouse(const QMouseEvent& event);
  void OnTouch(const QTouchEvent& event);
  void OnKey(QKeyEvent& event);

  bool drawing = false;
  bool focused = true;
  bool closed = false;
};

}  // namespace pt
