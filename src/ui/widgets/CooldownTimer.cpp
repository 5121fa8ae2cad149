/*
 * Polls the time left of one named cooldown with a looping tween and writes it to a label.
 * SetTimer starts the loop, and it runs until the cooldown is over or StopTimer is called; only
 * the first of these fires onTimeout.
 */
#include "ui/widgets/CooldownTimer.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

constexpr float TickSeconds = 0.02f;

}  // namespace

REGISTER_COMPONENT(CooldownTimer);

void CooldownTimer::OnBuilt() {
  // A Text on the same object comes first; the child is looked up only without one.
  leftTimeText = GetComponent<Text>();
  if (!leftTimeText) leftTimeText = Bind<Text>("leftTimeText");
  leftTimeText->SetText("12:00:00");
}

// With 1 hour, 2 minutes and 3 seconds left, Seconds gives "03", Minutes "02:03" and Hours
// "01:02:03".
std::string CooldownTimer::FormatLeftTime(TimeSpan left, CooldownTimeFormat format) {
  switch (format) {
    case CooldownTimeFormat::Seconds: return Format("{0:D2}", left.Seconds());
    case CooldownTimeFormat::Minutes: return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
    case CooldownTimeFormat::Hours:
      return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    case CooldownTimeFormat::Days:
      return Locale::Get("ui.left_time_overday", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    default: return Format("invalid time format: {0}", format);
  }
}

void CooldownTimer::SetTimer(std::string cooldownId) {
  ID = std::move(cooldownId);
  // Kills the loop of an earlier cooldown, which would otherwise run beside the new one.
  StopTimer();
  // A tween rather than a routine, so that the time also runs out while the label is hidden.
  timer = Tween::Sequence(this)
              .AppendCallback({this, &CooldownTimer::UpdateLeftTime})
              .AppendInterval(TickSeconds)
              .SetLoops(Tween::Forever);
}

void CooldownTimer::StopTimer() {
  timer.Kill();
  leftTimeText->SetText("");
}

void CooldownTimer::UpdateLeftTime() {
  const TimeSpan left = useNetworkLocalTime ? PlayData::LeftCooldownLocal(ID) : PlayData::LeftCooldown(ID);
  if (left > TimeSpan()) return leftTimeText->SetText(FormatLeftTime(left, timeFormat));
  // Stops before it notifies, so a listener may call SetTimer for the next cooldown; the other way
  // round, that new timer would be killed.
  StopTimer();
  onTimeout();
}

}  // namespace pt
