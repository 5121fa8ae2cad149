#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace pt {

// Short forms of the list searches that game code makes all the time.

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Returns whether the value was new.
template <class T, class Value>
bool AddUnique(std::vector<T>& list, const Value& value) {
  if (Contains(list, value)) return false;
  list.emplace_back(value);
  return true;
}

// In a list of pointers, the first one whose target meets the condition, or null.
template <class Pointer, class Condition>
Pointer FindFirst(const std::vector<Pointer>& list, Condition condition) {
  for (const Pointer& item : list)
    if (condition(*item)) return item;
  return nullptr;
}

// In a list of values, the address of the first one that meets the condition, or null.
template <class List, class Condition>
auto* FindRow(List& list, Condition condition) {
  const auto found = std::find_if(list.begin(), list.end(), condition);
  return found == list.end() ? nullptr : &*found;
}

// In a list of values, the addresses of all that meet the condition.
template <class T, class Condition>
std::vector<T*> FindRows(std::vector<T>& list, Condition condition) {
  std::vector<T*> rows;
  for (T& row : list)
    if (condition(row)) rows.push_back(&row);
  return rows;
}

template <class T>
T PopLast(std::vector<T>& list) {
  if (list.empty()) throw std::logic_error("PopLast of an empty list");
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

}  // namespace pt
