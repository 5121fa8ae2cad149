/*
 * Writes a price as text with its currency and value, leaving out the discount fields.
 */
#include "foundation/catalogue/PriceData.h"

#include "platform/base/Format.h"

namespace pt {

std::string PriceData::ToString() const { return Format("type: {0}, value : {1}", type, value); }

}  // namespace pt
