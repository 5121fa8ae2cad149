#pragma once

// The craft screen of one decoration set: the recipes on sale, bought with resources or gems, and the owned
// recipes, of which copies are made with resources. The super-special set shows only what can still be had.

#include <vector>

#include "inventory/atelier/DecoItemRow.h"
#include "platform/ui/ScrollView.h"
#include "ui/popups/Popup.h"

namespace pt {

class DecoResourceBuyItemButton;
class DecoSetListItem;

class DecoItemCraftPopup : public Popup {
 public:
  Ref<DecoRecipeItemList> RecipeItemList() const { return decoRecipeItemList.ref(); }
  Ref<ScrollView> ScrollRect() const { return scrollRect.ref(); }

  void Show(DecoSetData& set);
  // Rebuilds the lists of a regular set.
  void UpdateUI();
  // Rebuilds the super-special view.
  void UpdateSSUI();
  // Rebuilds whichever of the two the set shows.
  void Refresh();
  // While on, only the recipe of the first lesson opens.
  void SetTutorialMode(bool on);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowSetHeader();
  void CollectOwnedRecipes(std::string_view mark, bool onlyWithCopies);
  void CollectRecipesOnSale(bool onlyOnSale);
  void OnClickDecoItem(const DecoItem& item);
  void OnClickSSDecoRecipeItem(Ref<DecoRecipeItem> row);
  // The decoration package and the materials for gems, both sold by the shop.
  void UpdateShopUI();

  Bound<DecoSetListItem> setItem{this, "setItem"};
  Bound<DecoRecipeItemList> decoRecipeItemList{this, "decoRecipeItemList"};
  Bound<DecoRecipeItemList> ssDecoRecipeItemList{this, "ssDecoRecipeItemList"};
  Bound<DecoCraftItemList> decoCraftItemList{this, "decoCraftItemList"};
  Bound<SceneObject> recipeView{this, "recipeView"};
  Bound<SceneObject> ssRecipeView{this, "ssRecipeView"};
  Bound<SceneObject> craftView{this, "craftView"};
  Bound<Text> hintText{this, "hintText"};
  Bound<Text> recipeDescText{this, "recipeDescText"};
  Bound<SceneObject> noSSDecoItemText{this, "noSSDecoItemText"};
  Bound<Text> craftDescText{this, "craftDescText"};
  Bound<SceneObject> buyByGemGroup{this, "buyByGemGroup"};
  Bound<Button> buyResourcePackageButton{this, "buyResourcePackageButton"};
  Bound<Text> buyDecoPackagePriceText{this, "buyDecoPackagePriceText"};
  Bound<ScrollView> scrollRect{this, "scrollRect"};

  DecoSetData* setData = nullptr;
  std::vector<DecoItem*> recipeList;
  std::vector<DecoItem*> ownedRecipes;
  std::vector<DecoItem*> allRecipes;
  bool tutorialMode = false;
};

}  // namespace pt
