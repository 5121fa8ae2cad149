/*
 * Keeps the raw ratio but clamps the bar: 15 of 10 fills it completely, while the text still reads
 * "15/10". A goal of 0 leaves it empty.
 */
#include "ui/widgets/ProgressGauge.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(ProgressGauge);

void ProgressGauge::UpdateProgress(double reached, double goal) {
  current = static_cast<float>(reached);
  max = static_cast<float>(goal);
  prgressImage->SetFillAmount(Clamp01(Progress()));
}

void ProgressGauge::UpdateProgressAndText(int reached, int goal) {
  UpdateProgress(reached, goal);
  UpdateText(showText ? Format("{0}/{1}", reached, goal) : "");
}

void ProgressGauge::UpdateText(std::string_view text) {
  // The label is optional, so a gauge without one skips this.
  if (progressText) progressText->SetText(text);
}

}  // namespace pt
