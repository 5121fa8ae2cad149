#pragma once

// The curves that tweens follow.

#include "platform/base/EnumNames.h"

namespace pt {

// After Linear, each family comes as In, Out and InOut.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
           InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
           InOutBack, InBounce, OutBounce, InOutBounce);

// 0 at 0 and 1 at 1; some curves overshoot in between.
float Eased(Ease ease, float fraction);

}  // namespace pt
