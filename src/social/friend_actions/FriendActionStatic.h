#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/CatData.h"
#include "platform/base/RecordFields.h"

namespace pt {

// The owner's travelling cat, as other players see and answer it.
struct FriendActionStatic {
  std::shared_ptr<CatData> catData;
  std::vector<std::string> refreshDateList;
  std::int64_t lastUpdateDateTick = 0;

  RECORD_FIELDS(catData, refreshDateList, lastUpdateDateTick);
};

}  // namespace pt
