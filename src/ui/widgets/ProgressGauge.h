#pragma once

// A bar that shows how far something has come, with an optional icon and text.

#include <string_view>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class ProgressGauge : public Component {
 public:
  bool showText = true;

  RECORD_FIELDS(showText)

  float Progress() const { return max > 0 ? current / max : 0; }
  // Leaves the text as it is.
  void UpdateProgress(double reached, double goal);
  void UpdateProgressAndText(int reached, int goal);
  void UpdateText(std::string_view text);
  void SetShowText(bool show) { showText = show; }
  void SetIcon(Sprite sprite) { icon->SetSprite(std::move(sprite)); }
  void ShowIcon(bool visible) { icon.SetActive(visible); }

 private:
  Bound<Image> prgressImage{this, "progressImage"};
  Bound<Text> progressText{this, "progressText", Need::Optional};
  Bound<Image> icon{this, "icon", Need::Optional};
  float current = 0;
  float max = 1;
};

}  // namespace pt
