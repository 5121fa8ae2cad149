#pragma once

// The gift box screen: what operators left for the player, one row a gift; a press on a row collects it.
// Opened from the HUD on the own island, online and signed in.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/gifts/GiftData.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"

namespace pt {

class GiftItem : public ListItemRenderer<GiftData> {
 public:
  void UpdateUI() override;

 protected:
  void OnCreate() override;
  void OnInit() override { UpdateUI(); }

 private:
  Bound<Text> titleText{this, "titleText"};
  Bound<Image> icon{this, "icon"};
  Bound<Button> button{this, "collectButton"};
};

using GiftList = ListUI<GiftItem>;

class GiftPopup : public Popup {
 public:
  void UpdateList();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnClickItem(const Ref<GiftItem>& item);

  Bound<GiftList> list{this, "list"};
  Bound<SceneObject> noListLabel{this, "noListLabel"};
};

}  // namespace pt
