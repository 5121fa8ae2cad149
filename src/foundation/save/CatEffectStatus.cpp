/*
 * Compares an effect's end with the clock; at dueTick itself it is over.
 */
#include "foundation/save/CatEffectStatus.h"

#include "platform/base/Clock.h"

namespace pt {

bool CatEffectStatus::IsValid() const { return Clock::Now().Ticks() < dueTick; }

}  // namespace pt
