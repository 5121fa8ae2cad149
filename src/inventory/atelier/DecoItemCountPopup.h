#pragma once

// Buys one decoration's recipe, or makes copies of an owned one: how many, and what that costs. Buying and
// making pay at once; the atelier then shows its work.

#include "inventory/atelier/DecoItemRow.h"
#include "inventory/items/CountPopup.h"

namespace pt {

class DecoItemCountPopup : public CountPopup {
 public:
  void Show(const DecoItem& item);

  // Pays the recipe's price and gives the recipe with one copy; false, with the player told, when refused.
  static bool BuyRecipe(const DecoItem& item);
  // Pays for `amount` copies and makes them; false, with the player told, when refused.
  static bool MakeRecipe(const DecoItem& item, int amount);

 protected:
  void OnShow() override;
  void UpdateAmountText() override;

 private:
  Bound<DecoCraftItem> decoCraftItem{this, "decoCraftItem"};
  Bound<SceneObject> recipeBuyText{this, "recipeBuyText"};
  Bound<SceneObject> craftCount{this, "craftCount"};
  const DecoItem* decoItem = nullptr;
};

}  // namespace pt
