#pragma once

#include <cstdint>
#include <string>

#include "foundation/utility/Counts.h"
#include "platform/base/OrderedMap.h"

namespace pt {

class Json;
class JsonWriter;

// A map of a saved record, stored as the parallel arrays "_keys" and "_values". The catalogue's files give
// such a map as a plain object.
template <class Value>
class SerializableDictionary : public OrderedMap<std::string, Value> {
 public:
  using OrderedMap<std::string, Value>::OrderedMap;

  void WriteTo(JsonWriter& writer) const;
  void ReadFrom(const Json& json);
};

using KeyAndCount = SerializableDictionary<int>;
using StringLongMap = SerializableDictionary<std::int64_t>;
using StringStringMap = SerializableDictionary<std::string>;

// Adds the counts of `rhs` to those of `lhs`, and returns `lhs`.
template <class Map>
Map& Merge(Map& lhs, const Map& rhs) {
  for (const auto& [key, count] : rhs) lhs[key] = SaturatingAdd(lhs[key], count);
  return lhs;
}

}  // namespace pt
