#pragma once

// Buys one decoration's recipe, or makes copies of an owned one: how many, and what that costs. Buying and
// making pay at once; the atelier then shows its work.

#include "inventory/atelier/DecoItemRow.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class DecoItemCountPopup : public ConfirmPopup {
 public:
  void Show(const DecoItem& item);
  // Keeps the amount between 1 and what may still be owned; it stays 1 when nothing more may be.
  void AddAmount(int value);
  int Amount() const { return amount; }

  // Pays the recipe's price and gives the recipe with one copy; false, with the player told, when refused.
  static bool BuyRecipe(const DecoItem& item);
  // Pays for `amount` copies and makes them; false, with the player told, when refused.
  static bool MakeRecipe(const DecoItem& item, int amount);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void UpdateAmountText();

  Bound<DecoCraftItem> decoCraftItem{this, "decoCraftItem"};
  Bound<SceneObject> recipeBuyText{this, "recipeBuyText"};
  Bound<Button> minus1Button{this, "minus1Button"};
  Bound<Button> minus10Button{this, "minus10Button"};
  Bound<Button> plus1Button{this, "plus1Button"};
  Bound<Button> plus10Button{this, "plus10Button"};
  Bound<SceneObject> craftCount{this, "craftCount"};
  Bound<Text> amountText{this, "amountText"};
  const DecoItem* decoItem = nullptr;
  int amount = 1;
  int max = 99;
};

}  // namespace pt
