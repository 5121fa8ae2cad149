#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

// The logo that covers the island while it is set up.
class LogoManager : public Singleton<LogoManager> {
 public:
  // TODO(core/loading): the logo sequence and its white cover.
  void HideWhiteSpace() {}
  void HideLogo() {}
};

}  // namespace pt
