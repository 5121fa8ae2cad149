/*
 * Reads a version text by dropping all but digits and points, splitting it at the points and
 * storing the parts in order. Parts left out keep the defaults of the fields, so "2" becomes
 * 2.0.0.
 */
#include "foundation/utility/SemanticVersion.h"

#include <limits>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

constexpr char separator = '.';

std::vector<std::string> PartsOf(std::string_view version) {
  // Blank text only warns; the version then stays at its defaults, 1.0.0.
  if (Strings::IsBlank(version)) Log::Warning("version is empty!");
  std::string digits(version);
  std::erase_if(digits, [](char letter) { return letter != separator && (letter < '0' || letter > '9'); });
  return Strings::Split(digits, separator);
}

}  // namespace

SemanticVersion::SemanticVersion(std::string_view major, std::string_view minor, std::string_view patch)
    : SemanticVersion(Strings::ParseInt(major), Strings::ParseInt(minor), Strings::ParseInt(patch)) {}

SemanticVersion::SemanticVersion(std::string_view version) : SemanticVersion(PartsOf(version)) {}

SemanticVersion::SemanticVersion(const std::vector<std::string>& parts) {
  // The order of these pointers decides which part goes to which field. Parts after the third are
  // ignored.
  int* const numbers[] = {&major, &minor, &patch};
  for (std::size_t i = 0; i < std::min(parts.size(), std::size(numbers)); ++i) {
    // A part that is no int, such as a number too large for one, becomes the greatest int and so
    // ranks as newest.
    if (Strings::IsBlank(parts[i])) continue;
    *numbers[i] = Strings::TryParseInt(parts[i]).value_or(std::numeric_limits<int>::max());
  }
}

std::string SemanticVersion::ToString() const {
  return Format("{0}{1}{2}{3}{4}", major, separator, minor, separator, patch);
}

}  // namespace pt
