#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"

namespace pt {

// One argument of Format: a number, a text, a boolean ("True", "False"), a date, a span, a named enumeration
// (by its name), an optional of these (absent is ""), or anything with a ToString().
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& argument) : value(Convert(argument)) {}  // NOLINT(google-explicit-constructor)

  std::string ToString(std::string_view pattern = {}) const;

 private:
  using Value = std::variant<std::string, int64_t, uint64_t, float, double, DateTime, TimeSpan>;

  template <class T>
  static Value Convert(const T& argument) {
    if constexpr (std::same_as<T, bool>) {
      return std::string(argument ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      return std::string(1, argument);
    } else if constexpr (std::signed_integral<T>) {
      return static_cast<int64_t>(argument);
    } else if constexpr (std::unsigned_integral<T>) {
      return static_cast<uint64_t>(argument);
    } else if constexpr (std::is_enum_v<T>) {
      return std::string(EnumName(argument));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string(std::string_view(argument));
    } else if constexpr (std::floating_point<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
      return argument;
    } else if constexpr (requires { argument.has_value(); }) {
      return argument ? Convert(*argument) : Value();
    } else {
      return argument.ToString();
    }
  }

  Value value;
};

std::string FormatWith(std::string_view format, std::span<const FormatArg> arguments);

// Fills the places "{0}", "{1:pattern}" and "{2,width}" of `format`; "{{" and "}}" are braces.
//   Numbers: "0", "00", "0.#", "#,0.#", "0.###E+0", "D2", "F1", "N0", "P0", "X2", "R". Halves round away from
//            zero. Without a pattern a float shows 7 significant digits and a double 15.
//   Dates:   "yyyy-MM-dd HH:mm:ss" and the like; see DateTime::ToString.
// A broken format, or a place without an argument, throws std::invalid_argument. So text from a player is
// always an argument and never the format.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatWith(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

// One value as Format would show it: ToText(0.25f, "P0") is "25%".
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
  return value.ToString(pattern);
}

}  // namespace pt
