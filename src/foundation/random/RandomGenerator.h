#pragma once

#include <map>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace pt {

class NoElementException : public std::logic_error {
 public:
  NoElementException() : std::logic_error("no element in table") {}
};

// Picks one of several items by probabilities that add up to at most 1. Add the items that have a probability
// first, and last, with 0, the one that takes the remainder.
template <class T>
class RandomGenerator {
 public:
  static constexpr float TOTAL = 1;

  void Add(T item, float possibility) {
    if (sum >= TOTAL || sum + possibility > TOTAL)
      return Log::Warning("cannot assign possibility! check value again");
    for (const auto& [key, filed] : table) {
      if (filed == item) return Log::Warning(Format("{0} already in table!", item));
    }
    if (possibility > 0) sum += possibility;
    table.insert_or_assign(possibility > 0 ? sum : TOTAL, std::move(item));
  }

  T Get() const { return Get(Random::Value()); }

  // The pick for a number from 0 to 1.
  T Get(float value) const {
    if (table.empty()) {
      Log::Warning("no element in table!!!");
      throw NoElementException();
    }
    const auto above = table.upper_bound(value);
    return above == table.end() ? table.rbegin()->second : above->second;
  }

  void Clear() { *this = {}; }
  // Each item under the running total at its entry.
  const std::map<float, T>& Table() const { return table; }

 private:
  std::map<float, T> table;
  float sum = 0;
};

}  // namespace pt
