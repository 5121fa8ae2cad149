#pragma once

// The market, run by the game itself: cat items are bought and sold for catnip, costume parts for yarn. The
// player fills a cart for one kind and direction, checks its total against the balance and settles the whole
// cart at once. Each opening makes a new screen, so a cart never outlives it.

#include <memory>

#include "foundation/catalogue/CostumePartData.h"
#include "foundation/catalogue/ItemRows.h"
#include "inventory/items/InvenItemList.h"
#include "inventory/market/TradeCart.h"
#include "platform/ui/Image.h"
#include "ui/popups/Popup.h"

namespace pt {

class CostumeCategoryTabs;
class CostumeItem;
class CostumeItemList;
class TabButton;
struct CostumePartData;

class TradePopup : public Popup {
 public:
  void Show(TradeItemMode itemMode, TradeMode buySellMode);
  void ShowTabMenu(TradeItemMode itemMode, TradeMode showMode);
  // The cart of the page shown.
  TradeCart& CurrentCart() const;
  int CartPriceTotal() const { return cartPriceTotal; }

  // What the cart comes to: minus the price when buying, plus it when selling.
  static int CartTotal(const TradeCart& cart, TradeItemMode items, TradeMode mode);

 protected:
  void OnCreate() override;

 private:
  void UpdateItemList();
  void UpdateCostumeList(CostumeCategory category);
  void ShowCostumeCategoryItems(CostumeCategory category);
  void UpdateCartPrice();
  void UpdateConfirmButton();
  void UpdateCartList();
  void UpdateResource();
  void OnClickCatItem(Ref<InvenItemListItem> row);
  void OnClickCartCatItem(Ref<InvenItemListItem> row);
  void OnClickCostume(Ref<CostumeItem> cell);
  void OnClickCartCostume(Ref<CostumeItem> cell);
  void OnCountChosen(std::shared_ptr<InvenItemData> item, int count);
  void OnConfirm();
  void Settle();
  void ToggleCat();
  void SetConfirmButtonInteractable(bool interactable);
  void RefreshCart();
  void ShowCountsLeft();

  Bound<Button> confirmButton{this, "confirmButton"};
  Bound<Image> resourceImage{this, "resourceImage"};
  Bound<Text> resourceText{this, "resourceText"};
  Bound<Button> toggleCatButton{this, "toggleCatButton"};
  Bound<SceneObject> showCatObject{this, "showCatObject"};
  Bound<Text> modeText{this, "modeText"};
  Bound<TabButton> catItemTab{this, "catItemTab"};
  Bound<TabButton> costumeTab{this, "costumeTab"};
  Bound<TabButton> buyTab{this, "buyTab"};
  Bound<TabButton> sellTab{this, "sellTab"};
  Bound<SceneObject> inventoryView{this, "inventoryView"};
  Bound<InvenItemList> itemList{this, "itemList"};
  Bound<Text> cartModeText{this, "cartModeText"};
  Bound<Text> cartPriceTotalText{this, "cartPriceTotalText"};
  Bound<Image> cartResourceImage{this, "cartResourceImage"};
  Bound<Image> sellIcon{this, "sellIcon"};
  Bound<InvenItemList> cartList{this, "cartList"};
  Bound<SceneObject> selectCartItemText{this, "selectCartItemText"};
  Bound<Text> selectCartItemLabel{this, "selectCartItemLabel"};
  Bound<SceneObject> thereIsNoItemText{this, "thereIsNoItemText"};
  Bound<SceneObject> costumeContent{this, "costumeContent"};
  Bound<CostumeCategoryTabs> categoryTabs{this, "categoryTabs"};
  Bound<CostumeItemList> costumeNormalList{this, "costumeNormalList"};
  Bound<SceneObject> thereIsNoCostumeText{this, "thereIsNoCostumeText"};
  Bound<SceneObject> cartItemsView{this, "cartItemsView"};
  Bound<SceneObject> cartCostumesView{this, "cartCostumesView"};
  Bound<CostumeItemList> costumeCartList{this, "costumeCartList"};

  std::shared_ptr<TradeCart> cartBuyItemDatas = std::make_shared<TradeCart>();
  std::shared_ptr<TradeCart> cartSellItemDatas = std::make_shared<TradeCart>();
  std::shared_ptr<TradeCart> cartBuyCostumeDatas = std::make_shared<TradeCart>();
  std::shared_ptr<TradeCart> cartSellCostumeDatas = std::make_shared<TradeCart>();
  bool showCat = false;
  int cartPriceTotal = 0;
  TradeMode buySellMode = TradeMode::Buy;
  TradeItemMode itemMode = TradeItemMode::CatItem;
};

}  // namespace pt
