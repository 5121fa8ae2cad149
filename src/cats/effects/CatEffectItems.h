#pragma once

// Using an effect item (a giant, see-through or ghostly candy) on one of the player's cats.

#include <string>

namespace pt {

class CatEffectItems {
 public:
  // Spends one of the item and records its effect on the cat, until the item's minutes have passed on the
  // device's clock. A cat that has an effect already, running or not yet applied, keeps it, and the item is
  // kept too. False when nothing was spent.
  static bool Use(const std::string& catKey, const std::string& itemKey);
  static bool HasEffect(const std::string& catKey);
};

}  // namespace pt
