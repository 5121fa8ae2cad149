#pragma once

// Reads a save's text that may be slightly wrong without losing the rest of it. A value of the wrong kind is
// left at what a missing one would give, a number beyond its type is clamped to it, an entry of a list that
// is no entry at all is left out, and a text longer than any the game writes is dropped. Each repair is
// noted.
//
// Only the reading is lenient: text that is no JSON object at all still throws, as in Record.h, whose rules
// this follows for everything that is sound.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/base/Record.h"

namespace pt {

// What was set right in one save, a line for each repair.
class SaveMends {
 public:
  // Logs it as a warning too.
  void Note(std::string line);
  bool empty() const { return lines_.empty(); }
  const std::vector<std::string>& lines() const { return lines_; }

  // A collection of the save, named by its field, that could not be read at all, or one entry of it.
  void NoteLostCollection(std::string_view field);
  void NoteDroppedEntry(std::string_view field);
  // The collections of which more than a few values were lost: each one that could not be read, and each that
  // lost more than a handful of entries. Such a mend is no longer a detail.
  std::vector<std::string> Losses() const;

 private:
  static constexpr int HandfulOfEntries = 5;

  std::vector<std::string> lines_;
  std::vector<std::string> lostCollections;
  std::map<std::string, int, std::less<>> droppedEntries;
};

namespace SaveText {

// No text that the game writes comes near it: names, keys and dates are short.
inline constexpr size_t LongestText = 4096;

// The text with what no JSON reader takes set right: raw control letters and broken UTF-8 sequences inside
// texts, NaN and the infinities, and numbers too large for a double. Empty when there was nothing of that
// kind to set right.
std::optional<std::string> Mend(std::string_view text, SaveMends& repairs);

// A key that an object holds more than once keeps its last copy, as most JSON readers do, and each repair is
// noted. Returns whether there was any.
bool KeepLastCopies(Json& tree, SaveMends& repairs);

// Where a value sits in the save, as "facilityDatas[2].level", made only when a repair names it.
struct Place {
  const Place* parent = nullptr;
  std::string_view field;  // Empty for an entry of a list or a map.
  size_t index = 0;
  std::string_view key;  // For an entry of a map.

  std::string ToString() const;
  // The save's field that holds it.
  std::string_view TopField() const;
};

void NoteDropped(SaveMends& repairs, const Place& place, std::string_view why);
void NoteClamped(SaveMends& repairs, const Place& place, std::string_view given, std::string_view kept);

template <class T>
bool Read(const Json& json, T& value, SaveMends& repairs, const Place& place);

namespace detail {

template <class T>
bool ReadWhole(const Json& json, T& value, SaveMends& repairs, const Place& place) {
  using Stored = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  constexpr Stored Lowest = std::numeric_limits<Stored>::lowest();
  constexpr Stored Highest = std::numeric_limits<Stored>::max();
  if (!json.isNumber()) {
    NoteDropped(repairs, place, "it is not a number");
    return false;
  }
  Stored number = 0;
  bool clamped = false;
  if (json.isInteger()) {
    const int64_t whole = json.AsInt64();
    clamped = !std::in_range<Stored>(whole);
    number = clamped ? (whole < 0 ? Lowest : Highest) : static_cast<Stored>(whole);
  } else {
    const double real = json.AsDouble();
    if (std::isnan(real)) {
      NoteDropped(repairs, place, "it is not a number");
      return false;
    }
    // Fractions are dropped, so anything below the next whole number past the highest fits.
    const bool below = real < static_cast<double>(Lowest);
    const bool above = !(real < static_cast<double>(Highest) + 1.0);
    clamped = below || above;
    number = below ? Lowest : (above ? Highest : static_cast<Stored>(real));
  }
  if (clamped) NoteClamped(repairs, place, json.Dump(), std::to_string(number));
  value = static_cast<T>(number);
  return true;
}

template <class T>
bool ReadReal(const Json& json, T& value, SaveMends& repairs, const Place& place) {
  constexpr double Highest = std::numeric_limits<T>::max();
  if (!json.isNumber() || std::isnan(json.AsDouble())) {
    NoteDropped(repairs, place, "it is not a number");
    return false;
  }
  const double number = json.AsDouble();
  const double kept = std::clamp(number, -Highest, Highest);
  // The largest float is written in its shortest form, which reads back as a double a little above it.
  constexpr double Rounding = std::same_as<T, float> ? Highest * 0x1p-24 : 0;
  if (std::abs(number) > Highest + Rounding) NoteClamped(repairs, place, json.Dump(), std::to_string(kept));
  value = static_cast<T>(kept);
  return true;
}

template <class T>
bool ReadList(const Json& json, T& value, SaveMends& repairs, const Place& place) {
  using Item = typename T::value_type;
  if (!json.isArray()) {
    NoteDropped(repairs, place, "it is not a list");
    return false;
  }
  value.clear();
  const Json::Array& items = json.items();
  for (size_t index = 0; index < items.size(); ++index) {
    Item item{};
    // As in Record.h, a list of records never holds an absent one, nor one made of nothing.
    if constexpr (pt::detail::IsA<Item, std::shared_ptr>) {
      if (items[index].isNull()) {
        NoteDropped(repairs, Place{.parent = &place, .index = index}, "it is null");
        repairs.NoteDroppedEntry(place.TopField());
        continue;
      }
      item = std::make_shared<typename Item::element_type>();
    }
    if (Read(items[index], item, repairs, Place{.parent = &place, .index = index})) {
      value.push_back(std::move(item));
    } else {
      repairs.NoteDroppedEntry(place.TopField());
    }
  }
  return true;
}

template <class T>
bool ReadMap(const Json& json, T& value, SaveMends& repairs, const Place& place) {
  if (!json.isObject()) {
    NoteDropped(repairs, place, "it is not a map");
    return false;
  }
  value = T{};
  for (const auto& [key, item] : json.members()) {
    const Place entry{.parent = &place, .key = key};
    typename T::key_type readKey{};
    typename T::mapped_type readItem{};
    if (!Read(Json(key), readKey, repairs, entry) || !Read(item, readItem, repairs, entry)) {
      repairs.NoteDroppedEntry(place.TopField());
      continue;
    }
    value[std::move(readKey)] = std::move(readItem);
  }
  return true;
}

}  // namespace detail

// True when the value was taken, or kept because the text has none; false when it was of no use.
template <class T>
bool Read(const Json& json, T& value, SaveMends& repairs, const Place& place) {
  if (json.isNull()) return true;
  if constexpr (requires { value.ReadFrom(json); }) {
    // The save's maps read themselves, strictly: one that is wrong anywhere is left as a missing one.
    try {
      T read{};
      read.ReadFrom(json);
      value = std::move(read);
      return true;
    } catch (const JsonError& error) {
      NoteDropped(repairs, place, error.what());
      return false;
    }
  } else if constexpr (std::same_as<T, bool>) {
    if (json.isBool()) value = json.AsBool();
    if (!json.isBool()) NoteDropped(repairs, place, "it is not true or false");
    return json.isBool();
  } else if constexpr (NamedEnum<T>) {
    if (json.isString()) {
      const std::optional<int> named = EnumTable::Of<T>().Parse(json.AsString());
      if (named) value = static_cast<T>(*named);
      if (!named) NoteDropped(repairs, place, "it names no such kind");
      return named.has_value();
    }
    return detail::ReadWhole(json, value, repairs, place);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return detail::ReadWhole(json, value, repairs, place);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::ReadReal(json, value, repairs, place);
  } else if constexpr (std::same_as<T, std::string>) {
    if (!json.isString()) {
      NoteDropped(repairs, place, "it is not a text");
      return false;
    }
    if (json.AsString().size() > LongestText) {
      NoteDropped(repairs, place, Format("its text of {0} bytes is too long", json.AsString().size()));
      return false;
    }
    value = json.AsString();
    // A NUL ends a text in too many places to be kept.
    if (value.find('\0') != std::string::npos) {
      std::erase(value, '\0');
      repairs.Note(Format("{0}: a NUL letter was taken out", place.ToString()));
    }
    return true;
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
    return true;
  } else if constexpr (pt::detail::Tuple<T>) {
    try {
      T read{};
      pt::detail::ReadTuple(json, read);
      value = read;
      return true;
    } catch (const JsonError& error) {
      NoteDropped(repairs, place, error.what());
      return false;
    }
  } else if constexpr (pt::detail::IsA<T, std::shared_ptr>) {
    if (!value) value = std::make_shared<typename T::element_type>();
    return Read(json, *value, repairs, place);
  } else if constexpr (pt::detail::IsA<T, std::optional>) {
    return Read(json, value ? *value : value.emplace(), repairs, place);
  } else if constexpr (pt::detail::IsA<T, std::vector>) {
    return detail::ReadList(json, value, repairs, place);
  } else if constexpr (pt::detail::Map<T>) {
    return detail::ReadMap(json, value, repairs, place);
  } else {
    if (!json.isObject()) {
      NoteDropped(repairs, place, "it is not a record");
      return false;
    }
    value.VisitFields([&](std::string_view name, auto& field) {
      Read(json[name], field, repairs, Place{.parent = &place, .field = name});
    });
    if constexpr (requires { value.OnAfterRead(); }) value.OnAfterRead();
    return true;
  }
}

}  // namespace SaveText
}  // namespace pt
