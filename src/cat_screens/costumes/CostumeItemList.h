#pragma once

// A grid of costume parts (see CostumeItem for how to use it).

#include "cat_screens/costumes/CostumeItem.h"
#include "ui/lists/ListUI.h"

namespace pt {

class CostumeItemList : public ListUI<CostumeItem> {
 public:
  DisplayMode popupMode = DisplayMode::CatCostumePopup;
  std::shared_ptr<CatData> catData;
  TradeMode tradeMode = TradeMode::Buy;

  void SetDisplayMode(DisplayMode mode) { popupMode = mode; }
  void SetTradeMode(TradeMode mode) { tradeMode = mode; }
  void SetCatData(std::shared_ptr<CatData> data) { catData = std::move(data); }
  void ShowList(const std::vector<CostumePartData*>& parts) override;
  // Pairs the shown cells with the counts by position.
  void SetCountText(const std::vector<int>& countList);
};

}  // namespace pt
