/*
 * Connects named scene controls to calls on the CostumeToolManager that OnCreate looks up, so Init
 * and the other set-up methods must run after it. Init wires the fixed buttons, builds the
 * animation and tab buttons and records where the two menus rest; the cat buttons come from
 * InitCatButtons, which Init does not call. Generated buttons are copies of a template under a
 * holder object. A tab click and typing in the search field both end in ShowCategoryMenu, which
 * filters the manager's parts and hands the result to costumeList.
 */
#include "devtools/costume_tool/CostumeToolUI.h"

#include <functional>

#include "devtools/costume_tool/CostumePartListItem.h"
#include "devtools/costume_tool/CostumeToolManager.h"
#include "devtools/costume_tool/ThumbnailCamera.h"
#include "platform/animation/Animator.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

constexpr Color Red(1, 0, 0, 1);

// A button without a "ButtonText" descendant is left as it is.
void SetLabel(const Ref<SceneObject>& button, const std::string& text) {
  if (const Ref<SceneObject> label = button->FindDescendant("ButtonText"))
    label->RequireComponent<Text>()->SetText(text);
}

// The holder's first child is the template of its buttons: every child is hidden, and each new button is a
// copy of the template, named and shown.
std::vector<Ref<SceneObject>> Build(SceneObject& holder, const std::vector<std::string>& names) {
  // Copies from an earlier call are only hidden here, not destroyed; InitAnimButtons removes its
  // own before calling.
  for (const Ref<SceneObject>& child : holder.children()) child->SetActive(false);
  std::vector<Ref<SceneObject>> buttons;
  for (const std::string& name : names) {
    // The template has to stay at child 0, because it is looked up again for every name.
    const Ref<SceneObject> button = holder.child(0)->Clone(&holder);
    button->SetName(name);
    button->SetActive(true);
    buttons.push_back(button);
  }
  // Button i belongs to names[i]; InitCatButtons and InitTabButtons rely on this order to pair
  // buttons with cats and categories.
  return buttons;
}

}  // namespace

REGISTER_COMPONENT(CostumeToolUI);

void CostumeToolUI::OnCreate() { manager = FindOfType<CostumeToolManager>(Search::All); }

void CostumeToolUI::Init() {
  using Step = std::function<void(CostumeToolManager&)>;
  // Each key must match the name of a Button that Bind can find. For Move and Turn the first
  // argument is the axis (0 is X, 1 is Y, 2 is Z) and the second the direction. The two scale
  // steps are reciprocal, so one press of each cancels out apart from rounding.
  const std::pair<const char*, Step> buttons[] = {
      {"saveButton", [](CostumeToolManager& t) { t.Save(false); }},
      {"saveAllButton", [](CostumeToolManager& t) { t.SaveAll(false); }},
      {"loadButton", [](CostumeToolManager& t) { t.Load(); }},
      {"resetButton", [](CostumeToolManager& t) { t.ResetCostumeTransform(); }},
      {"prevCatButton", [](CostumeToolManager& t) { t.ChangeCat(-1); }},
      {"nextCatButton", [](CostumeToolManager& t) { t.ChangeCat(1); }},
      {"prevAniButton", [](CostumeToolManager& t) { t.ChangeAnim(-1); }},
      {"nextAniButton", [](CostumeToolManager& t) { t.ChangeAnim(1); }},
      {"moveXPlus", [](CostumeToolManager& t) { t.Move(0, 1); }},
      {"moveXMinus", [](CostumeToolManager& t) { t.Move(0, -1); }},
      {"moveYPlus", [](CostumeToolManager& t) { t.Move(1, 1); }},
      {"moveYMinus", [](CostumeToolManager& t) { t.Move(1, -1); }},
      {"moveZPlus", [](CostumeToolManager& t) { t.Move(2, 1); }},
      {"moveZMinus", [](CostumeToolManager& t) { t.Move(2, -1); }},
      {"turnXPlus", [](CostumeToolManager& t) { t.Turn(0, 1); }},
      {"turnXMinus", [](CostumeToolManager& t) { t.Turn(0, -1); }},
      {"turnYPlus", [](CostumeToolManager& t) { t.Turn(1, 1); }},
      {"turnYMinus", [](CostumeToolManager& t) { t.Turn(1, -1); }},
      {"turnZPlus", [](CostumeToolManager& t) { t.Turn(2, 1); }},
      {"turnZMinus", [](CostumeToolManager& t) { t.Turn(2, -1); }},
      {"scaleUp", [](CostumeToolManager& t) { t.Scale(CostumeToolManager::ScaleStep); }},
      {"scaleDown", [](CostumeToolManager& t) { t.Scale(1 / CostumeToolManager::ScaleStep); }},
      {"fixCatMeshesButton", [](CostumeToolManager& t) { t.FixCatMeshes(); }},
  };
  // The step is copied into the handler because the table is local and gone once Init returns. The
  // manager is reached through this at click time.
  for (const auto& [name, run] : buttons)
    Bind<Button>(name)->onClick.Add(this, [this, run] { run(*manager); });
  InitAnimButtons();
  InitTabButtons();
  InitCostumeRemoveButtons();
  InitThumbnailButtons();
  Bind<Button>("toggleCatMenuButton")->onClick.Add(this, [this] { ToggleCatMenu(); });
  Bind<Button>("toggleAnimMenuButton")->onClick.Add(this, [this] { ToggleAnimMenu(); });
  searchInputField->onChanged.Add(this, [this](const std::string& text) { OnSearchInputValueChanged(text); });
  // Each menu slides out past its own edge, by its width and a little more.
  if (const Ref<Widget> menu = catMenu->GetComponent<Widget>()) {
    // The resting place has to be read before any slide moves the menu. With a resting x of 20 and
    // a width of 300, the cat menu hides at 20 - 340 = -320, while the animation menu would hide
    // at 20 + 340 = 360.
    catMenuShowPos = menu->anchoredPosition();
    catMenuHidePos = catMenuShowPos - Vec2(menu->size().x + 40, 0);
  }
  if (const Ref<Widget> menu = animMenu->GetComponent<Widget>()) {
    animMenuShowPos = menu->anchoredPosition();
    animMenuHidePos = animMenuShowPos + Vec2(menu->size().x + 40, 0);
  }
}

// Cats and animations.

void CostumeToolUI::InitCatButtons() {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& cat : manager->cats) names.push_back("cat." + cat->name());
  // The buttons follow the order of manager->cats, so the index i below also selects the right cat
  // in CatButtonLabel.
  catButtons = Build(*catButtonTemplateParent, names);
  for (size_t i = 0; i < catButtons.size(); ++i) {
    const Ref<SceneObject> button = catButtons[i];
    SetLabel(button, CatButtonLabel(static_cast<int>(i)));
    button->RequireComponent<Button>()->onClick.Set(this,
                                                    [this, button] { manager->OnCatButtonClick(*button); });
  }
  if (!catButtons.empty()) SetCurrentCatText(CatButtonLabel(0));
  SetCurrentAnimText("none");
}

// An index outside the list yields an empty label instead of reading past the end: with three
// cats, 0 to 2 are valid and 3 gives "".
std::string CostumeToolUI::CatButtonLabel(int index) const {
  if (index < 0 || index >= std::ssize(manager->cats)) return "";
  const SceneObject& cat = *manager->cats[index];
  return CostumeToolManager::GetMeshNameFromCat(cat) + " - " + cat.name();
}

// Can be run again when the animation names or the current cat change: the old buttons are
// destroyed first, and the manager's currentAnimator is looked up afresh, becoming null when there
// is no current cat.
void CostumeToolUI::InitAnimButtons() {
  Bind<Button>("rebindAnimationButton")->onClick.Set(this, [this] { RebindAnimation(); });
  for (const Ref<SceneObject>& button : animButtons) button->DestroyImmediately();
  animButtons = Build(*animButtonTemplateParent, manager->animNames);
  manager->currentAnimator =
      manager->currentCat ? manager->currentCat->GetComponentInChildren<Animator>(Search::All) : nullptr;
  for (const Ref<SceneObject>& button : animButtons) {
    const std::string name = button->name();
    SetLabel(button, name);
    // The name "rebind" is reserved: it resets the animator here, and any other name goes to the
    // manager as an animation to play.
    button->RequireComponent<Button>()->onClick.Set(
        this, [this, name] { name == "rebind" ? RebindAnimation() : manager->OnAnimationButtonClick(name); });
  }
}

// The current name is cleared even when there is no animator to rebind, so the text and the
// manager's state stay in step.
void CostumeToolUI::RebindAnimation() {
  if (manager->currentAnimator) manager->currentAnimator->Rebind();
  manager->currentAnimName.clear();
  SetCurrentAnimText(manager->currentAnimName);
}

// The part list.

void CostumeToolUI::InitTabButtons() {
  std::vector<CostumeCategory> categories;
  std::vector<std::string> names;
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) {
    // None gets no tab. Skipping it before both push_backs keeps categories and names parallel for
    // the loop below.
    if (category == CostumeCategory::None) continue;
    categories.push_back(category);
    names.push_back(EnumName(category));
  }
  const auto tabs = Build(*tabButtonTemplateParent, names);
  for (size_t i = 0; i < tabs.size(); ++i) {
    const CostumeCategory category = categories[i];
    const Ref<TabButton> tab = tabs[i]->RequireComponent<TabButton>();
    tab->Init({static_cast<int>(category), names[i]});
    tab->UpdateUI();
    // The search text is read at click time, so switching tabs keeps the filter that is typed in.
    tab->button->onClick.Add(
        this, [this, category] { ShowCategoryMenu(category, Strings::ToLower(searchInputField->text())); });
    categoryTabButtons.push_back(tab);
  }
}

// The search must arrive in lower case, since only the part names are lowered here; both callers
// in this class do so. Typing " Hat" arrives as " hat", is trimmed to "hat" and matches a part
// named "Red Hat". A search of blanks alone trims to nothing and filters by category only.
void CostumeToolUI::ShowCategoryMenu(CostumeCategory category, const std::string& search) {
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  for (const Ref<TabButton>& tab : categoryTabButtons) tab->Select(false);
  // The category's numeric value is the index of its tab, and at() throws when no such tab exists,
  // so InitTabButtons has to come first.
  categoryTabButtons.at(static_cast<size_t>(category))->Select(true);
  const std::string wanted = Strings::Trim(search);
  std::vector<CostumePartData*> parts;
  for (CostumePartData* part : manager->costumePartList) {
    if (category != CostumeCategory::All && part->category != category) continue;
    if (!wanted.empty() && Strings::ToLower(part->name).find(wanted) == std::string::npos) continue;
    parts.push_back(part);
  }
  costumeList->ShowList(parts);
  costumeList->UpdateList();
  // Remembered so that later typing in the search field filters within the same category. A
  // refused None returns earlier and leaves the old value.
  currentCategory = category;
}

void CostumeToolUI::OnSearchInputValueChanged(const std::string& search) {
  ShowCategoryMenu(currentCategory, Strings::ToLower(search));
}

void CostumeToolUI::InitCostumeRemoveButtons() {
  costumeRemoveButtons.clear();
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) {
    if (category == CostumeCategory::None) continue;
    // The control's name carries the enum's number: the category with value 3 is bound to
    // "remove3". Renumbering the enum therefore means renaming the scene's buttons.
    const Ref<Button> button = Bind<Button>(Format("remove{0}", static_cast<int>(category)));
    button->onClick.Add(this, [this, category] { RemoveCostume(category); });
    costumeRemoveButtons.push_back(button);
  }
}

void CostumeToolUI::RemoveCostume(CostumeCategory category) { manager->RemoveCostume(category); }

// Thumbnails and camera poses.

std::vector<Ref<SceneObject>> CostumeToolUI::ThumbnailControls() const {
  return {saveCatThumbnailButton, saveCostumeThumbnailButton, togglePresetSaveButton, thumbnailPreview};
}

void CostumeToolUI::InitThumbnailButtons() {
  Log::Warning("InitThumbnailButtons");
  // The thumbnail camera and its controls start hidden, and so do the buttons that overwrite a camera pose.
  if (manager->thumbnailCamera) manager->thumbnailCamera->object().SetActive(false);
  for (const Ref<SceneObject>& control : ThumbnailControls()) control->SetActive(false);
  // This flips the buttons rather than hiding them, so they start hidden only if the scene has
  // them shown.
  ToggleThumbnailPresetSaveButtons();
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"toggleThumbnailButton", [this] { ToggleThumbnail(); }},
      {"saveCatThumbnailButton", [this] { manager->OnSaveCatThumbnailButtonClick(); }},
      {"saveCostumeThumbnailButton", [this] { manager->OnSaveCostumeThumbnailButtonClick(); }},
      {"togglePresetSaveButton", [this] { ToggleThumbnailPresetSaveButtons(); }},
  };
  for (const auto& [name, run] : buttons) Bind<Button>(name)->onClick.Add(this, run);
  // The slots run from 0 to PresetCount - 1, which with ten presets means "presetSave0" to
  // "presetSave9" and likewise for loading.
  for (int slot = 0; slot < PresetCount; ++slot) {
    Bind<Button>(Format("presetSave{0}", slot))->onClick.Add(this, [this, slot] {
      manager->SaveCameraPreset(slot);
    });
    Bind<Button>(Format("presetLoad{0}", slot))->onClick.Add(this, [this, slot] {
      manager->LoadCameraPreset(slot);
    });
  }
}

void CostumeToolUI::ToggleThumbnail() {
  SceneObject& camera = manager->thumbnailCamera->object();
  camera.SetActive(!camera.activeSelf());
  // The controls copy the camera's new state instead of being flipped themselves, so they cannot
  // drift out of step with it.
  for (const Ref<SceneObject>& control : ThumbnailControls()) control->SetActive(camera.activeSelf());
}

// Every child is flipped by its own state, so a mixed group stays mixed.
void CostumeToolUI::ToggleThumbnailPresetSaveButtons() {
  for (int i = 0; i < camPresetSaveButtons->childCount(); ++i)
    camPresetSaveButtons->child(i)->SetActive(!camPresetSaveButtons->child(i)->activeSelf());
}

void CostumeToolUI::SetThumbnailPreview(Picture picture) {
  thumbnailPreviewImage->SetPicture(std::move(picture));
}

// Menus.

void CostumeToolUI::SlideMenu(SceneObject& menu, bool& open, Vec2 hidePos, Vec2 showPos) {
  const Ref<Widget> widget = menu.GetComponent<Widget>();
  if (!widget) return;
  widget->KillTweens();
  widget->AnchoredMoveTo(open ? hidePos : showPos, menuTransitionDuration);
  open = !open;
}

void CostumeToolUI::ToggleCatMenu() { SlideMenu(*catMenu, isCatMenuOpen, catMenuHidePos, catMenuShowPos); }
void CostumeToolUI::ToggleAnimMenu() {
  SlideMenu(*animMenu, isAnimMenuOpen, animMenuHidePos, animMenuShowPos);
}

// A closing menu stops counting as soon as its flag flips, even while it is still sliding out. The
// pointer must be in the coordinates ScreenRect uses.
bool CostumeToolUI::OverMenus(Vec2 pointer) const {
  const std::pair<Ref<SceneObject>, bool> menus[] = {{catMenu, isCatMenuOpen}, {animMenu, isAnimMenuOpen}};
  for (const auto& [menu, open] : menus)
    if (const Ref<Widget> widget = menu->GetComponent<Widget>(); open && widget)
      if (widget->ScreenRect().Contains(pointer)) return true;
  return false;
}

// Texts.

void CostumeToolUI::SetCurrentCatText(const std::string& text) {
  currentCatText->SetText("CurrentCat: " + text);
}
void CostumeToolUI::SetCurrentAnimText(const std::string& text) {
  currentAnimText->SetText("Current Anim: " + text);
}
void CostumeToolUI::SetLogText(const std::string& text) { logText->SetText(text); }
void CostumeToolUI::SetSelectedCostumeObjectText(const std::string& text) {
  selectedCostumeObjectText->SetText(text);
}
void CostumeToolUI::SetSelectedEditorObjectText(const std::string& text) {
  selectedEditorObjectText->SetText(text);
}
void CostumeToolUI::UpdateSelectedEditorObjectTextColor(bool isSame) {
  // The colour is copied at the time of the call, so a later change to the other text's colour
  // needs another call.
  selectedEditorObjectText->SetColor(isSame ? selectedCostumeObjectText->color() : Red);
}

}  // namespace pt
