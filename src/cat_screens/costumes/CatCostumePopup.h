/*
 * Declares a popup that works on one cat at a time: Show takes the cat, and SelectPrev and
 * SelectNext pass SelectCat a step of -1 or +1. Category tabs are addressed by int, with one index
 * set aside for the costume sets. Several refresh methods are public because other popups need
 * them: CatCostumeTradePopup calls them on the tracked wardrobe once parts have moved.
 */
#pragma once

// The wardrobe of one cat on the island: what it wears in each slot, the parts and sets it owns, and the gold
// bonus they give. The player's own residents can be dressed here, and given parts from the inventory; any
// other cat's wardrobe is only to look at.

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Text.h"
#include "ui/popups/Popup.h"

namespace pt {

// These types are only named here, so declarations are enough. A file that calls into them must
// include their headers, as CatCostumeTradePopup.cpp does for Cat, CatCostume and CatData.
class Cat;
class CatCostume;
class CatData;
class CatPopupTitle;
class CostumeCategoryTabs;
class CostumeItem;
class CostumeItemList;
class CostumeSetList;
class CostumeSlot;

class CatCostumePopup : public Popup {
 public:
  // No category may take this value, since categories are cast to the same int index.
  // CatCostumeTradePopup has its own constant, also 7.
  static constexpr int SetButtonIndex = 7;

  Ref<Cat> cat;
  // Shared ownership: the saved data stays alive while the popup holds it.
  std::shared_ptr<CatData> data;
  Ref<CatCostume> costume;
  std::string lastSelectedCostumeKey;

  // Hides the Show() of Popup, so callers holding this type must supply a cat.
  void Show(Ref<Cat> shown);
  // A tapped slot shows its category.
  void Refresh(CostumeCategory category);
  // The cast selects the int overload; without it this method would call itself without end.
  void ShowCategoryMenu(CostumeCategory category) { ShowCategoryMenu(static_cast<int>(category)); }
  void ShowCategoryMenu(int categoryButtonIndex);
  void ShowSetMenu();
  // The trade popup asks for this only after taking parts back, because that can strip a part the
  // cat was wearing.
  void RefreshCostumeSlots();
  void UpdateGiveCostumeButton();
  void UpdateCostumeBonus();
  void ShowCostumeTotalBonus(bool enabled);
  void OnClickCostumeItem(Ref<CostumeItem> item);
  void UpdateCatName();
  // Leaves the camera on the cat.
  void CloseWithKeepFocus();
  void SelectPrev() { SelectCat(-1); }
  void SelectNext() { SelectCat(+1); }

  // For the lessons.
  void EnableChangePopupButton(bool enabled);
  void EnableChangeCatButton(bool enabled);
  Ref<Widget> HighlightCostumeItem();
  bool IsEquipped() const;

 protected:
  void OnShow() override;

 private:
  bool IsOwnerMode() const;
  void SetUp();
  void InitSlots();
  void InitTabs();
  void FollowScreenshotMode();
  void FadePanel(bool visible, float seconds);
  void ShowCurrentTab();
  void TakeOffFromList(Ref<CostumeItem> item);
  void OnClickNameEdit();
  void OnClickAdditionalInfo();
  void OnClickGiveCostume();
  void ToggleCostumeEffect();
  Ref<Cat> GetNextCat(int increment) const;
  void SelectCat(int increment);
  void OnCloseWithExitFocus() { OnClose(true); }
  void OnCloseWithKeepFocus() { OnClose(false); }
  void OnClose(bool exitFocus);
  void CancelInteraction();
  Ref<CostumeSlot> SlotOf(CostumeCategory category) const;

  Bound<Widget> canvasGroup{this, ""};
  Bound<CatPopupTitle> popupTitle{this, "popupTitle"};
  // The string is what gets bound and need not match the member: nameText uses "titleText".
  // Renaming a member leaves its string alone.
  Bound<Text> nameText{this, "titleText"};
  Bound<Button> nameEditButton{this, "nameEditButton"};
  Bound<Button> changePopupButton{this, "ChangePopupButton"};
  Bound<Button> additionalCatinfoPopupBtn{this, "additionalCatinfoPopupBtn"};
  Bound<Image> icon{this, "catIcon"};
  Bound<Button> SelectPrevButton{this, "SelectPrevButton"};
  Bound<Button> SelectNextButton{this, "SelectNextButton"};
  Bound<SceneObject> costumeSlotTemplateParent{this, "costumeSlots"};
  Bound<CostumeCategoryTabs> categoryTabs{this, "categoryTabs"};
  Bound<Button> giveCostumeButton{this, "Btn_present"};
  Bound<SceneObject> canGiveNewCostume{this, "canGiveNewCostume"};
  Bound<SceneObject> costumeNormalView{this, "costumeNormalView"};
  Bound<SceneObject> costumeSetView{this, "costumeSetView"};
  Bound<CostumeItemList> costumeNormalList{this, "costumeNormalList"};
  Bound<SceneObject> noCostumeText{this, "noCostumeText"};
  Bound<CostumeSetList> costumeSetList{this, "costumeSetList"};
  Bound<Text> costumeBonusTotalSimplified{this, "costumeBonusTotalSimplified"};
  Bound<Text> costumeBonusTotal{this, "costumeBonusTotal"};
  Bound<Text> costumeCountSuperSpecial{this, "costumeCountSuperSpecial"};
  Bound<Text> costumeCountSpecial{this, "costumeCountSpecial"};
  Bound<Text> costumeCountRare{this, "costumeCountRare"};
  Bound<Text> costumeCountNormal{this, "costumeCountNormal"};
  Bound<Text> costumeCountUnderGrade{this, "costumeCountUnderGrade"};
  Bound<Button> infoButton{this, "infoButton"};
  Bound<SceneObject> costumeTotalScoreObj{this, "costumeTotalScoreObj"};
  Bound<Button> costumeTotalScoreSimplified{this, "costumeTotalScoreSimplified"};
  Bound<SceneObject> toggleCostumeEffectObject{this, "toggleCostumeEffectObject"};
  Bound<Button> toggleCostumeEffectButton{this, "toggleCostumeEffectButton"};
  Bound<SceneObject> useCostumeEffect{this, "useCostumeEffect"};

  std::vector<Ref<CostumeSlot>> costumeSlots;
  // Plain pointers: clearing this vector does not delete the parts.
  std::vector<CostumePartData*> costumePartList;
};

}  // namespace pt
