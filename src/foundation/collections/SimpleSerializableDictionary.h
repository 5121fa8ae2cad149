#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/OrderedMap.h"

namespace pt {

[[noreturn]] void ThrowUnequalMapLists(std::size_t keys, std::size_t values);

// A map stored as the parallel arrays "keys" and "values". Reading is strict: lists of different lengths and
// repeated keys are errors. Whoever reads or writes one includes Record.h.
template <class Key, class Value>
class SimpleSerializableDictionary : public OrderedMap<Key, Value> {
 public:
  void WriteTo(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("keys");
    WriteJson(writer, this->Keys());
    writer.Key("values");
    WriteJson(writer, this->Values());
    writer.EndObject();
  }

  void ReadFrom(const Json& json) {
    if (!json.isObject()) throw JsonError("expected a map");
    std::vector<Key> keys;
    std::vector<Value> values;
    ReadJson(json["keys"], keys);
    ReadJson(json["values"], values);

    this->Clear();
    if (keys.size() != values.size()) ThrowUnequalMapLists(keys.size(), values.size());
    for (std::size_t i = 0; i < keys.size(); ++i) this->Add(keys[i], std::move(values[i]));
  }
};

}  // namespace pt
