/*
 * Runs the costume book popup: one row of tabs picks where parts come from, another picks a
 * category or the set view. Show takes a snapshot of what the player owns, hands it to both lists
 * and computes the tab counts; after that, each tab press or toggle rebuilds the visible list from
 * the snapshot. The current mode, category index and owned filter are kept as members, so changing
 * one leaves the others as they were.
 */
#include "cat_screens/book/CostumeBookPopup.h"

#include <algorithm>

#include "cat_screens/book/CostumeBookSetItem.h"
#include "cat_screens/costumes/CostumeCategoryTabs.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TabButton.h"

namespace pt {

REGISTER_COMPONENT(CostumeBookPopup);

void PopupManager::OpenCostumeBookPopup(CostumeBookCategory mode) {
  // The book does not open while the data shown is not the player's own.
  if (!SNGManager::IsMyData()) return;
  const auto popup = Create<CostumeBookPopup>("cat_screens/CostumeBookPopup");
  popup->Show(mode);
  Track(CurrentCostumeBookPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

void PopupManager::OpenCostumeBookPopup() { OpenCostumeBookPopup(CostumeBookCategory::None); }

void CostumeBookPopup::OnCreate() {
  Popup::OnCreate();
  categoryTabs->onSelect.Add(this, [this](int index) {
    CostumeCategoryTabs::IsSet(index) ? ShowCostumeSet(currentCostumeBookMode)
                                      : ShowCostume(currentCostumeBookMode, index, showOwned);
  });
  toggleOwnedButton->onClick.Add(this, &CostumeBookPopup::ToggleOwned);
}

// Chest entries of one key add up, and each resident cat with the part adds one: 2 in the chest
// and 3 cats make 5.
OwnedCostumes CostumeBookPopup::CountOwnedCostumes(const SaveData& save) {
  OwnedCostumes counts;
  for (const auto& entry : save.CostumeItems()) {
    if (entry) counts[entry->key] += entry->value;
  }
  for (const auto& cat : save.ResidentCatDatas()) {
    for (const std::string& key : cat->costumes) ++counts[key];
  }
  // Done after both sums, so a key at zero in the chest stays if a cat has the part. With such
  // keys gone, finding a key in the map is enough to call the part owned.
  std::erase_if(counts, [](const auto& entry) { return entry.second <= 0; });
  return counts;
}

// Copied from the catalogue once and kept by the popup; while the copy is empty, the catalogue is
// asked again at the next call.
const std::vector<CostumePartData*>& CostumeBookPopup::CostumeDataList() {
  if (costumeDataList.empty()) costumeDataList = CostumeData::Instance().All();
  return costumeDataList;
}

// InitCostumeList must come before InitBookTabCounts, which counts the list it fills. The category
// index is reset before ShowCostume, which compares it with the new one to choose the view.
void CostumeBookPopup::Show(CostumeBookCategory mode) {
  Popup::Show();
  InitCostumeList();
  InitBookTabButtons();
  InitBookTabCounts();
  currentCostumeBookMode = CostumeBookCategory::None;
  currentCostumeCategoryIndex = 0;
  showOwned = false;
  showOwnedCostumeOnlyObj.SetActive(false);
  ShowCostume(mode, 0, false);
}

void CostumeBookPopup::InitCostumeList() {
  ownedCostumes = CountOwnedCostumes(PlayData::Data());
  ownedCostumeInfoList.clear();
  for (const CostumePartData* part : CostumeDataList()) {
    // Goes through the catalogue, so an owned key that the catalogue lacks is not counted on the
    // tabs.
    if (const auto found = ownedCostumes.find(part->name); found != ownedCostumes.end())
      ownedCostumeInfoList.push_back({part->name, part->getCategory, part->category, found->second});
  }
  // The lists take their own copies, so a change of ownership shows once Show has run again.
  costumeBookNormalList->SetCostumes(ownedCostumes);
  costumeBookSetList->SetCostumes(ownedCostumes);
  // Without costume tracking no handler is set here for tapping a part.
  if (GameData::Instance().useCostumeTracking) {
    costumeBookNormalList->onClickItem.Set(this, &CostumeBookPopup::OnClickCostumeBookItem);
    costumeBookSetList->onClickPartItem.Set(this, &CostumeBookPopup::OnClickCostumeBookItem);
  }
}

void CostumeBookPopup::InitBookTabButtons() {
  for (int i = 0; i < BookTabCount; ++i) {
    // The tab's number is the category's value, so the tab and count bindings must stay in the
    // enum's order, with the whole book at 0.
    const auto mode = static_cast<CostumeBookCategory>(i);
    tabButtons[i]->Init(TabButtonData{i, EnumName(mode)});
    tabButtons[i]->button->onClick.Set(this, [this, mode] {
      currentCostumeBookMode = mode;
      // Keeps the category and the owned filter. From the set view it passes the set index while
      // that is also the current one, so the sets stay on screen.
      ShowCostume(mode, currentCostumeCategoryIndex, showOwned);
      MainUI::PreventTouchUntil();
    });
  }
}

void CostumeBookPopup::InitBookTabCounts() {
  for (int i = 0; i < BookTabCount; ++i) {
    const auto mode = static_cast<CostumeBookCategory>(i);
    // Parts are counted, not copies: three copies of one hat add 1 to its source's tab and 1 to
    // tab 0, which takes every source.
    const auto fromThere = [&](CostumeBookCategory source) { return i == 0 || source == mode; };
    const auto owned = std::ranges::count_if(ownedCostumeInfoList,
                                             [&](const auto& info) { return fromThere(info.getCategory); });
    const auto total = std::ranges::count_if(CostumeDataList(),
                                             [&](const auto* part) { return fromThere(part->getCategory); });
    tabCountTexts[i]->SetText(Format("{0}/{1}", owned, total));
  }
}

void CostumeBookPopup::ShowCostume(CostumeBookCategory mode, int category, bool owned) {
  currentCostumeBookMode = mode;
  // Reads the old index, so it must come before the assignment below. Passing the set index while
  // a category is current does not open the sets; ShowCostumeSet does that.
  const bool setView =
      category == CostumeSetButtonIndex && currentCostumeCategoryIndex == CostumeSetButtonIndex;
  currentCostumeCategoryIndex = category;
  costumeSetView.SetActive(setView);
  costumeNormalView.SetActive(!setView);
  EnableToggleOwnedGroup(!setView);
  categoryTabs->Select(category);
  for (int i = 0; i < BookTabCount; ++i) tabButtons[i]->Select(i == static_cast<int>(mode));
  if (setView) return ShowCostumeSet(mode);

  std::vector<CostumePartData*> parts;
  for (CostumePartData* part : CostumeDataList()) {
    // The three filters combine, and mode None and category 0 let everything through. With mode
    // Shop and category 2, a part must come from the shop and be of category 2.
    if (owned && !ownedCostumes.contains(part->name)) continue;
    if (mode != CostumeBookCategory::None && part->getCategory != mode) continue;
    if (category != 0 && static_cast<int>(part->category) != category) continue;
    parts.push_back(part);
  }
  costumeBookNormalList->ShowList(parts);
  ShowTabDesc(mode);
  // Cells that a live event's dates hide do not count.
  thereIsNoCostumeText.SetActive(
      std::ranges::none_of(costumeBookNormalList->GetList(),
                           [](const Ref<CostumeBookItem>& cell) { return cell->object().activeSelf(); }));
}

void CostumeBookPopup::ShowCostumeSet(CostumeBookCategory mode) {
  EnableToggleOwnedGroup(false);
  // Recorded here so that a later press on a book tab finds the set view current and stays in it.
  currentCostumeCategoryIndex = CostumeSetButtonIndex;
  costumeNormalView.SetActive(false);
  costumeSetView.SetActive(true);
  thereIsNoCostumeText.SetActive(false);
  categoryTabs->Select(CostumeSetButtonIndex);
  std::vector<CostumeSetItemData*> sets;
  for (CostumeSetItemData* set : CostumeSetData::Instance().All()) {
    // One part from the source is enough, so a set with parts from the shop and from mileage is
    // listed under both tabs. A part that the catalogue lacks does not count.
    const bool fromThere = mode == CostumeBookCategory::None ||
                           std::ranges::any_of(set->parts, [mode](const CostumeSetPart& part) {
                             const CostumePartData* found = CostumeData::Instance().Find(part.costumeKey);
                             return found && found->getCategory == mode;
                           });
    if (fromThere) sets.push_back(set);
  }
  // Must come before ShowList, which passes the mode to the rows for tagging parts from other
  // sources.
  costumeBookSetList->SetBookMode(mode);
  costumeBookSetList->ShowList(sets);
  ShowTabDesc(mode);
}

void CostumeBookPopup::ShowTabDesc(CostumeBookCategory mode) {
  // The whole book has nothing to say about where its parts come from, and leaves no empty line for it.
  tabDesc.SetActive(mode != CostumeBookCategory::None);
  switch (mode) {
    case CostumeBookCategory::RandomBox: return tabDesc->SetKey("ui.CostumeBookPopup.luckyBoxDesc");
    case CostumeBookCategory::Mileage: return tabDesc->SetKey("ui.CostumeBookPopup.mileage");
    case CostumeBookCategory::Exchange: return tabDesc->SetKey("ui.tradePopup.tradeCostumeDesc");
    case CostumeBookCategory::Shop: return tabDesc->SetKey("ui.CostumeBookPopup.shopDesc");
    case CostumeBookCategory::None: break;
  }
  // Reached for None, since the other cases return.
  tabDesc->SetText("");
}

void CostumeBookPopup::ToggleOwned() {
  showOwned = !showOwned;
  showOwnedCostumeOnlyObj.SetActive(showOwned);
  ShowCostume(currentCostumeBookMode, currentCostumeCategoryIndex, showOwned);
  MainUI::PreventTouchUntil();
}

// Hiding the button leaves showOwned alone, so the filter applies again when the player goes back
// from sets to a category.
void CostumeBookPopup::EnableToggleOwnedGroup(bool enabled) {
  toggleOwnedButton.SetActive(enabled && GameData::Instance().enableCostumeBookShowOwned);
}

void CostumeBookPopup::OnClickCostumeBookItem(Ref<CostumeBookItem> item) {
  if (!item || !item->Data) return;
  PopupManager::Instance()->OpenCostumeTrackingPopup(item->Data->name);
}

}  // namespace pt
