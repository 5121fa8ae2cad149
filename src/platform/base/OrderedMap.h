/*
 * Keeps the entries in a vector and, once there are more than eight, a hash index from key to
 * position beside it. Lookups go through PositionOf, which answers with the entry count for a
 * missing key. Additions end in Append, which extends the index, while Remove rebuilds it. Key
 * needs equality and a hash even in a small map.
 */
#pragma once

// A map that enumerates in insertion order, because stored files, reward lists and weighted draws depend on
// that order. Small maps are scanned; larger ones keep a hash index. Inserting moves the values, as in a
// vector.

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pt {

template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> list) {
    // A key listed twice throws.
    for (const auto& [key, value] : list) Add(key, value);
  }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  // The key of an entry must not be changed through this iterator, because the index would still
  // hold the old one.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  // The pointer is good until the next insertion or removal, as both can move entries.
  const Value* Find(const Key& key) const {
    const size_t position = PositionOf(key);
    return position < entries.size() ? &entries[position].second : nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // Throws when the key is missing.
  const Value& At(const Key& key) const {
    const Value* value = Find(key);
    if (!value) throw std::out_of_range("the map does not hold the key");
    return *value;
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Adds a default value when the key is missing.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : Append(key, {});
  }

  // Throws when the key is already there.
  Value& Add(const Key& key, Value value) {
    if (Contains(key)) throw std::invalid_argument("the map already holds the key");
    return Append(key, std::move(value));
  }

  bool Remove(const Key& key) {
    const size_t position = PositionOf(key);
    if (position == entries.size()) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the removed one have moved down, so their stored positions are out of date. A
    // map that still has more than eight entries pays for a full rebuild; a smaller one leaves the
    // index empty.
    index.clear();
    ExtendIndex();
    return true;
  }
  void Clear() {
    entries.clear();
    index.clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : entries) values.push_back(entry.second);
    return values;
  }

  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  static constexpr size_t LargestScanned = 8;

  size_t PositionOf(const Key& key) const {
    if (entries.size() > LargestScanned) {
      const auto found = index.find(key);
      return found == index.end() ? entries.size() : found->second;
    }
    size_t position = 0;
    while (position < entries.size() && !(entries[position].first == key)) ++position;
    return position;
  }

  // The caller must already know that the key is missing, as nothing here looks for a duplicate.
  Value& Append(const Key& key, Value value) {
    entries.emplace_back(key, std::move(value));
    ExtendIndex();
    return entries.back().second;
  }

  void ExtendIndex() {
    if (entries.size() <= LargestScanned) return;
    // Starts where the index ends: the ninth entry brings in all nine, and later ones add only
    // themselves. This relies on the index being empty or matching the entries from the front.
    for (size_t i = index.size(); i < entries.size(); ++i) index.emplace(entries[i].first, i);
  }

  std::vector<value_type> entries;
  std::unordered_map<Key, size_t> index;
};

}  // namespace pt
