#pragma once

#include <stdexcept>

#include "platform/base/EnumNames.h"
#include "platform/base/Strings.h"

namespace pt {

// Lists and parses the members of a named enumeration.
class Enums {
 public:
  // In unsigned order, so a member of value -1 comes last.
  template <NamedEnum T>
  static std::vector<T> Get() {
    return EnumValues<T>();
  }

  // Takes a name in any case, a number, or a comma-separated list of flags. Throws for anything else.
  template <NamedEnum T>
  static T Parse(std::string_view value) {
    int flags = 0;
    for (const std::string& name : Strings::Split(value, ',')) {
      const std::optional<T> member = ParseEnum<T>(Strings::Trim(name));
      if (!member) throw std::invalid_argument("no such member: " + name);
      flags |= static_cast<int>(*member);
    }
    return static_cast<T>(flags);
  }
};

}  // namespace pt
