/*
 * Writes string-keyed maps as two parallel arrays, and reads them back from that form or from a
 * plain object.
 */
#include "foundation/collections/Maps.h"

#include "platform/base/Record.h"

namespace pt {

template <class Value>
void SerializableDictionary<Value>::WriteTo(JsonWriter& writer) const {
  writer.BeginObject();
  writer.Key("_keys");
  WriteJson(writer, this->Keys());
  writer.Key("_values");
  WriteJson(writer, this->Values());
  writer.EndObject();
}

template <class Value>
void SerializableDictionary<Value>::ReadFrom(const Json& json) {
  const Json* storedKeys = json.Find("_keys");
  const Json* storedValues = json.Find("_values");
  if (!storedKeys && !storedValues) return ReadJsonMap(json, *this);
  // With just one of the two arrays present, the map keeps what it held.
  if (!storedKeys || !storedValues) return;

  const auto keys = FromJson<std::vector<std::string>>(*storedKeys);
  auto values = FromJson<std::vector<Value>>(*storedValues);
  // The keys decide the length: with 3 keys and 2 int values the third value becomes 0, and
  // surplus values are dropped. A repeated key keeps its last value.
  values.resize(keys.size());
  this->Clear();
  for (std::size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = std::move(values[i]);
}

// The template bodies live here, so a map with another value type needs its own line to link.
template class SerializableDictionary<int>;
template class SerializableDictionary<std::int64_t>;
template class SerializableDictionary<std::string>;

}  // namespace pt
