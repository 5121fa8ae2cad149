#pragma once

// Reads and writes records as JSON (see RecordFields.h).
//
// Writing: fields in their listed order, enumerations as numbers, and an absent record as a default one.
// Reading: a missing or null member keeps the field's value, unknown members are ignored, enumerations may be
// names, and a wrong type throws a JsonError that names the field. A record's `OnAfterRead()`, if it has one,
// runs last.
//
// A type with a stored form of its own has `void WriteTo(JsonWriter&) const` and `void ReadFrom(const
// Json&)`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordFields.h"

namespace pt {
namespace detail {

struct IgnoreFields {
  template <class Field>
  void operator()(std::string_view, Field&) const {}
};

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Tuple =
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat>;

// Vectors are written as {"x": ...} objects. They may be authored as lists, colours also as "#RRGGBB", and
// rotations as three Euler angles.
void WriteTuple(JsonWriter& writer, const float* components, int count);
void ReadTuple(const Json& json, Vec2& value);
void ReadTuple(const Json& json, Vec3& value);
void ReadTuple(const Json& json, Vec4& value);
void ReadTuple(const Json& json, Quat& value);

int ReadEnum(const Json& json, const EnumTable& table);
[[noreturn]] void RethrowInside(std::string_view place, const JsonError& error);

}  // namespace detail

template <class T>
concept Record = requires(T& record) { record.VisitFields(detail::IgnoreFields{}); };

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  if constexpr (requires { value.WriteTo(writer); }) {
    value.WriteTo(writer);
  } else if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    writer.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    writer.Number(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.String(value);
  } else if constexpr (std::same_as<T, Json>) {
    writer.Value(value);
  } else if constexpr (detail::Tuple<T>) {
    detail::WriteTuple(writer, &value.x, T::length());
  } else if constexpr (detail::IsA<T, std::shared_ptr> || detail::IsA<T, std::optional>) {
    value ? WriteJson(writer, *value) : WriteJson(writer, std::remove_cvref_t<decltype(*value)>{});
  } else if constexpr (detail::IsA<T, std::vector>) {
    writer.BeginArray();
    for (const typename T::value_type& item : value) WriteJson(writer, item);
    writer.EndArray();
  } else if constexpr (detail::Map<T>) {
    writer.BeginObject();
    for (const auto& [key, item] : value) {
      if constexpr (NamedEnum<typename T::key_type>) {
        writer.Key(EnumName(key));
      } else {
        writer.Key(key);
      }
      WriteJson(writer, item);
    }
    writer.EndObject();
  } else {
    writer.BeginObject();
    // The field list serves reading too, so it cannot be const; nothing is changed here.
    const_cast<T&>(value).VisitFields([&writer](std::string_view name, const auto& field) {
      writer.PlainKey(name);
      WriteJson(writer, field);
    });
    writer.EndObject();
  }
}

template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
  // Value-initialised rather than built as an aggregate: a row's base may keep its constructor to the row.
  T value = T();
  ReadJson(json, value);
  return value;
}

// Reads a plain JSON object into a map whose keys are texts or named enumerations.
template <detail::Map T>
void ReadJsonMap(const Json& json, T& map) {
  map = T{};
  for (const auto& [key, item] : json.members()) {
    map[FromJson<typename T::key_type>(Json(key))] = FromJson<typename T::mapped_type>(item);
  }
}

template <Record T>
void ReadJsonFields(const Json& json, T& record) {
  if (!json.isObject()) throw JsonError("expected an object");
  record.VisitFields([&json](std::string_view name, auto& field) {
    try {
      ReadJson(json[name], field);
    } catch (const JsonError& error) {
      detail::RethrowInside(name, error);
    }
  });
  if constexpr (requires { record.OnAfterRead(); }) record.OnAfterRead();
}

template <class T>
void ReadJson(const Json& json, T& value) {
  if (json.isNull()) return;
  if constexpr (requires { value.ReadFrom(json); }) {
    value.ReadFrom(json);
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (NamedEnum<T>) {
    value = static_cast<T>(detail::ReadEnum(json, EnumTable::Of<T>()));
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    value = static_cast<T>(sizeof(T) == sizeof(int64_t) ? json.AsInt64() : json.AsInt());
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (detail::Tuple<T>) {
    detail::ReadTuple(json, value);
  } else if constexpr (detail::IsA<T, std::shared_ptr>) {
    if (!value) value = std::make_shared<typename T::element_type>();
    ReadJson(json, *value);
  } else if constexpr (detail::IsA<T, std::optional>) {
    ReadJson(json, value ? *value : value.emplace());
  } else if constexpr (detail::IsA<T, std::vector>) {
    using Item = typename T::value_type;
    value.clear();
    for (const Json& item : json.items()) {
      // A list of records never holds an absent one.
      const bool absent = detail::IsA<Item, std::shared_ptr> && item.isNull();
      value.push_back(absent ? FromJson<Item>(Json::EmptyObject()) : FromJson<Item>(item));
    }
  } else if constexpr (detail::Map<T>) {
    ReadJsonMap(json, value);
  } else {
    ReadJsonFields(json, value);
  }
}

template <class T>
std::string ToJsonText(const T& value) {
  JsonWriter writer;
  WriteJson(writer, value);
  return writer.Take();
}

// Blank text gives no record; bad text throws JsonError.
template <class T>
std::shared_ptr<T> FromJsonText(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
  return FromJson<std::shared_ptr<T>>(Json::Parse(text));
}

}  // namespace pt
