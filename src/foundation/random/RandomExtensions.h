#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/base/Random.h"

namespace pt {

// Uniform and weighted picks from lists.

template <class T>
struct WeightedEntity {
  T entity;
  int value = 0;  // Its weight; 0 is never picked.
};

class PTUtilityExtension {
 public:
  // Throws for an empty list. A single element is taken without a draw.
  template <class List>
  static typename List::value_type Random(const List& list) {
    if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    return list.size() == 1 ? list[0] : pt::Random::Pick(list);
  }

  template <class List>
  static typename List::value_type RandomOrDefault(const List& list) {
    return list.empty() ? typename List::value_type{} : Random(list);
  }

  // A cheap mixing, not a fair shuffle: it moves random elements to the front.
  template <class T>
  static void RandomSort(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (std::size_t round = 0; round < list.size(); ++round) {
      const auto drawn = std::find(list.begin(), list.end(), pt::Random::Pick(list));
      std::rotate(list.begin(), drawn, drawn + 1);
    }
  }
};

class RandomExtensions {
 public:
  // A whole number below `max`, or a real one up to it.
  static int Rand(int max) { return Random::Range(0, max); }
  static float Rand(float max) { return Random::Range(0.0f, max); }

  // These give T's empty value when there is nothing to pick.
  template <class T>
  static T GetRandom(const std::vector<T>& items) {
    return items.empty() ? T{} : Random::Pick(items);
  }

  template <class T>
  static T GetRandom(const std::vector<WeightedEntity<T>>& items) {
    int total = 0;
    for (const auto& item : items) total += item.value;
    int left = Rand(total);
    for (const auto& item : items) {
      left -= item.value;
      if (left < 0) return item.entity;
    }
    return T{};
  }
};

}  // namespace pt
