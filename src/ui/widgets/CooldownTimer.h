#pragma once

// A label that counts down one of the named cooldowns.

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/TimeSpan.h"
#include "platform/ui/Text.h"

namespace pt {

NAMED_ENUM(CooldownTimeFormat, None = -1, Seconds, Minutes, Hours, Days);

class CooldownTimer : public Component {
 public:
  Action<> onTimeout;
  CooldownTimeFormat timeFormat = CooldownTimeFormat::Hours;
  bool useNetworkLocalTime = false;

  RECORD_FIELDS(timeFormat, useNetworkLocalTime)

  // Larger units than the format shows are dropped.
  static std::string FormatLeftTime(TimeSpan left, CooldownTimeFormat format);

  void SetCooldownTimeFormat(CooldownTimeFormat format) { timeFormat = format; }
  void SetTimer(std::string cooldownId);
  void StopTimer();

 protected:
  void OnBuilt() override;
  virtual void UpdateLeftTime();

  Ref<Text> leftTimeText;
  std::string ID;

 private:
  Tween timer;
};

}  // namespace pt
