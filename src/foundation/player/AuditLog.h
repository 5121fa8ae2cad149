#pragma once

// The audit log of the player's changes of gems, items, costume parts and decorations, each with its reason.
// Nothing waits for an entry. Numbers stay numbers; all else becomes text. Typed entries pass the level
// filter of the database that keeps them.

#include <initializer_list>
#include <type_traits>

#include "foundation/player/DBLogEventType.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace pt::AuditLog {

template <class T>
Json Param(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return static_cast<int64_t>(value);
  } else {
    return ToText(value);
  }
}

void WriteTyped(DBLogEventType e, std::initializer_list<Json> params);
void WriteUntyped(std::initializer_list<Json> params);

template <class... Params>
void Write(DBLogEventType e, const Params&... p) {
  WriteTyped(e, {Param(p)...});
}
template <class First, class... Params>
  requires(!std::is_same_v<First, DBLogEventType>)
void Write(const First& first, const Params&... p) {
  WriteUntyped({Param(first), Param(p)...});
}

}  // namespace pt::AuditLog
