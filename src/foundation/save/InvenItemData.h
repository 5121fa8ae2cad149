#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/StringHash.h"
#include "platform/base/RecordFields.h"

namespace pt {

// One counted entry of the inventory or of the spare costume parts.
struct InvenItemData {
  std::string key;
  int value = 0;  // May be negative.
  bool isHidden = false;

  RECORD_FIELDS(key, value, isHidden);

  std::string ToString() const;
};

// Finds the entries of one list by key without scanning it. Anyone may add to the list or remove from it: the
// index notices, and builds itself again.
class InvenItemIndex {
 public:
  using Entry = std::shared_ptr<InvenItemData>;

  Entry Find(const std::vector<Entry>& list, std::string_view key);

 private:
  void Rebuild(const std::vector<Entry>& list);

  StringHashMap<std::size_t> positions;
  std::size_t indexedSize = 0;
  Entry indexedLast;
};

}  // namespace pt
