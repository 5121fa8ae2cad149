#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// The kinds of entry in the audit log.
NAMED_ENUM(DBLogEventType, None = -1, GemAdd = 10, GemRemove = 11, GiftReceive = 20, CouponUse = 21,
           ItemAdd = 30, ItemRemove = 31, CostumeAdd = 40, CostumeRemove = 41, DecoUnlock = 50, DecoMake = 51,
           ItemMileageAdd = 60, ItemMileageRemove = 61, CostumeMileageAdd = 62, CostumeMileageRemove = 63,
           AdWatchedCountAdd = 64, AdWatchedCountRemove = 65, CloudSave = 100, CloudLoad = 101);

}  // namespace pt
