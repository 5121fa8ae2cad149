/*
 * Runs edit mode: the player picks a set, then puts up decorations from the inventory or takes
 * down placed ones. SetMode decides what is visible, and the two list builders call it first and
 * then fill the list from the save. A choice ends in SelectItem, which applies skies and land
 * materials at once and hands objects to the floating editor. That editor reports back through
 * OnOkFloatingEditPopup or OnUninstallFloatingEditPopup. Each change rebuilds the list, so that
 * counts and cost match the save.
 */
#include "world/decorations/EditModePopup.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoCollider.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/environment/EnvironmentManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr std::string_view LessonSet = "cherryBlossom";

DecoData& Decorations() { return PlayData::MyData().DecoData(); }

bool IsSuperSpecial(const DecoItem& item) { return item.grade == GameData::SuperSpecial; }
// A sky or a land material changes the surroundings and has no object to place, so its entry has a
// null obj.
bool HasObject(const DecoItem& item) {
  return item.type != DecoItemType::sky && item.type != DecoItemType::material;
}

// Reaches only the colliders that exist now, so decorations built later need another call.
void SetDecorationsEditable(bool editing) {
  for (const Ref<DecoCollider>& collider : FindAllOfType<DecoCollider>()) collider->SetEditMode(editing);
  // Its marker would lead out of edit mode.
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  editing ? facilities->HideNextUnlockableFacility() : facilities->ShowNextUnlockableFacility();
}

// Puts a sky or a land material in the place of the one that is there.
void Apply(const DecoItem& item) {
  const bool isSky = item.type == DecoItemType::sky;
  // Put up again, the sky that is up would come down while the save kept it.
  const auto isUp = [&item](const InstalledDecoData& placed) { return placed.name == item.name; };
  if (isSky && FindFirst(Decorations().installedDecos, isUp)) return;
  if (isSky) {
    // There is room for one sky, and for one material per materialIndex, so the old one goes back
    // to the inventory first.
    Decorations().MoveDecoMapToInvenByType(DecoItemType::sky);
  } else {
    Decorations().MoveDecoMapToInvenByMaterial(item.materialIndex);
  }
  Decorations().AddInstalledItem(item, nullptr, 0, 0, 0);
  isSky ? EnvironmentManager::Instance()->ChangeSky(&item) : EnvironmentManager::Instance()->ChangeLandMat();
}

// Moves a placed decoration to the inventory, and undoes all that it did to the island.
void TakeDown(const DecoData::Entry& entry) {
  // Null when the catalogue does not know the name; the object and the entry are still removed,
  // but there is no effect, sky or material to undo.
  const DecoItem* item = entry->decoItem();
  if (item && IsSuperSpecial(*item)) DecoManager::RemoveDecoEffect(item->decoMainEffect);
  if (entry->obj) {
    // The interaction has to be told before its object is destroyed.
    if (const auto show = entry->obj->GetComponentInChildren<InteractionDecoItem>()) show->StartDecoModify();
    entry->obj->Destroy();
  }
  Decorations().MoveDecoMapToInven(entry);
  // Given the sky that is up, ChangeSky takes it down, which is the very case that Apply avoids.
  if (item && item->type == DecoItemType::sky) EnvironmentManager::Instance()->ChangeSky(item);
  if (item && item->type == DecoItemType::material) EnvironmentManager::Instance()->ChangeLandMat();
}

}  // namespace

REGISTER_COMPONENT(EditModePopup);

Ref<EditModePopup> PopupManager::OpenEditModePopup() {
  // Null means that the island is not the player's own or that edit mode is already open.
  if (!SNGManager::IsMyData() || IsEditModePopupOpen()) return nullptr;
  MainUI::Instance()->ShowUI(false, 1);
  const auto popup = Create<EditModePopup>("world/EditModePopup");
  popup->Show();
  Track(CurrentEditModePopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void EditModePopup::OnCreate() {
  Popup::OnCreate();
  backToSelectSetModeButton->onClick.Add(this, &EditModePopup::BackToSelectSetMode);
  installButton->onClick.Add(this, &EditModePopup::OnClickInstallMode);
  uninstallButton->onClick.Add(this, &EditModePopup::OnClickUninstallMode);
  showDefaultDecoButton->onClick.Add(this, &EditModePopup::OnClickShowDefaultDeco);
  resetToDefaultSetButton->onClick.Add(this, &EditModePopup::OnClickResetToDefaultSet);
  decoSetList->onClickItem.Add(this, &EditModePopup::OnClickSetItem);
  decoItemList->onClickItem.Add(
      this, [this](Ref<DecoItemListItem> row) { SelectItem(*row->Data.decoItem, row->Data.entry); });
  decoPresetButton->onClick.Add(this, [] { PopupManager::Instance()->OpenDecoPresetPopup(); });
}

void EditModePopup::OnShow() {
  SetDecorationsEditable(true);
  // Closing undoes what opening did: the decorations react to normal taps again and the HUD
  // returns.
  onClose.Add(this, [] {
    SetDecorationsEditable(false);
    MainUI::Instance()->ShowUI(true, 1);
  });
  decoSetList->ShowList(GameData::Instance().AllDecoSetDatas());
  SetMode(EditModeType::SelectSet);
}

// A new layout brings new objects whose colliders are not in edit mode yet, and the open list may
// show entries that are gone. Setting the same mode again refreshes the cost.
void EditModePopup::OnLayoutChanged() {
  SetDecorationsEditable(true);
  SetMode(editModeType);
}

bool EditModePopup::IsEditMode() {
  const Ref<PopupManager> popups = PopupManager::Find();
  // Find may give null, which simply counts as not editing.
  return popups && popups->IsEditModePopupOpen();
}

bool EditModePopup::IsIconInstallable(const DecoItem& decoItem) {
  // Reaching the limit exactly is allowed: with 10 points left, a cost of 10 fits and 11 does not.
  return Decorations().GetCurrentDecoCost() + decoItem.cost <= MaxDecoCost;
}

// The order of the cases matters. The limit applies to new copies only, so placed ones can be
// moved or removed even at full cost. A placed entry without an object is a sky or a material, and
// choosing it takes it down at once.
void EditModePopup::SelectItem(const DecoItem& decoItem, DecoData::Entry entry) {
  if (isClosing()) return;
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!entry && !IsIconInstallable(decoItem)) {
    popups->Alert(Locale::Get("ui.decoEdit.maxDecoCostTitle"),
                  Locale::Get("ui.decoEdit.maxDecoCost", MaxDecoCost));
  } else if (entry && !entry->obj) {
    OnUninstallFloatingEditPopup(entry);
  } else if (HasObject(decoItem)) {
    ShowOverlay(false);
    popups->OpenFloatingEditPopup(this, decoItem, entry);
  } else {
    Apply(decoItem);
    OnClickInstallMode();
  }
}

void EditModePopup::SelectByTouchCollider(Ref<SceneObject> obj) {
  if (tutorialMode) return;
  const DecoData::Entry entry = FindFirst(Decorations().installedDecos,
                                          [&obj](const InstalledDecoData& each) { return each.obj == obj; });
  // A tap is ignored if the object has no entry, or if its set has no row in the list to go to.
  if (!entry || !entry->decoItem() || !decoSetList->FindSet(entry->decoItem()->setName)) return;
  // The set is chosen first, because the list of placed decorations is filtered by it.
  selectedSet = entry->decoItem()->setName;
  OnClickUninstallMode();
  SelectItem(*entry->decoItem(), entry);
}

// An entry means that a placed copy was moved, which leaves cost and effects alone. Without one a
// new copy is added, and false goes back if the save did not take it.
bool EditModePopup::OnOkFloatingEditPopup(const DecoItem& decoItem, Ref<SceneObject> obj, float baseY,
                                          float addY, float rotY, const DecoData::Entry& entry) {
  bool stored = true;
  if (entry) {
    Decorations().ModifyInstalledItem(*entry, obj, baseY, addY, rotY);
  } else {
    stored = Decorations().AddInstalledItem(decoItem, obj, baseY, addY, rotY);
    // The effect comes only with a copy that was really stored, and the save is written at once
    // since AddDecoEffect does not do so.
    if (stored && IsSuperSpecial(decoItem)) {
      DecoManager::AddDecoEffect(decoItem.decoMainEffect);
      PlayData::SaveToDisk();
    }
  }
  OnClickInstallMode();
  return stored;
}

void EditModePopup::OnUninstallFloatingEditPopup(const DecoData::Entry& entry) {
  TakeDown(entry);
  OnClickUninstallMode();
}

// Leaves the lesson's set as the only one to tap and blocks the ways out of it;
// SelectByTouchCollider also ignores taps meanwhile. Only rows that are listed now are changed, so
// the sets must be shown first.
void EditModePopup::SetTutorialMode(bool on) {
  tutorialMode = on;
  for (const Bound<Button>* button :
       {&closeButton, &backToSelectSetModeButton, &installButton, &uninstallButton, &decoPresetButton}) {
    (*button)->SetEnabled(!on);
  }
  for (const Ref<DecoSetListItem>& row : decoSetList->decoSetIcons()) {
    row->clickButton->SetEnabled(!on || row->Data->setName == LessonSet);
  }
}

Ref<DecoSetListItem> EditModePopup::GetCherryBlossomSetIcon() const {
  return decoSetList->FindSet(LessonSet);
}

// The first row in the list that is an ordinary object to place: skies, materials, and action or
// interaction decorations are passed over.
Ref<DecoItemListItem> EditModePopup::GetFirstNormalDecoItem() const {
  return decoItemList->FindItem([](const DecoItemListItem& row) {
    const DecoItemType type = row.Data.decoItem->type;
    return type == DecoItemType::noneCollision || type == DecoItemType::collision ||
           type == DecoItemType::onWater;
  });
}

// The placement editor has the whole screen to itself.
void EditModePopup::ShowOverlay(bool show) {
  MainUI::Instance()->ShowCanvasOverlay(show);
  const Ref<Widget> screen = GetComponent<Widget>();
  // The popup turns transparent instead of closing, so edit mode goes on. Input has to be let
  // through as well, or the unseen screen would catch the taps meant for the editor.
  screen->SetAlpha(show ? 1 : 0);
  screen->SetBlocksInput(show);
}

// Derives every visible part from the mode, with nothing left over from the previous one. The cost
// is recounted too, so a caller that changed the decorations only has to set the mode.
void EditModePopup::SetMode(EditModeType mode) {
  editModeType = mode;
  RefreshTitleText();
  const bool inSet = mode != EditModeType::SelectSet;
  const bool takingDown = mode == EditModeType::SelectItemUninstall;
  titleText->SetKey(inSet ? "decoSet." + selectedSet : "ui.hud.edit");
  selectSetObj.SetActive(!inSet);
  selectItemObj.SetActive(inSet);
  backToSelectSetModeButton.SetActive(inSet);
  installButtonOnObj.SetActive(mode == EditModeType::SelectItemInstall);
  uninstallButtonOnObj.SetActive(takingDown);
  showDefaultDecoButton.SetActive(takingDown);
  showDefaultDecoCheckImage.SetActive(showAllDeco);
  resetToDefaultSetButton.SetActive(takingDown);
  // Layouts are kept online, for the player's own island.
  decoPresetButton.SetActive(!inSet);
  MainUI::PreventTouchUntil();
}

void EditModePopup::RefreshTitleText() {
  const int cost = Decorations().GetCurrentDecoCost();
  messageText->SetText(Format("{0}/{1}", cost, MaxDecoCost));
  // The cast avoids an integer division, which would leave the gauge empty until the limit; the
  // clamp holds it at full for a cost above the limit.
  costGauge->SetFillAmount(Clamp01(static_cast<float>(cost) / MaxDecoCost));
}

void EditModePopup::OnClickSetItem(Ref<DecoSetListItem> row) {
  selectedSet = row->Data->setName;
  OnClickInstallMode();
}

// Lists the stacks of the chosen set. A stack whose name is not in the catalogue is left out, and
// the null entry is what marks a choice as new to SelectItem.
void EditModePopup::OnClickInstallMode() {
  SetMode(EditModeType::SelectItemInstall);
  std::vector<DecoChoice> choices;
  for (const DecoData::Stack& stack : Decorations().inventoryDecos) {
    const DecoItem* item = GameData::FindDecoItem(stack->name);
    if (item && item->setName == selectedSet) choices.push_back({item, nullptr, stack->count});
  }
  ShowChoices(choices, "ui.decoEdit.nothingStored");
}

void EditModePopup::OnClickUninstallMode() {
  SetMode(EditModeType::SelectItemUninstall);
  const auto isOfSet = [this](const DecoChoice& choice) { return choice.decoItem->setName == selectedSet; };
  std::vector<DecoChoice> choices;
  for (const DecoData::Entry& entry : Decorations().installedDecos) {
    const DecoChoice choice{entry->decoItem(), entry};
    // An entry without a catalogue item is dropped here, which lets isOfSet and the rows use
    // decoItem without a check.
    if (choice.decoItem && (showAllDeco || isOfSet(choice))) choices.push_back(choice);
  }
  // With all decorations shown, those of the chosen set come first and the order within both
  // groups stays: A1, B1, A2, B2 with set B chosen becomes B1, B2, A1, A2.
  std::ranges::stable_partition(choices, isOfSet);
  ShowChoices(choices, "ui.decoEdit.nothingPlaced");
}

void EditModePopup::ShowChoices(const std::vector<DecoChoice>& choices, const std::string& emptyKey) {
  decoItemList->ShowList(choices);
  emptyText.SetActive(choices.empty());
  emptyText->SetKey(emptyKey);
}

void EditModePopup::OnClickShowDefaultDeco() {
  showAllDeco = !showAllDeco;
  OnClickUninstallMode();
}

void EditModePopup::BackToSelectSetMode() { SetMode(EditModeType::SelectSet); }

void EditModePopup::OnClickResetToDefaultSet() {
  MainUI::PreventTouchUntil();
  PopupManager::Instance()->Confirm(Locale::Get("ui.resetToDefaultSet"),
                                    Locale::Get("ui.resetToDefaultSet.desc"), "", "",
                                    {this, &EditModePopup::ResetToDefaultSet});
}

void EditModePopup::ResetToDefaultSet() {
  // Loops over a copy, because TakeDown moves each entry out of installedDecos and would disturb a
  // loop over the list itself.
  for (const DecoData::Entry& entry : std::vector(Decorations().installedDecos)) {
    const DecoItem* item = entry->decoItem();
    if (item && IsSuperSpecial(*item)) Log::Warning(Format("remove ss effect: {0}", item->decoMainEffect));
    TakeDown(entry);
  }
  EnvironmentManager::Instance()->RemoveDefaultDecos();
  EnvironmentManager::Instance()->InitBySceneLoad(true);
  // All that was taken down is in the inventory now, so the list of stacks is the one to show.
  OnClickInstallMode();
}

}  // namespace pt
