#include "devtools/costume_tool/CostumeToolUI.h"

#include <functional>

#include "devtools/costume_tool/CostumePartListItem.h"
#include "devtools/costume_tool/CostumeToolManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

void SetLabel(const Ref<SceneObject>& button, const std::string& text) {
  if (const Ref<SceneObject> label = button->FindDescendant("ButtonText"))
    label->RequireComponent<Text>()->SetText(text);
}

// The group's first child is the template of its buttons; one button for each name.
std::vector<Ref<SceneObject>> Fill(SceneObject& group, const std::vector<std::string>& names) {
  while (group.childCount() < static_cast<int>(names.size())) group.child(0)->Clone(&group);
  std::vector<Ref<SceneObject>> buttons;
  for (int i = 0; i < group.childCount(); ++i) {
    const Ref<SceneObject> button = group.child(i);
    const bool used = i < static_cast<int>(names.size());
    button->SetActive(used);
    if (!used) continue;
    button->SetName(names[i]);
    SetLabel(button, names[i]);
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

REGISTER_COMPONENT(CostumeToolUI);

void CostumeToolUI::OnCreate() { manager = FindOfType<CostumeToolManager>(Search::All); }

void CostumeToolUI::Init() {
  using Step = std::function<void(CostumeToolManager&)>;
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
  for (const auto& [name, run] : buttons)
    Bind<Button>(name)->onClick.Add(this, [this, run] { run(*manager); });
  InitAnimButtons();
  InitTabButtons();
  InitCostumeRemoveButtons();
  InitThumbnailButtons();
  Bind<Button>("toggleCatMenuButton")->onClick.Add(this, [this] { ToggleCatMenu(); });
  Bind<Button>("toggleAnimMenuButton")->onClick.Add(this, [this] { ToggleAnimMenu(); });
  searchInputField->onChanged.Add(this, [this](const std::string& text) { OnSearchInputValueChanged(text); });
  if (const Ref<Widget> menu = catMenu->GetComponent<Widget>()) catMenuShowPos = menu->anchoredPosition();
  if (const Ref<Widget> menu = animMenu->GetComponent<Widget>()) animMenuShowPos = menu->anchoredPosition();
}

// Cats and animations.

void CostumeToolUI::InitCatButtons() {
  std::vector<std::string> names;
  for (const std::string& key : manager->catKeys) names.push_back("cat." + key);
  const auto buttons = Fill(*catButtons, names);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string* mesh = CostumeData::Instance().catNameMeshMap.Find(manager->catKeys[i]);
    SetLabel(buttons[i], (mesh ? *mesh : "?") + " - " + manager->catKeys[i]);
    buttons[i]->RequireComponent<Button>()->onClick.Set(
        this, [this, i] { manager->OnCatButtonClick(static_cast<int>(i)); });
  }
}

void CostumeToolUI::InitAnimButtons() {
  Bind<Button>("rebindAnimationButton")->onClick.Set(this, [this] { RebindAnimation(); });
  const auto buttons = Fill(*animButtons, manager->animNames);
  for (const Ref<SceneObject>& button : buttons) {
    const std::string name = button->name();
    button->RequireComponent<Button>()->onClick.Set(
        this, [this, name] { name == "rebind" ? RebindAnimation() : manager->OnAnimationButtonClick(name); });
  }
}

void CostumeToolUI::RebindAnimation() {
  manager->RebindAnimation();
  SetCurrentAnimText("");
}

// The part list.

void CostumeToolUI::InitTabButtons() {
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) {
    if (category == CostumeCategory::None) continue;
    const int i = static_cast<int>(category);
    const Ref<TabButton> tab = Bind<SceneObject>(Format("tab{0}", i))->RequireComponent<TabButton>();
    tab->Init({i, EnumName(category)});
    tab->button->onClick.Add(
        this, [this, category] { ShowCategoryMenu(category, Strings::ToLower(searchInputField->text())); });
    categoryTabButtons.push_back(tab);
  }
}

void CostumeToolUI::ShowCategoryMenu(CostumeCategory category, const std::string& search) {
  if (category == CostumeCategory::None) return Log::Error("wrong category!");
  for (const Ref<TabButton>& tab : categoryTabButtons) tab->Select(false);
  categoryTabButtons.at(static_cast<size_t>(category))->Select(true);
  const std::string wanted = Strings::Trim(search);
  shownParts.clear();
  for (const CostumePartData& part : CostumeData::Instance().costumePartList) {
    if (category != CostumeCategory::All && part.category != category) continue;
    if (!wanted.empty() && Strings::ToLower(part.name).find(wanted) == std::string::npos) continue;
    shownParts.push_back(part.name);
  }
  const auto rows = Fill(*costumeList, shownParts);
  for (const Ref<SceneObject>& row : rows) {
    const std::string key = row->name();
    row->SetName("part." + key);
    row->RequireComponent<CostumePartListItem>()->OnInit(*CostumeData::Instance().Find(key));
    row->RequireComponent<Button>()->onClick.Set(this, [this, key] { manager->OnClickItem(key); });
  }
  currentCategory = category;
}

void CostumeToolUI::OnSearchInputValueChanged(const std::string& search) {
  ShowCategoryMenu(currentCategory, Strings::ToLower(search));
}

void CostumeToolUI::SelectRow(const std::string& partKey, bool selected) {
  if (const Ref<SceneObject> row = costumeList->FindChild("part." + partKey))
    row->RequireComponent<CostumePartListItem>()->Select(selected);
}

void CostumeToolUI::InitCostumeRemoveButtons() {
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) {
    if (category == CostumeCategory::None) continue;
    Bind<Button>(Format("remove{0}", static_cast<int>(category)))->onClick.Add(this, [this, category] {
      RemoveCostume(category);
    });
  }
}

void CostumeToolUI::RemoveCostume(CostumeCategory category) { manager->RemoveCostume(category); }

// Thumbnails and camera poses.

std::vector<Ref<SceneObject>> CostumeToolUI::ThumbnailControls() const {
  return {saveCatThumbnailButton, saveCostumeThumbnailButton, togglePresetSaveButton, thumbnailPreview};
}

void CostumeToolUI::InitThumbnailButtons() {
  Log::Warning("InitThumbnailButtons");
  // The thumbnail controls start hidden, and so do the buttons that overwrite a camera pose.
  for (const Ref<SceneObject>& control : ThumbnailControls()) control->SetActive(false);
  ToggleThumbnailPresetSaveButtons();
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"toggleThumbnailButton", [this] { ToggleThumbnail(); }},
      {"saveCatThumbnailButton", [this] { manager->OnSaveCatThumbnailButtonClick(); }},
      {"saveCostumeThumbnailButton", [this] { manager->OnSaveCostumeThumbnailButtonClick(); }},
      {"togglePresetSaveButton", [this] { ToggleThumbnailPresetSaveButtons(); }},
  };
  for (const auto& [name, run] : buttons) Bind<Button>(name)->onClick.Add(this, run);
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
  thumbnailShown = !thumbnailShown;
  for (const Ref<SceneObject>& control : ThumbnailControls()) control->SetActive(thumbnailShown);
}

void CostumeToolUI::ToggleThumbnailPresetSaveButtons() {
  for (int i = 0; i < camPresetSaveButtons->childCount(); ++i)
    camPresetSaveButtons->child(i)->SetActive(!camPresetSaveButtons->child(i)->activeSelf());
}

void CostumeToolUI::SetThumbnailPreview(Picture picture) {
  thumbnailPreviewImage->SetPicture(std::move(picture));
}

// Menus.

void CostumeToolUI::SlideMenu(SceneObject& menu, bool& open) {
  const Ref<Widget> widget = menu.GetComponent<Widget>();
  if (!widget) return;
  const bool left = &menu == &*catMenu;
  const Vec2 shown = left ? catMenuShowPos : animMenuShowPos;
  // The menu slides out by its own width and a little more.
  const float width = widget->size().x + 40;
  const Vec2 hidden = shown + Vec2(left ? -width : width, 0);
  widget->KillTweens();
  widget->AnchoredMoveTo(open ? hidden : shown, MenuTransitionDuration);
  open = !open;
}

void CostumeToolUI::ToggleCatMenu() { SlideMenu(*catMenu, isCatMenuOpen); }
void CostumeToolUI::ToggleAnimMenu() { SlideMenu(*animMenu, isAnimMenuOpen); }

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

}  // namespace pt
