#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pt {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// An unordered map from text that is searched by string_view, without allocating.
template <class Value>
using StringHashMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace pt
