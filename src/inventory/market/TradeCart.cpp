/*
 * Keeps one line for each item key.
 */
#include "inventory/market/TradeCart.h"

namespace pt {

void TradeCart::Set(std::shared_ptr<InvenItemData> item, int count) {
  // Copied first, because the item is moved from when a new line is added.
  const std::string key = item->key;
  if (TradeCartLine* line = lines.Find(key)) {
    line->count = count;
    return;
  }
  lines.Add(key, {std::move(item), count});
}

}  // namespace pt
