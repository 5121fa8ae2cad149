#pragma once

// A button that opens the photo mode.

#include "platform/ui/Button.h"

namespace pt {

class ShareButton : public Component {
 protected:
  void OnCreate() override;

 private:
  void ReadyScreenshot();

  Bound<Button> button{this, ""};
};

}  // namespace pt
