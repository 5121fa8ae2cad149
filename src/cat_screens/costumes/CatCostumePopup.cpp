/*
 * Runs the wardrobe popup of one cat: it lists the parts the cat has by category or by set, puts
 * them on and takes them off, and offers to give parts from the chest. Show stores the cat, its
 * data and its costume first, since everything later reads them; SetUp then wires the controls
 * before the popup appears. A change goes to the cat's costume, and the slots, the cells and the
 * icon are brought in line after it. On closing, the camera either leaves the cat or stays for the
 * next popup, depending on which close handler is attached.
 */
#include "cat_screens/costumes/CatCostumePopup.h"

#include "cat_screens/costumes/CatCostumeTradePopup.h"
#include "cat_screens/costumes/CostumeCategoryTabs.h"
#include "cat_screens/costumes/CostumeItemList.h"
#include "cat_screens/costumes/CostumeSetList.h"
#include "cat_screens/costumes/CostumeSlot.h"
#include "cat_screens/costumes/GiveCostumePopup.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/appearance/CatCostume.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

constexpr char Layout[] = "cat_screens/CatCostumePopup";
constexpr float FadeSeconds = 1;
// The intimacy that a part the catalogue has forgotten asks for.
constexpr int UnknownPartIntimacy = 5;

using Offset = CameraController::ScreenOffsetY;

// Matched by position with the slots found in the layout: the first slot is Back, the second
// Bracelet and so on. Reordering either side alone would put parts under the wrong slot.
constexpr CostumeCategory SlotCategories[] = {CostumeCategory::Back,    CostumeCategory::Bracelet,
                                              CostumeCategory::Glasses, CostumeCategory::Hat,
                                              CostumeCategory::Mask,    CostumeCategory::Necklace};

}  // namespace

REGISTER_COMPONENT(CatCostumePopup);

Ref<CatCostumePopup> PopupManager::OpenCatCostumePopup(Ref<Cat> cat) {
  // Checked before the main UI is hidden, because no popup would then exist to bring it back on
  // closing.
  if (!cat) return nullptr;
  MainUI::Instance()->ShowUI(false, FadeSeconds);
  const auto popup = Create<CatCostumePopup>(Layout);
  popup->Show(cat);
  Track(CurrentCatCostumePopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

// Needs a cat that is not null.
void CatCostumePopup::Show(Ref<Cat> shown) {
  cat = shown;
  data = cat->data;
  costume = cat->catCostume;
  if (data->IsSuperSpecial()) {
    popupTitle->ssCatKey = data->key;
    popupTitle->RefreshSSUI();
  }
  FollowScreenshotMode();
  UpdateCatName();
  icon->SetSprite(data->GetIcon());
  nameEditButton.SetActive(SNGManager::IsMyData());
  SetUp();
  CameraController::Instance()->SetFocusOffset(Offset::cat);
  Popup::Show();
}

void CatCostumePopup::OnShow() {
  ShowCategoryMenu(0);
  useCostumeEffect.SetActive(data->showCostumeSetEffect);
  ShowCostumeTotalBonus(true);
  RefreshCostumeSlots();
}

// Both the cat and the data on screen must be the player's. Otherwise the lists go into guest mode
// and taps on parts are ignored.
bool CatCostumePopup::IsOwnerMode() const { return CatManager::IsMyCat(*data) && SNGManager::IsMyData(); }

void CatCostumePopup::SetUp() {
  costumePartList = CostumeData::Instance().All();
  InitSlots();
  InitTabs();

  const bool visitor =
      data->type == CatType::guest || data->type == CatType::eventGuest || data->type == CatType::messenger;
  // Show has already turned the button on for the player's own data; cats of these three types
  // still cannot be renamed there.
  if (visitor) nameEditButton.SetActive(false);
  nameEditButton->onClick.Set(this, &CatCostumePopup::OnClickNameEdit);
  changePopupButton->onClick.Set(this, [this] {
    MainUI::PreventTouchUntil();
    // Keeps the camera on the cat, since the info popup that follows is about the same one.
    CloseWithKeepFocus();
    PopupManager::Instance()->OpenCatInfoPopup(cat, false);
  });
  // The default way to close. CloseWithKeepFocus swaps this handler for the other one, while
  // CancelInteraction stays attached in both cases.
  onClose.Add(this, &CatCostumePopup::OnCloseWithExitFocus);
  onClose.Add(this, &CatCostumePopup::CancelInteraction);
  infoButton->onClick.Set(this, [] {
    MainUI::PreventTouchUntil();
    PopupManager::Instance()->OpenCostumeBonusInfoPopup();
  });
  giveCostumeButton->onClick.Set(this, &CatCostumePopup::OnClickGiveCostume);
  giveCostumeButton.SetActive(IsOwnerMode());
  UpdateGiveCostumeButton();
  noCostumeText.SetActive(false);

  costumeNormalList->SetCatData(data);
  costumeNormalList->SetDisplayMode(DisplayMode::CatCostumePopup);
  costumeSetList->SetCatData(data, costume);
  costumeSetList->SetDisplayMode(DisplayMode::CatCostumePopup);
  // Overrides the display mode set just above, so this block has to come after it.
  if (!IsOwnerMode()) {
    costumeNormalList->SetDisplayMode(DisplayMode::Guest);
    costumeSetList->SetDisplayMode(DisplayMode::Guest);
    categoryTabs->ShowAllOnly();
    for (const Ref<CostumeSlot>& slot : costumeSlots) slot->SetVisitCatMode();
    ShowCostumeTotalBonus(false);
  }
  costumeNormalList->onClickItem.Set(this, &CatCostumePopup::OnClickCostumeItem);
  costumeSetList->onClickPartItem.Set(this, &CatCostumePopup::OnClickCostumeItem);

  // A cat may have no AI or no interaction. CancelInteraction ends on closing what is started
  // here, with the same checks.
  if (cat->ai && cat->ai->catInteraction) cat->ai->catInteraction->StartCostumeInteraction();
  additionalCatinfoPopupBtn->onClick.Set(this, &CatCostumePopup::OnClickAdditionalInfo);
  // The panel's own costume bonus line is what the set-effect switch glows for.
  toggleCostumeEffectButton->onClick.Set(this, &CatCostumePopup::ToggleCostumeEffect);
  costumeTotalScoreSimplified->onClick.Set(this, [this] {
    MainUI::PreventTouchUntil();
    costumeTotalScoreObj.SetActive(!costumeTotalScoreObj.object().activeSelf());
  });
  SelectPrevButton->onClick.Set(this, &CatCostumePopup::SelectPrev);
  SelectNextButton->onClick.Set(this, &CatCostumePopup::SelectNext);
  // With a single cat there is nothing to step to. EnableChangeCatButton repeats both conditions,
  // so it cannot bring back arrows that are hidden here.
  const bool arrows = PlayData::IsTutorialCompleteAll() && CatManager::Instance()->cats.size() > 1;
  SelectPrevButton.SetActive(arrows);
  SelectNextButton.SetActive(arrows);
}

void CatCostumePopup::InitSlots() {
  costumeSlots = costumeSlotTemplateParent->GetComponentsInChildren<CostumeSlot>(Search::All);
  // Stops at the shorter of the two: slots beyond the sixth are not initialised, and categories
  // beyond the last slot go without one.
  for (size_t i = 0; i < costumeSlots.size() && i < std::size(SlotCategories); ++i) {
    const CostumeCategory category = SlotCategories[i];
    costumeSlots[i]->Init(this, category);
    // The category is captured by value because the handler runs long after the loop. Showing the
    // tab again also refreshes the equipped marks and the bonus.
    costumeSlots[i]->takeOffCallback.Set(this, [this, category] {
      costume->RemoveCostume(category);
      ShowCurrentTab();
    });
  }
}

void CatCostumePopup::InitTabs() {
  categoryTabs->onSelect.Set(this, [this](int index) {
    CostumeCategoryTabs::IsSet(index) ? ShowSetMenu() : ShowCategoryMenu(index);
  });
}

// While a screenshot is being set up, the panel fades out and the camera uses the screenshot
// offset; both are undone when it ends. Without a screenshot UI the popup does none of this.
void CatCostumePopup::FollowScreenshotMode() {
  const Ref<ScreenshotUI> screenshotUI = MainUI::Instance()->screenshotUI;
  if (!screenshotUI) return;
  screenshotUI->onReady.Add(this, [this] {
    FadePanel(false, FadeSeconds);
    CameraController::Instance()->SetFocusOffset(Offset::screenshot);
  });
  screenshotUI->onUnready.Add(this, [this] {
    FadePanel(true, FadeSeconds);
    CameraController::Instance()->SetFocusOffset(Offset::cat);
  });
  // The handlers above use this popup, so they are cleared when it closes rather than left on the
  // screenshot UI.
  onClose.Add(screenshotUI.get(), [screenshotUI] {
    screenshotUI->onReady.Clear();
    screenshotUI->onUnready.Clear();
  });
}

void CatCostumePopup::FadePanel(bool visible, float seconds) {
  // Stops a fade still running the other way, which would otherwise compete with the new one.
  canvasGroup->KillTweens();
  canvasGroup->FadeTo(visible ? 1 : 0, seconds);
  // Touch changes at once, not when the fade ends, so a panel that is fading out already ignores
  // taps.
  canvasGroup->SetTouchable(visible);
}

// The detailed score starts closed either way; a tap on the short line opens it. The effect switch
// is for super special cats alone.
void CatCostumePopup::ShowCostumeTotalBonus(bool enabled) {
  costumeTotalScoreObj.SetActive(false);
  costumeTotalScoreSimplified.SetActive(enabled);
  toggleCostumeEffectObject.SetActive(enabled && data->IsSuperSpecial());
}

void CatCostumePopup::Refresh(CostumeCategory category) {
  ShowCategoryMenu(category);
  UpdateGiveCostumeButton();
}

void CatCostumePopup::ShowCurrentTab() {
  const int index = categoryTabs->SelectedIndex();
  Log::Warning(Format("currentCategoryIndex: {0}", index));
  // A negative index is taken as 0.
  index == SetButtonIndex ? ShowSetMenu() : ShowCategoryMenu(std::max(index, 0));
}

// The index is cast straight to a category, so the tabs must follow the enum's order. The set tab
// is no category and is turned away first.
void CatCostumePopup::ShowCategoryMenu(int index) {
  if (index == SetButtonIndex) return ShowSetMenu();
  const auto category = static_cast<CostumeCategory>(index);
  Log::Warning(Format("ShowCategoryMenu: {0}, {1}", category, index));
  costumeSetView.SetActive(false);
  costumeNormalView.SetActive(true);
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  categoryTabs->Select(index);
  for (const Ref<CostumeSlot>& slot : costumeSlots) slot->ShowOutLine(slot->category == category);

  std::vector<CostumePartData*> owned;
  for (CostumePartData* part : costumePartList) {
    // Lists what the cat itself has; copies that are merely in the chest do not appear in this
    // view.
    if (data->HaveCostume(part->name) && (category == CostumeCategory::All || part->category == category))
      owned.push_back(part);
  }
  noCostumeText.SetActive(owned.empty());
  costumeNormalList->ShowList(owned);
  // ShowList fills the cells, so their equipped marks are set after it.
  for (const Ref<CostumeItem>& cell : costumeNormalList->GetList())
    cell->ShowEquipped(costume->IsEquipped(cell->Part().name));
  if (category != CostumeCategory::All && costume->IsEquipped(category))
    Log::Warning("!!!equipped: " + costume->GetEquippedCostumeKey(category));
  UpdateCostumeBonus();
}

void CatCostumePopup::ShowSetMenu() {
  Log::Warning(Format("ShowSetMenu: {0}", SetButtonIndex));
  costumeNormalView.SetActive(false);
  costumeSetView.SetActive(true);
  noCostumeText.SetActive(false);
  categoryTabs->Select(SetButtonIndex);
  // A set spans several categories, so no slot is outlined.
  for (const Ref<CostumeSlot>& slot : costumeSlots) slot->ShowOutLine(false);
  costumeSetList->ShowList(CostumeSetData::Instance().All());
  costumeSetList->UpdateList();
  UpdateCostumeBonus();
}

void CatCostumePopup::RefreshCostumeSlots() {
  for (const Ref<CostumeSlot>& slot : costumeSlots) slot->Refresh();
  icon->SetSprite(data->GetIcon());
}

void CatCostumePopup::UpdateCostumeBonus() {
  // Recounts first: the grade counts and the total below are read from what this call updates.
  data->UpdateCostumeBonus();
  costumeCountNormal->SetText(ToText(data->costumeNormalCount));
  costumeCountRare->SetText(ToText(data->costumeRareCount));
  costumeCountSpecial->SetText(ToText(data->costumeSpecialCount));
  costumeCountSuperSpecial->SetText(ToText(data->costumeSuperSpecialCount));
  costumeCountUnderGrade->SetText(ToText(data->costumeUnderGradeCount));
  // Written as the cat's panel writes it, so that both screens agree.
  const std::string total = ToText(data->CostumeBonus(), "P0");
  costumeBonusTotal->SetText(total);
  costumeBonusTotalSimplified->SetText(total);
}

// Lights a mark when the chest holds at least one part that the cat lacks and may wear. A cat of
// grade 3 can be given a part that asks for 3 but not one that asks for 4; the button itself is
// not disabled.
void CatCostumePopup::UpdateGiveCostumeButton() {
  bool canGive = false;
  for (const auto& entry : PlayData::MyData().CostumeItems()) {
    // An entry at zero is still in the chest's list, so its amount has to be checked too.
    if (!entry || entry->value <= 0 || data->HaveCostume(entry->key)) continue;
    const CostumePartData* part = CostumeData::Instance().Find(entry->key);
    // A part missing from the catalogue asks for 5, so it does not count for a cat of a lower
    // grade.
    canGive = canGive || (part ? part->intimacyGrade : UnknownPartIntimacy) <= data->grade;
  }
  canGiveNewCostume.SetActive(canGive);
}

// A tap does one of three things: a worn part comes off, a part the cat has goes on, and a part
// found only in the chest leads to the question whether to give it. The worn case is tested first,
// since such a part would otherwise be put on again.
void CatCostumePopup::OnClickCostumeItem(Ref<CostumeItem> item) {
  CostumePartData* part = item->Data;
  if (!part || !IsOwnerMode()) return;
  if (costume->IsEquipped(part->name)) {
    Log::Warning("OnClickCostumeItem takeoff: " + part->name);
    // Set before TakeOff, so that the cell finds it when it calls back. The costume changes in
    // that callback, not here.
    item->takeOffCallback.Set(this, [this, item] { TakeOffFromList(item); });
    return item->TakeOff();
  }
  Log::Warning("OnClickCostumeItem equip: " + part->name);
  if (data->HaveCostume(part->name)) {
    costume->ApplyCostume(part->category, part->name);
    lastSelectedCostumeKey = part->name;
    // A category holds one worn part, so the marks of its other parts go in both lists. The tapped
    // cell is of that category too, which is why it is marked after the loops.
    for (const Ref<CostumeItem>& cell : costumeNormalList->GetList()) {
      if (cell->Part().category == part->category) cell->ShowEquipped(false);
    }
    for (const Ref<CostumeItem>& cell : costumeSetList->PartCells()) {
      if (cell->Part().category == part->category) cell->ShowEquipped(false);
    }
    item->ShowEquipped(true);
    // A category may have no slot; the part is then worn without one showing it.
    if (const Ref<CostumeSlot> slot = SlotOf(part->category)) slot->Equip(part);
    icon->SetSprite(data->GetIcon());
    return;
  }
  // The cat lacks the part, so a copy in the chest is needed before asking.
  if (!PlayData::HaveCostumeItem(part->name, 1)) return;
  const Ref<GiveCostumePopup> confirm = PopupManager::Instance()->OpenGiveCostumePopup(data, {part}, false);
  if (!confirm) return;
  // The handler keeps the cat's data and the key themselves, so it does not need the tapped cell
  // or this popup's members by the time the player answers.
  const std::shared_ptr<CatData> record = data;
  const std::string key = part->name;
  confirm->onConfirm.Add(this, [record, key] {
    // The copy moves from the chest to the cat: with 3 in the chest, 2 are left. Both calls are
    // needed, or the part would be doubled or lost.
    PlayData::AddCostumeItem(key, -1, record->key);
    record->AddCostume(key);
    PopupManager& popups = *PopupManager::Instance();
    // Looks up the wardrobe open at that moment, if there is one, instead of using the one that
    // asked.
    if (const Ref<CatCostumePopup> wardrobe = popups.CurrentCatCostumePopup) {
      wardrobe->ShowCategoryMenu(0);
      wardrobe->UpdateGiveCostumeButton();
      // Both views are filled again, the sets last, so the set view is the one left on screen.
      wardrobe->ShowSetMenu();
    }
  });
}

// Runs as the cell's callback. The costume is removed first; then either the slot's callback or
// the direct call shows the tab again, so the view is refreshed whether or not the category has a
// slot.
void CatCostumePopup::TakeOffFromList(Ref<CostumeItem> item) {
  const CostumeCategory category = item->Part().category;
  costume->RemoveCostume(category);
  // The slot's own callback then finds it off already, and shows the tab again.
  if (const Ref<CostumeSlot> slot = SlotOf(category)) {
    slot->TakeOffImmediate();
  } else {
    ShowCurrentTab();
  }
  icon->SetSprite(data->GetIcon());
  // The callback served this one take-off; OnClickCostumeItem sets it again for the next.
  item->takeOffCallback.Clear();
}

void CatCostumePopup::UpdateCatName() { nameText->SetText(data->Name()); }

void CatCostumePopup::OnClickNameEdit() {
  MainUI::PreventTouchUntil();
  // Until the tutorial is complete the press does nothing more.
  if (!PlayData::IsTutorialCompleteAll()) return;
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.popup.changecatname"), Locale::Get("ui.btn.yes"),
      Locale::Get("ui.btn.no"), {this, [this] { PopupManager::Instance()->OpenNameEditPopup(data, false); }});
}

void CatCostumePopup::OnClickAdditionalInfo() {
  // A cat without base data gets no additional info popup.
  if (!data->CatBaseData()) return;
  PopupManager::Instance()->OpenAdditionalCatInfoPopup(data->key);
  MainUI::PreventTouchUntil();
}

void CatCostumePopup::OnClickGiveCostume() {
  MainUI::PreventTouchUntil();
  PopupManager::Instance()->OpenCatCostumeTradePopup(cat, CatCostumeTradeMode::Give, CostumeCategory::All,
                                                     false);
}

// The flag lives in the cat's data, not in the popup, so OnShow finds the same choice next time.
// It is flipped before the costume is told to update.
void CatCostumePopup::ToggleCostumeEffect() {
  MainUI::PreventTouchUntil();
  data->showCostumeSetEffect = !data->showCostumeSetEffect;
  useCostumeEffect.SetActive(data->showCostumeSetEffect);
  costume->UpdateSSCatCostumeSet();
}

Ref<Cat> CatCostumePopup::GetNextCat(int increment) const {
  return CatInfoPopup::NextCat(CatManager::Instance()->cats, cat, increment);
}

void CatCostumePopup::SelectCat(int increment) {
  const Ref<Cat> next = GetNextCat(increment);
  // A popup that is closing or may not close ignores the press, so quick presses do not open a
  // popup each.
  if (!next || preventClose || isClosing()) return;
  // The camera moves to the next cat before this popup closes with its focus kept, so it goes from
  // cat to cat without leaving the focus in between.
  CameraController::Instance()->ChangeFocusTarget(next->spineTransform, false);
  CloseWithKeepFocus();
  PopupManager& popups = *PopupManager::Instance();
  // The wardrobe opens for the player's own cat, the info popup for another. The casts give both
  // arms one type, as the conditional operator needs.
  CatManager::IsMyCat(*next->data) ? static_cast<void>(popups.OpenCatCostumePopup(next))
                                   : static_cast<void>(popups.OpenCatInfoPopup(next, false));
  MainUI::PreventTouchUntil();
}

// The handlers must be swapped before Close; otherwise closing would bring the main UI back and
// end the camera's focus.
void CatCostumePopup::CloseWithKeepFocus() {
  if (preventClose) return;
  onClose.Remove(this, &CatCostumePopup::OnCloseWithExitFocus);
  onClose.Add(this, &CatCostumePopup::OnCloseWithKeepFocus);
  Close();
}

void CatCostumePopup::OnClose(bool exitFocus) {
  data->onChange.Remove(this);
  // With the focus kept, the main UI stays hidden and the camera is left as it is.
  if (!exitFocus) return;
  MainUI::Instance()->ShowUI(true, FadeSeconds);
  const Ref<CameraController> camera = CameraController::Instance();
  // Finishes camera moves still running, so that they do not overlap with leaving the focus.
  camera->transform().CompleteTweens();
  camera->ExitFocus();
}

void CatCostumePopup::CancelInteraction() {
  if (cat && cat->ai && cat->ai->catInteraction) cat->ai->catInteraction->OnCancelInteraction();
}

void CatCostumePopup::EnableChangePopupButton(bool enabled) { changePopupButton->SetEnabled(enabled); }

void CatCostumePopup::EnableChangeCatButton(bool enabled) {
  if (!PlayData::IsTutorialCompleteAll() || CatManager::Instance()->cats.size() <= 1) return;
  SelectPrevButton.SetActive(enabled);
  SelectNextButton.SetActive(enabled);
}

// Falls back to the first cell when no part qualifies, and gives null for an empty list, so the
// caller has to check.
Ref<Widget> CatCostumePopup::HighlightCostumeItem() {
  const auto cells = costumeNormalList->GetList();
  // The part that the cat has and may wear, such as the one just given, rather than one still locked.
  for (const auto& cell : cells) {
    if (cell->CatHasItem() && cell->IsIntimacyMet()) return cell->object().GetComponent<Widget>();
  }
  return cells.empty() ? nullptr : cells.front()->object().GetComponent<Widget>();
}

bool CatCostumePopup::IsEquipped() const {
  return std::ranges::any_of(costumeSlots, [](const Ref<CostumeSlot>& slot) { return slot->IsEquipped(); });
}

// Null for a category without a slot, which the callers here check before using the result.
Ref<CostumeSlot> CatCostumePopup::SlotOf(CostumeCategory category) const {
  for (const Ref<CostumeSlot>& slot : costumeSlots) {
    if (slot->category == category) return slot;
  }
  return nullptr;
}

}  // namespace pt
