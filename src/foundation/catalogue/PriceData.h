/*
 * Holds a price as a currency and an amount, with a discount price beside it that counts through
 * its own flag.
 */
#pragma once

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/RecordFields.h"

namespace pt {

NAMED_ENUM(CurrencyType, None = -1, Cash, Ad, Gold, Gem, Churu);

// What a price button shows.
struct PriceData {
  CurrencyType type = CurrencyType::Cash;
  int value = 0;
  int discountPrice = 0;
  bool isDiscounted = false;

  RECORD_FIELDS(type, value, discountPrice, isDiscounted);

  std::string ToString() const;
};

}  // namespace pt
