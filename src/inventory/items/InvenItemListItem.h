#pragma once

// One item in a list, with how many the player owns. Its layout is the kit's InvenItemCell. The datum may be
// the save's own entry, or one that holds only a key.

#include <memory>

#include "foundation/catalogue/ItemRows.h"
#include "foundation/save/InvenItemData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class CatData;

class InvenItemListItem : public ListItemRenderer<std::shared_ptr<InvenItemData>> {
 public:
  Bound<Button> button{this, ""};
  // Kept for the screen; the row does not read it.
  std::shared_ptr<CatData> catData;
  // The player's own entry and the catalogue's row; either may be null.
  std::shared_ptr<InvenItemData> invenItem;
  const InvenItemInfo* itemInfo = nullptr;
  bool showFavoriteCat = false;

  RECORD_FIELDS(showFavoriteCat)

  void UpdateUI() override;
  void OnClickButton() override;

  void SetCountText(int amount);
  void ShowCountText(bool visible) { countText.SetActive(visible); }
  void ShowInfoAll(bool visible);
  void ShowDefaultInfo();
  void Select(bool isSelected);
  void ShowTradePrice(bool enabled, TradeMode tradeMode);
  void ShowFavoriteCat(bool enabled);
  void SetCatData(std::shared_ptr<CatData> data) { catData = std::move(data); }

 protected:
  void OnBuilt() override;
  void OnInit() override;

 private:
  Bound<Image> itemThumbnail{this, "itemThumbnail"};
  Bound<Text> itemName{this, "itemName"};
  Bound<SceneObject> count{this, "count"};
  Bound<Text> countText{this, "countText"};
  Bound<Image> grade{this, "grade"};
  Bound<Image> rarityOutline{this, "rarityOutline"};
  Bound<SceneObject> selectedOutline{this, "selectedOutline"};
  Bound<SceneObject> favoriteCatView{this, "favoriteCatView"};
  Bound<Image> favoriteCatImage{this, "favoriteCatImage"};
  Bound<Image> residenceCatIntimacyIcon{this, "residenceCatIntimacyIcon"};
  Bound<SceneObject> tradePriceView{this, "tradePriceView"};
  Bound<Text> tradePriceText{this, "tradePriceText"};
  Bound<SceneObject> cannotTrade{this, "cannotTrade"};
  Bound<SceneObject> isDev{this, "isDev"};
};

}  // namespace pt
