#pragma once

// The cat list: the cats on the island now, and every kind there is.

#include <memory>
#include <vector>

#include "cat_screens/list/CatList.h"
#include "platform/base/EnumNames.h"
#include "platform/ui/Later.h"
#include "shop/screens/ShopEventItems.h"
#include "ui/popups/Popup.h"

namespace pt {

class EventRateUpCatInfo;
class TabButton;
struct ShopProductData;

NAMED_ENUM(CatSortMode, Basic, Rarity, IntimacyGrade);

class CatsPopup : public Popup {
 public:
  using Records = std::vector<std::shared_ptr<CatData>>;

  // What the list advertises: one of the two, or nothing.
  struct Promotion {
    std::shared_ptr<EventRateUpCatInfo> rateUp;
    std::shared_ptr<ShopProductData> package;
  };

  // The page of every kind, made when it is first opened.
  Bound<SceneObject> allContainer{this, "allContainer"};
  Bound<CatList> residentList{this, "residentList"};
  bool showUIWhenClosing = true;
  // Keeps the HUD's top bar when the rest stays hidden.
  bool ShowTopUIWhenClosing = false;

  static void SortCatDatas(Records& records, CatSortMode mode);
  static Promotion DrawPromotion();

  void UpdateList(bool showAll);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowInIslandCats();
  void ShowAllCats();
  // The list of every kind, made now if it has not been.
  Ref<CatList> AllList();
  void Listen(CatList& list);
  void SetSortMode(CatSortMode mode);
  void OnSortButtonClick();
  void OnChangeListItem() { UpdateList(isAll); }
  void OnClickListItem(Ref<CatListItem> item);
  void ShowInviteNotiIcon();
  void HideInviteNotiIcon();
  void RestoreHud();
  // Advertises a running event of the shop: the featured cat, or a bundle.
  void ShowShopEventShopItem();
  Routine OpenShopPopupForRateUp();

  Bound<Later> allPage{this, "allContainer"};
  Bound<TabButton> islandTab{this, "island"};
  Bound<TabButton> allTab{this, "all"};
  Bound<SceneObject> residentContainer{this, "residentContainer"};
  Bound<SceneObject> inviteNotiIcon{this, "inviteNotiIcon"};
  Bound<Button> sortButton{this, "sortButton"};
  Bound<Image> sortModeButtonIcon{this, "sortModeButtonIcon"};
  Bound<Text> sortModeText{this, "sortModeText"};
  Bound<Text> residentCountText{this, "residentCountText"};
  // Made when drawn.
  Bound<Later> rateUpItem{this, "rateUpItem"};
  Bound<Later> packageItem{this, "packageItem"};
  CatSortMode sortMode = CatSortMode::Basic;
  bool isAll = false;
  bool allListHeard = false;
};

}  // namespace pt
