#pragma once

// The gold and gem counters.

#include "platform/ui/Text.h"

namespace pt {

class ResourceUI : public Component {
 public:
  // From then on the labels follow the balances.
  void Init();
  // For when the number format or the language has changed.
  void Refresh();

 private:
  Bound<Text> goldText{this, "goldText", Need::Optional};
  Bound<Text> gemText{this, "gemText", Need::Optional};
  bool init = false;
};

}  // namespace pt
