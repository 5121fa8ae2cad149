/*
 * Reads vectors, colours, rotations and enums from JSON, and writes vector components back. The
 * ReadTuple overloads look at the kind of JSON value, handle their own short forms and leave the
 * rest to ReadComponents. Input that does not fit throws JsonError, and RethrowInside puts a place
 * in front of its message.
 */
#include "platform/base/Record.h"

#include <fmt/format.h>

namespace pt::detail {
namespace {

constexpr std::string_view Axes = "xyzw";
constexpr std::string_view Channels = "rgba";

// Writes through a pointer to the first float, so the components must lie one after another in
// memory, and count can be at most 4.
void ReadComponents(const Json& json, float* components, size_t count) {
  if (json.isArray()) {
    if (json.items().size() > count) throw JsonError("too many numbers");
    // A shorter array leaves the remaining components as they were.
    for (const Json& item : json.items()) *components++ = item.AsFloat();
    return;
  }
  if (!json.isObject()) throw JsonError("expected a vector");
  for (size_t i = 0; i < count; ++i) {
    ReadJson(json[Axes.substr(i, 1)], components[i]);
    // Goes into the same float as the axis name, so that r can stand for x.
    ReadJson(json[Channels.substr(i, 1)], components[i]);
  }
}

}  // namespace

std::vector<std::string_view> SplitFieldNames(std::string_view list) {
  std::vector<std::string_view> names;
  for (size_t start = 0; (start = list.find_first_not_of(", ", start)) != std::string_view::npos;) {
    const std::string_view name = list.substr(start, list.find_first_of(", ", start) - start);
    names.push_back(name.ends_with('_') ? name.substr(0, name.size() - 1) : name);
    // Steps over the whole name, trailing underscore included: "id, name_" gives "id" and "name".
    // The results point into the list's text, which must outlive them.
    start += name.size();
  }
  return names;
}

void WriteTuple(JsonWriter& writer, const float* components, int count) {
  writer.BeginObject();
  for (int i = 0; i < count; ++i) {
    writer.PlainKey(Axes.substr(i, 1));
    writer.Number(components[i]);
  }
  writer.EndObject();
}

void ReadTuple(const Json& json, Vec2& value) { ReadComponents(json, &value.x, 2); }

void ReadTuple(const Json& json, Vec3& value) {
  if (json.isNumber()) {
    // A single number fills all three: 2 becomes (2, 2, 2).
    value = Vec3(json.AsFloat());
  } else {
    ReadComponents(json, &value.x, 3);
  }
}

void ReadTuple(const Json& json, Vec4& value) {
  if (!json.isString()) return ReadComponents(json, &value.x, 4);
  const std::optional<Color> color = ParseColor(json.AsString());
  if (!color) throw JsonError("expected a colour");
  value = *color;
}

void ReadTuple(const Json& json, Quat& value) {
  if (json.isArray() && json.items().size() == 3) {
    // Three numbers are Euler angles, while four are the components x, y, z and w.
    value = FromEuler(FromJson<Vec3>(json));
  } else {
    ReadComponents(json, &value.x, 4);
  }
}

int ReadEnum(const Json& json, const EnumTable& table) {
  // A number is taken as it is, without a look at the table.
  if (!json.isString()) return json.AsInt();
  const std::optional<int> value = table.Parse(json.AsString());
  if (!value) throw JsonError(fmt::format("unknown name \"{}\"", json.AsString()));
  return *value;
}

void RethrowInside(std::string_view place, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", place, error.what()));
}

}  // namespace pt::detail
