#pragma once

#include <string>
#include <type_traits>

#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace pt {

// One parameter of an analytics event. A 64-bit integer and a double are sent as numbers; everything else, a
// plain int included, as its text.
struct EventParam {
  template <class T>
  EventParam(std::string name, const T& given) : name(std::move(name)), text(ToText(given)), value(text) {
    if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>) value = given;
  }

  std::string ToString() const { return Format("{{ name: {0}, value: {1} }}", name, text); }

  std::string name;
  std::string text;
  Json value;
};

}  // namespace pt
