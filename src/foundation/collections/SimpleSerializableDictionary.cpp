/*
 * Reports key and value lists of different lengths as a JsonError. ReadFrom has already cleared
 * the map by then, so its old contents are gone.
 */
#include "foundation/collections/SimpleSerializableDictionary.h"

#include "platform/base/Format.h"

namespace pt {

void ThrowUnequalMapLists(std::size_t keys, std::size_t values) {
  throw JsonError(
      Format("there are {0} keys and {1} values after deserialization. Make sure that both key and value "
             "types are serializable.",
             keys, values));
}

}  // namespace pt
