#pragma once

// A row of the super-special decoration's screen: one thing that the decoration does.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"
#include "world/decorations/SSDecoEffectInfoData.h"

namespace pt {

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

}  // namespace pt
