#pragma once

// What the player has put aside at the market for one kind of goods and one direction: a count for each
// item, in the order they were first chosen.

#include <memory>
#include <string>

#include "foundation/save/InvenItemData.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"

namespace pt {

NAMED_ENUM(TradeItemMode, CatItem, Costume);

struct TradeCartLine {
  // What the row shows: the player's own entry when selling, an entry that holds only the key when buying.
  std::shared_ptr<InvenItemData> item;
  int count = 0;
};

class TradeCart {
 public:
  using Lines = OrderedMap<std::string, TradeCartLine>;

  bool empty() const { return lines.empty(); }
  const Lines& Items() const { return lines; }
  // A second choice of the same item replaces its count.
  void Set(std::shared_ptr<InvenItemData> item, int count);
  void Remove(const std::string& key) { lines.Remove(key); }
  void Clear() { lines.Clear(); }

 private:
  Lines lines;
};

}  // namespace pt
