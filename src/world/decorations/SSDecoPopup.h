#pragma once

// Tells what a super-special decoration does, while the camera looks at it.

#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"
#include "world/decorations/SSDecoEffectInfoData.h"

namespace pt {

struct DecoItem;

class SSDecoEffectInfoItem : public ListItemRenderer<SSDecoEffectInfoData> {
 public:
  Color mainEffectColor = Rgb(0xFFE9AE);
  Color subEffectColor = Rgb(0xF6E9D2);

  RECORD_FIELDS(mainEffectColor, subEffectColor)

  void UpdateUI() override;

 private:
  Bound<Image> bannerImage{this, ""};
  Bound<Image> effectIcon{this, "effectIcon"};
  Bound<Text> effectText{this, "effectText"};
};

using SSDecoEFfectInfoItemList = ListUI<SSDecoEffectInfoItem>;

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
