/*
 * Formats an item as text, and finds items by key through a map of positions that is rebuilt when
 * the list's size, its last entry or the key found no longer matches.
 */
#include "foundation/save/InvenItemData.h"

#include "platform/base/Format.h"

namespace pt {

std::string InvenItemData::ToString() const {
  return Format("key: {0}, value: {1}, isHidden: {2}", key, value, isHidden);
}

InvenItemIndex::Entry InvenItemIndex::Find(const std::vector<Entry>& list, std::string_view key) {
  if (list.size() != indexedSize || (!list.empty() && list.back() != indexedLast)) Rebuild(list);

  auto found = positions.find(key);
  // The size check above keeps the position in range, but a reordered list can hold another key
  // there.
  if (found != positions.end() && list[found->second]->key != key) {
    Rebuild(list);
    found = positions.find(key);
  }
  return found == positions.end() ? nullptr : list[found->second];
}

void InvenItemIndex::Rebuild(const std::vector<Entry>& list) {
  positions.clear();
  // For a duplicate key try_emplace keeps the first position, as a scan from the front would.
  for (std::size_t i = 0; i < list.size(); ++i) positions.try_emplace(list[i]->key, i);
  indexedSize = list.size();
  indexedLast = list.empty() ? nullptr : list.back();
}

}  // namespace pt
