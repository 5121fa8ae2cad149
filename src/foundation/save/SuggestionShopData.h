#pragma once

#include <cstdint>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/RecordFields.h"

namespace pt {

// A personal shop offer that runs for a day, on the device's clock.
struct SuggestionShopData {
  std::string id;  // The offer's product.
  std::int64_t startDateTick = 0;

  RECORD_FIELDS(id, startDateTick);

  SuggestionShopData() = default;
  // An offer that starts now.
  explicit SuggestionShopData(std::string productId);

  DateTime startDate() const;
  DateTime endDate() const;
  void ResetDate();
  std::string ToString() const;
};

}  // namespace pt
