/*
 * Derives the finish time from finishDate and reducedHours at each call, storing nothing.
 */
#include "foundation/save/MarinaSlotData.h"

#include "foundation/utility/PTUtility.h"

namespace pt {

DateTime MarinaSlotData::GetFinishDate() const {
  return PTUtility::ReducedFinishDate(finishDate, reducedHours);
}

}  // namespace pt
