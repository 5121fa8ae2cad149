#pragma once

// One line of what a super-special decoration does: its bonus, or one of its features.

#include <string>

#include "foundation/catalogue/DecoEffect.h"
#include "platform/ui/Sprite.h"

namespace pt {

struct SSDecoEffectInfoData {
  DecoEffect decoEffect = DecoEffect::None;

  bool IsMainEffect() const;
  Sprite GetDecoEffectIcon() const;
  std::string GetDecoDesc() const;
};

}  // namespace pt
