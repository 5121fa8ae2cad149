#pragma once

// The base of every screen that opens over the island. Its object is the backdrop and its first child the
// window, which grows as it opens and shrinks as it closes. A popup is made for one use and then destroyed.

#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/Closable.h"
#include "ui/sound/SoundClips.h"

namespace pt {

class Popup : public Closable {
 public:
  Bound<Button> closeButton{this, "CloseButton", Need::Optional};
  SfxClip openSfx = SfxClip::fx_UI_btn_Open;
  // Runs once, when closing starts.
  Action<> onClose;
  // Refuses every way of closing, the back key included.
  bool preventClose = false;
  bool closeImmediately = false;
  // Which layer the manager puts it on.
  bool useCanvasCamera = false;
  bool useSelfCanvas = false;
  float enlargeScale = 1.1f;
  float duration = 0.15f;
  Vec3 smallWindowSize{0.8f};

  RECORD_FIELDS(openSfx, preventClose, closeImmediately, useCanvasCamera, useSelfCanvas, enlargeScale,
                duration, smallWindowSize)

  void Show();
  void Close() override;
  // Only deactivates it: no callback runs.
  void Hide() { SetActive(false); }
  // Closes at once, whatever `preventClose` says.
  void Dismiss();
  bool isClosing() const { return closing; }
  // The window is still growing in.
  bool isOpening() const { return opening.isActive(); }

  // An empty text keeps the layout's label.
  virtual void SetCloseButtonText(std::string_view text);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // Screens fill themselves in here.
  virtual void OnShow() {}
  virtual void AddBackground();

  // Runs the close callbacks and the closing animation, and then destroys the popup.
  void RunPopupHide();

 private:
  bool NotifyClosing();

  Bound<Text> closeButtonText{this, "closeButtonText", Need::Optional};
  Tween opening;
  bool closing = false;
};

}  // namespace pt
