#pragma once

// A decoration in the atelier's lists: its picture, grade and name, and the first resource of its price. The
// recipe rows show what the recipe costs; the craft rows what one more copy costs and how many are owned.

#include "foundation/catalogue/DecoItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class DecoItemRow : public ListItemRenderer<DecoItem*> {
 public:
  Bound<Button> button{this, ""};

  // The craft price when the recipe is owned, else the recipe's. Only the first resource is shown.
  void UpdatePrice(bool canMake, int amount);

 protected:
  // The picture, grade, name and action mark.
  void ShowLooks();

  Bound<SceneObject> isDev{this, "isDev"};

 private:
  Bound<Image> decoItemThumbnail{this, "decoItemThumbnail"};
  Bound<Image> grade{this, "grade"};
  Bound<SceneObject> actionIcon{this, "actionIcon"};
  Bound<Text> decoItemName{this, "decoItemName"};
  Bound<SceneObject> priceObject{this, "priceObject"};
  Bound<Image> resourceIcon{this, "resourceIcon"};
  Bound<Text> resourceText{this, "resourceText"};
};

// A recipe on sale.
class DecoRecipeItem : public DecoItemRow {
 public:
  void UpdateUI() override;

 protected:
  void OnInit() override;

 private:
  Bound<SceneObject> newBadge{this, "newBadge", Need::Optional};
};

// A recipe the player owns, to make copies of.
class DecoCraftItem : public DecoItemRow {
 public:
  void UpdateUI() override;
  void ShowOwnedCount(bool visible);
  // Shows the mark once the most copies allowed are owned; never hides it.
  void ShowMaxCountIf();

 protected:
  void OnInit() override;

 private:
  Bound<SceneObject> ownedTextObject{this, "ownedTextObject"};
  Bound<Text> ownedText{this, "ownedText"};
  Bound<SceneObject> haveMaxCount{this, "haveMaxCount"};
};

class DecoRecipeItemList : public ListUI<DecoRecipeItem> {
 public:
  // Its decorations show their super-special pictures.
  bool isSSRecipe = false;

  RECORD_FIELDS(isSSRecipe)

  void ShowList(const std::vector<DecoItem*>& items) override;
};

using DecoCraftItemList = ListUI<DecoCraftItem>;

}  // namespace pt
