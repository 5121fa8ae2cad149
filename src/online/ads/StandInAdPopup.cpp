/*
 * Plays a countdown on a card and reports whether it ran to its end. Play sets watched before it
 * closes the card, and the onClose handler from Open reads the flag at that moment, so an earlier
 * close reports false.
 */
#include "online/ads/StandInAdPopup.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(StandInAdPopup);

void StandInAdPopup::Open(Action<bool> onEnd) {
  const auto popups = PopupManager::Find();
  // Without a popup manager the caller still gets its answer, at once and as unwatched.
  if (!popups) return onEnd(false);
  const auto card = popups->Create<StandInAdPopup>("online/StandInAdPopup");
  card->onClose.Add(card.get(), [card, onEnd] { onEnd(card->watched); });
  card->Show();
}

Routine StandInAdPopup::Play() {
  constexpr float BreathDepth = 0.04F;
  constexpr float BreathRate = 2.5F;
  for (float left = AdSeconds; left > 0; left -= Time::Delta()) {
    // A phone's ad covers the whole game, so a screen that opens meanwhile stays behind it.
    const Ref<SceneObject> layer = object().parent();
    if (layer && object().siblingIndex() + 1 < layer->childCount()) object().SetAsLastSibling();
    // Rounded up, so 4.2 seconds left reads 5 and the text never shows 0.
    timerText->SetText(ToText(std::ceil(left)));
    timerBar->SetFillAmount(1 - left / AdSeconds);
    sleeper->SetLocalScale(Vec3(1 + BreathDepth * std::sin(left * BreathRate)));
    co_await NextFrame();
  }
  watched = true;
  Close();
}

}  // namespace pt
