/*
 * Ties the rate popup to its rows: the popup keeps a mode and a rate-up flag, and hands one table
 * to each of its three lists, whose rows find their widgets by name.
 */
#pragma once

// The drop-rate screen of a lucky box: its three tables, each row with its picture, name and chance.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/rates/ItemRateInfo.h"
#include "ui/lists/ListItemRenderer.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"

namespace pt {

class ItemRateInfoItem : public ListItemRenderer<ItemRateInfo> {
 protected:
  void OnInit() override;

 private:
  std::string NameOf() const;

  Bound<Image> thumbnail{this, "thumbnail"};
  Bound<Text> count{this, "count"};
  Bound<Image> grade{this, "grade"};
  Bound<Text> nameText{this, "nameText"};
  Bound<Text> probabilityText{this, "probabilityText"};
  Bound<SceneObject> highlightBg{this, "highlightBg"};
  Bound<SceneObject> rateUp{this, "rateUp"};
  Bound<Text> rateUpModText{this, "rateUpModText", Need::Optional};
};

using ItemRateInfoList = ListUI<ItemRateInfoItem>;

class RateInfoPopup : public Popup {
 public:
  enum class InfoMode { item, costume };

  // Read in OnShow, so it has to be set before Show. It has no effect in costume mode.
  bool isRateUp = false;

  void Show(InfoMode mode);
  // Stores the mode and nothing more: lists that are already filled stay as they are.
  void SetInfoMode(InfoMode mode) { infoMode = mode; }

 protected:
  void OnShow() override;

 private:
  Bound<ItemRateInfoList> infoListByType{this, "infoListByType"};
  Bound<ItemRateInfoList> infoListByEachItem{this, "infoListByEachItem"};
  Bound<ItemRateInfoList> infoListByMileage{this, "infoListByMileage"};
  InfoMode infoMode = InfoMode::item;
};

}  // namespace pt
