#pragma once

#include <string>

#include "foundation/catalogue/Grade.h"
#include "platform/base/DateTime.h"
#include "platform/base/RecordFields.h"

namespace pt {

NAMED_ENUM(CatVisitPhase, None = -1, Idle, OnGoing, VisitReady);

// One of the marina's slots, each of which looks for a visiting cat. Its dates are server time.
struct MarinaSlotData {
  std::string startDate = "1999-01-01 00:00:00";
  std::string finishDate = "2999-01-01 00:00:00";
  CatVisitPhase phase = CatVisitPhase::None;
  Grade grade = Grade::None;
  std::string catKey;
  std::string rewardItemKey;
  float reducedHours = 0;  // Taken off by skips and by the decoration effect.
  int index = 0;
  bool isReducedByDeco = false;

  RECORD_FIELDS(startDate, finishDate, phase, grade, catKey, rewardItemKey, reducedHours, index,
                isReducedByDeco);

  // When the visitor is ready.
  DateTime GetFinishDate() const;
};

}  // namespace pt
