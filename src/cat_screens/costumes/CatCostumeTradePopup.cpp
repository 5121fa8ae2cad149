/*
 * Lists parts from the player's inventory or from the cat, gathers taps into selectedCostumeDatas,
 * and moves that selection once a GiveCostumePopup is confirmed. showMode decides which taps count
 * and which way parts go, while currentCategoryIndex remembers the tab. The selection survives a
 * change of category, but is emptied when the direction is pressed or a move completes. After a
 * move the tracked wardrobe, if there is one, is refreshed and this popup closes.
 */
#include "cat_screens/costumes/CatCostumeTradePopup.h"

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CostumeCategoryTabs.h"
#include "cat_screens/costumes/CostumeItemList.h"
#include "cat_screens/costumes/CostumeSetList.h"
#include "cat_screens/costumes/GiveCostumePopup.h"
#include "cats/Cat.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "ui/widgets/TabButton.h"

namespace pt {

REGISTER_COMPONENT(CatCostumeTradePopup);

// Returns null when the data on view is not the player's own or there is no cat, so callers must
// test the result.
Ref<CatCostumeTradePopup> PopupManager::OpenCatCostumeTradePopup(Ref<Cat> cat, CatCostumeTradeMode showMode,
                                                                 CostumeCategory category,
                                                                 bool selectCostumeSetTab) {
  if (!SNGManager::IsMyData() || !cat) return nullptr;
  const auto popup = Create<CatCostumeTradePopup>("cat_screens/CatCostumeTradePopup");
  popup->Show(showMode, cat, category, selectCostumeSetTab);
  Track(CurrentCatCostumeTradePopup, popup);
  return popup;
}

void CatCostumeTradePopup::OnCreate() {
  Popup::OnCreate();
  costumeNormalList->onClickItem.Add(this, &CatCostumeTradePopup::OnClickNormalItem);
  // Both lists share one handler, so a part tapped inside a set joins the same selection as one
  // tapped in a category.
  costumeSetList->onClickPartItem.Add(this, &CatCostumeTradePopup::OnClickNormalItem);
  confirmButton->onClick.Add(this, &CatCostumeTradePopup::OnConfirm);
  giveTab->button->onClick.Add(this, [this] { PressDirection(CatCostumeTradeMode::Give); });
  receiveTab->button->onClick.Add(this, [this] { PressDirection(CatCostumeTradeMode::Receive); });
  categoryTabs->onSelect.Add(this, [this](int index) {
    // Read at each press rather than when the handler is attached, because the direction can
    // change while the popup is open.
    const bool isReturn = showMode == CatCostumeTradeMode::Receive;
    CostumeCategoryTabs::IsSet(index)
        ? ShowCostumeCategorySetItems(isReturn)
        : ShowCostumeCategoryItems(CostumeCategoryTabs::CategoryOf(index), isReturn);
  });
  SetConfirmButtonInteractable(false);
}

void CatCostumeTradePopup::Show(CatCostumeTradeMode mode, Ref<Cat> shown, CostumeCategory category,
                                bool selectCostumeSetTab) {
  cat = shown;
  data = cat->data;
  showMode = mode;
  if (mode != CatCostumeTradeMode::Give && mode != CatCostumeTradeMode::Receive)
    return Log::Error("check popup mode!");
  titleText->SetText(Locale::Get("ui.popup.catcostumetrade.title"));
  confirmButtonText->SetText(Locale::Get("ui.btn.ok"));
  // Must be filled before ShowTabMenu: UpdateList looks up every key here and drops those it
  // cannot find.
  costumePartList = CostumeData::Instance().All();
  const DisplayMode listMode =
      mode == CatCostumeTradeMode::Give ? DisplayMode::GiveCostume : DisplayMode::ReturnCostume;
  costumeNormalList->SetDisplayMode(listMode);
  costumeSetList->SetDisplayMode(listMode);
  costumeNormalList->SetCatData(data);
  costumeSetList->SetCatData(data, nullptr);
  noCostumeText.SetActive(false);
  giveTab->Init(TabButtonData{0, "give"});
  receiveTab->Init(TabButtonData{1, "receive"});
  // Whichever tab was asked for, the screen opens on the parts of that category.
  currentCategoryIndex = static_cast<int>(category);
  ShowTabMenu(mode);
  Popup::Show();
}

void CatCostumeTradePopup::PressDirection(CatCostumeTradeMode mode) {
  // Picks passed the checks of the old direction only. A part picked from the inventory may be one
  // the cat does not own, so it must not carry over to Receive.
  selectedCostumeDatas.clear();
  showMode = mode;
  // The give list then marks what the cat owns no more.
  costumeNormalList->SetDisplayMode(mode == CatCostumeTradeMode::Give ? DisplayMode::CatCostumePopup
                                                                      : DisplayMode::ReturnCostume);
  ShowTabMenu(mode);
  SetConfirmButtonInteractable(false);
  MainUI::PreventTouchUntil();
}

void CatCostumeTradePopup::ShowTabMenu(CatCostumeTradeMode mode) {
  Log::Warning(Format("ShowTabMenu: {0}", mode));
  giveTab->Select(mode == CatCostumeTradeMode::Give);
  receiveTab->Select(mode != CatCostumeTradeMode::Give);
  const bool isReturn = mode == CatCostumeTradeMode::Receive;
  // The index is kept when the direction changes, so the player stays on the same tab: 7 reopens
  // the sets, while 2 goes through CategoryOf(2) to that category's parts.
  currentCategoryIndex == SetButtonIndex
      ? ShowCostumeCategorySetItems(isReturn)
      : ShowCostumeCategoryItems(CostumeCategoryTabs::CategoryOf(currentCategoryIndex), isReturn);
}

void CatCostumeTradePopup::ShowCostumeCategoryItems(CostumeCategory category, bool isReturnCostume) {
  currentCategoryIndex = static_cast<int>(category);
  // Switch the views before calling UpdateList, which fills whichever view is active.
  costumeSetView.SetActive(false);
  costumeNormalView.SetActive(true);
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  categoryTabs->Select(currentCategoryIndex);
  UpdateList(category, false, isReturnCostume);
}

void CatCostumeTradePopup::ShowCostumeCategorySetItems(bool isReturnMode) {
  Log::Warning(Format("ShowSetMenu: {0}", SetButtonIndex));
  currentCategoryIndex = SetButtonIndex;
  costumeNormalView.SetActive(false);
  costumeSetView.SetActive(true);
  categoryTabs->Select(SetButtonIndex);
  UpdateList(CostumeCategory::All, true, isReturnMode);
}

void CatCostumeTradePopup::UpdateList(CostumeCategory category, bool selectCostumeSetTab,
                                      bool isReturnCostume) {
  if (costumeNormalView.object().activeSelf()) {
    std::vector<std::string> keys;
    if (isReturnCostume) {
      // Taking back starts from what the cat owns, worn or not.
      keys = data->costumes;
    } else {
      for (const auto& entry : PlayData::MyData().CostumeItems()) {
        // An entry can remain with a count of zero. With A at 3, B at 0 and C at 1, the keys are A
        // and C, once each whatever the count.
        if (entry && entry->value > 0) keys.push_back(entry->key);
      }
    }
    std::vector<CostumePartData*> candidates;
    for (const std::string& key : keys) {
      CostumePartData* part =
          FindFirst(costumePartList, [&](const CostumePartData& p) { return p.name == key; });
      // A saved key with no part in the catalogue is skipped, so no cell gets a null part from
      // here.
      if (!part) continue;
      if (selectCostumeSetTab || category == CostumeCategory::All || part->category == category)
        candidates.push_back(part);
    }
    noCostumeText.SetActive(candidates.empty());
    costumeNormalList->ShowList(candidates);
    // The selection may hold parts picked under another tab, so the marks are set again on each
    // refill.
    for (const Ref<CostumeItem>& cell : costumeNormalList->GetList()) cell->Select(IsSelected(cell->Data));
  }
  if (costumeSetView.object().activeSelf()) {
    noCostumeText.SetActive(false);
    costumeSetList->SetDisplayMode(isReturnCostume ? DisplayMode::ReturnCostume : DisplayMode::GiveCostume);
    // Every set is listed, including parts that cannot be moved; OnClickNormalItem turns those
    // away when tapped.
    costumeSetList->ShowList(CostumeSetData::Instance().All());
    for (const Ref<CostumeItem>& cell : costumeSetList->PartCells()) cell->Select(IsSelected(cell->Data));
  }
}

// Compares addresses, not names: a cell matches only if its Data is the very object that was
// picked.
bool CatCostumeTradePopup::IsSelected(const CostumePartData* part) const {
  return std::ranges::find(selectedCostumeDatas, part) != selectedCostumeDatas.end();
}

void CatCostumeTradePopup::OnClickNormalItem(Ref<CostumeItem> item) {
  CostumePartData* part = item->Data;
  if (!part) return;
  Log::Warning("OnClickNormalItem: " + part->name);
  if (!data) return Log::Warning("no cat data!");
  // Receive needs the cat to own the part. Give needs the player to have one and the cat to lack
  // it, so a cat is not given a second copy.
  if (showMode == CatCostumeTradeMode::Receive && !item->CatHasItem())
    return Log::Warning("This cat doesn't have item!");
  if (showMode == CatCostumeTradeMode::Give && !item->HaveItem()) return Log::Warning("Does not have item!");
  if (showMode == CatCostumeTradeMode::Give && data->HaveCostume(part->name))
    return Log::Warning("HaveCostume");
  // A tap toggles, so a part is held at most once: three taps on one part add it, remove it and
  // add it again, leaving one entry.
  if (IsSelected(part)) {
    Log::Warning("remove from selected");
    item->Select(false);
    std::erase(selectedCostumeDatas, part);
  } else {
    Log::Warning("add to selected");
    item->Select(true);
    selectedCostumeDatas.push_back(part);
  }
  SetConfirmButtonInteractable(!selectedCostumeDatas.empty());
}

void CatCostumeTradePopup::OnConfirm() {
  const bool isReturn = showMode == CatCostumeTradeMode::Receive;
  if (showMode != CatCostumeTradeMode::Give && !isReturn) {
    Log::Error(Format("InventoryPopup OnConfirm: unsupported mode: {0}", showMode));
    return MainUI::PreventTouchUntil();
  }
  const Ref<GiveCostumePopup> confirm =
      PopupManager::Instance()->OpenGiveCostumePopup(data, selectedCostumeDatas, isReturn);
  if (confirm) {
    // The direction is captured when the confirmation opens, so its callback does not depend on
    // showMode later.
    confirm->onConfirm.Add(
        this, [this, confirm, isReturn] { isReturn ? ReceiveCostume(confirm) : GiveCostume(confirm); });
  }
  MainUI::PreventTouchUntil();
}

// The confirmation runs its actions once and closes, so each move runs once.
void CatCostumeTradePopup::GiveCostume(Ref<GiveCostumePopup> confirmPopup) {
  // AfterMove closes this popup; a callback arriving during closing must not move anything.
  if (isClosing()) return;
  GiveCostumePopup::MoveToCat(*data, selectedCostumeDatas);
  AfterMove(false);
}

void CatCostumeTradePopup::ReceiveCostume(Ref<GiveCostumePopup> confirmPopup) {
  if (isClosing()) return;
  for (const CostumePartData* part : selectedCostumeDatas) {
    // The costume is cleared by category, so the check by name matters: if the cat wears one hat
    // and another is taken back, the worn hat stays on. A worn part comes off before the cat loses
    // ownership of it.
    if (Contains(data->equippedCostumes, part->name) && cat) cat->catCostume->RemoveCostume(part->category);
    data->RemoveCostume(part->name);
    // One copy per selected part goes back, so two selected parts make two additions of 1.
    PlayData::AddCostumeItem(part->name, 1, data->key);
  }
  AfterMove(true);
}

void CatCostumeTradePopup::AfterMove(bool refreshSlots) {
  // Cleared before UpdateList, which would otherwise mark the moved parts as still selected.
  selectedCostumeDatas.clear();
  showMode = CatCostumeTradeMode::Give;
  costumeNormalView.SetActive(true);
  costumeSetView.SetActive(false);
  UpdateList(CostumeCategory::All, false, false);
  // The trade can be opened without a wardrobe, so there may be nothing to refresh.
  if (const Ref<CatCostumePopup> wardrobe = PopupManager::Instance()->CurrentCatCostumePopup) {
    wardrobe->ShowCategoryMenu(0);
    wardrobe->UpdateGiveCostumeButton();
    if (refreshSlots) wardrobe->RefreshCostumeSlots();
  }
  Close();
}

void CatCostumeTradePopup::SetConfirmButtonInteractable(bool value) {
  confirmButton->SetInteractable(value);
  // The click effect follows the button's state, so a disabled button does not animate. The
  // component is optional.
  if (const Ref<PlayClickFx> fx = confirmButton->GetComponent<PlayClickFx>()) fx->showAnimation = value;
}

// Locking the receive tab keeps the lesson in the give direction.
void CatCostumeTradePopup::SetGiveCostumeTutorialMode(bool enabled) { receiveTab->SetInteractable(!enabled); }

// Looks only at the category list, not the sets, and returns null when that list is empty.
Ref<Widget> CatCostumeTradePopup::CostumeItemForHighlight() {
  const auto cells = costumeNormalList->GetList();
  return cells.empty() ? nullptr : cells.front()->object().GetComponent<Widget>();
}

}  // namespace pt
