/*
 * Fills the numbered places of a format text from a list of arguments. FormatWith copies the plain
 * letters and cuts out what stands between braces; FillPlace splits that into index, width and
 * pattern, and FormatArg::ToString renders the argument. FillPlace reports a bad place as an empty
 * optional, which FormatWith turns into the exception that names the whole format.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/NumberFormat.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

// Checked before a width is negated, and it bounds the padding that one place can ask for.
constexpr int MaxWidth = 1000;

// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> arguments) {
  const size_t colon = std::min(place.find(':'), place.size());
  // A comma after the colon belongs to the pattern: "0:#,0.#" has no width, while "2,-8:F1" means
  // argument 2, width -8 and pattern "F1".
  const size_t comma = std::min(place.find(','), colon);
  const auto index = Strings::TryParseInt(place.substr(0, comma));
  const auto width = comma < colon ? Strings::TryParseInt(place.substr(comma + 1, colon - comma - 1)) : 0;
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -MaxWidth || *width > MaxWidth) return std::nullopt;

  const std::string text =
      arguments[static_cast<size_t>(*index)].ToString(place.substr(std::min(colon + 1, place.size())));
  if (*width >= 0) return Strings::PadLeft(text, *width);
  // A negative width puts the padding behind: -8 with a text of three letters asks for five more.
  return text + Strings::PadLeft("", -*width - Strings::Length(text));
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
          // Booleans and named enumerations are held as texts too, so a pattern has no effect on
          // them.
          return held;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return FormatNumber(held, pattern);
        } else {
          return held.ToString(pattern);
        }
      },
      value);
}

std::string FormatWith(std::string_view format, std::span<const FormatArg> arguments) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const char character = format[at];
    if (character != '{' && character != '}') {
      text += character;
    } else if (at + 1 < format.size() && format[at + 1] == character) {
      // Doubled braces are taken before a place is looked for, so "{{0}}" comes out as "{0}".
      text += format[++at];
    } else {
      // A lone closing brace fails in the same way as an opening one that is never closed.
      const size_t end = character == '{' ? format.find('}', at) : format.npos;
      const auto filled =
          end == format.npos ? std::nullopt : FillPlace(format.substr(at + 1, end - at - 1), arguments);
      if (!filled)
        throw std::invalid_argument("The format \"" + std::string(format) + "\" does not fit its arguments");
      text += *filled;
      at = end;
    }
  }
  return text;
}

}  // namespace pt
