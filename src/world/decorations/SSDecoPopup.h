#pragma once

// Tells what a super-special decoration does, while the camera looks at it.

#include "ui/popups/Popup.h"
#include "world/decorations/SSDecoEffectInfoItem.h"

namespace pt {

struct DecoItem;

class SSDecoPopup : public Popup {
 public:
  void Show(const DecoItem& decoItem);
  // For when another screen takes the camera over.
  void CloseWithKeepFocus();

 private:
  void ExitFocus();

  Bound<Text> titleText{this, "titleText"};
  Bound<Image> decoItemIcon{this, "decoItemIcon"};
  Bound<Text> decoItemDescText{this, "decoItemDescText"};
  Bound<SSDecoEFfectInfoItemList> effectInfoListParent{this, "effectInfoListParent"};
};

}  // namespace pt
