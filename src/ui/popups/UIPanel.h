#pragma once

// The base of a full-screen panel that is shown and hidden rather than made and destroyed. It is on the
// back-key stack while it is shown.

#include "ui/popups/Closable.h"

namespace pt {

class UIPanel : public Closable {
 public:
  bool closeOnBackButtonDown = true;

  RECORD_FIELDS(closeOnBackButtonDown)

  void Show(bool visible);
  void Close() override;
  virtual void Hide() { Show(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}
};

}  // namespace pt
