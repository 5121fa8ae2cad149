#pragma once

#include <vector>

#include "foundation/collections/StringHash.h"

namespace pt {

// Finds the rows of a catalogue table by key. The table must outlive the index and never grow. The first
// row with a key wins.
template <class Row>
class KeyIndex {
 public:
  bool Add(const std::string& key, Row& row) { return rows.try_emplace(key, &row).second; }

  void Build(std::vector<Row>& table, std::string Row::* key) {
    rows.clear();
    for (Row& row : table) Add(row.*key, row);
  }

  Row* Find(std::string_view key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
  }

 private:
  StringHashMap<Row*> rows;
};

}  // namespace pt
