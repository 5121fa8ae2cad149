#pragma once

// The costume tool's panel: the sliding menus of cats and animations, the category tabs and the search over
// the part list, the action, take-off, thumbnail and camera-pose buttons, and the texts of the cat, the
// animation, the chosen instances, what the handles hold, and the save log. It binds each control to the
// tool and keeps no editing state beyond its menus and the category shown.

#include <string>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace pt {

class CostumeList;
class CostumeToolManager;
class TabButton;

class CostumeToolUI : public Component {
 public:
  static constexpr int PresetCount = 10;

  void Init();
  void InitCatButtons();
  void InitAnimButtons();
  void InitTabButtons();
  void InitCostumeRemoveButtons();
  void InitThumbnailButtons();
  // Category None is refused with "wrong category!".
  void ShowCategoryMenu(CostumeCategory category, const std::string& search);
  void OnSearchInputValueChanged(const std::string& search);
  void RemoveCostume(CostumeCategory category);
  void RebindAnimation();
  void ToggleCatMenu();
  void ToggleAnimMenu();
  void ToggleThumbnail();
  void ToggleThumbnailPresetSaveButtons();

  void SetCurrentCatText(const std::string& text);
  void SetCurrentAnimText(const std::string& text);
  void SetLogText(const std::string& text);
  void SetSelectedCostumeObjectText(const std::string& text);
  void SetSelectedEditorObjectText(const std::string& text);
  // The handles' text takes the chosen instances' colour when they hold the same, else red.
  void UpdateSelectedEditorObjectTextColor(bool isSame);
  void SetThumbnailPreview(Picture picture);
  // The label of the cat button at that index: the cat's body mesh and its kind.
  std::string CatButtonLabel(int index) const;
  // Whether the pointer is over an open menu, where the view must keep still.
  bool OverMenus(Vec2 pointer) const;

  Bound<CostumeList> costumeList{this, "costumeList"};
  std::vector<Ref<Button>> costumeRemoveButtons;
  CostumeCategory currentCategory = CostumeCategory::All;
  bool isCatMenuOpen = true;
  bool isAnimMenuOpen = true;
  float menuTransitionDuration = 0.3f;

 protected:
  void OnCreate() override;

 private:
  void SlideMenu(SceneObject& menu, bool& open, Vec2 hidePos, Vec2 showPos);
  std::vector<Ref<SceneObject>> ThumbnailControls() const;

  Ref<CostumeToolManager> manager;
  Bound<Text> currentCatText{this, "currentCatText"};
  Bound<Text> currentAnimText{this, "currentAnimText"};
  Bound<Text> selectedCostumeObjectText{this, "selectedCostumeObjectText"};
  Bound<Text> selectedEditorObjectText{this, "selectedEditorObjectText"};
  Bound<Text> logText{this, "logText"};
  Bound<TextInput> searchInputField{this, "searchInputField"};
  Bound<SceneObject> catMenu{this, "catMenu"};
  Bound<SceneObject> animMenu{this, "animMenu"};
  Bound<SceneObject> catButtonTemplateParent{this, "catButtonTemplateParent"};
  Bound<SceneObject> animButtonTemplateParent{this, "animButtonTemplateParent"};
  Bound<SceneObject> tabButtonTemplateParent{this, "tabButtonTemplateParent"};
  Bound<SceneObject> camPresetSaveButtons{this, "camPresetSaveButtons"};
  Bound<SceneObject> saveCatThumbnailButton{this, "saveCatThumbnailButton"};
  Bound<SceneObject> saveCostumeThumbnailButton{this, "saveCostumeThumbnailButton"};
  Bound<SceneObject> togglePresetSaveButton{this, "togglePresetSaveButton"};
  Bound<SceneObject> thumbnailPreview{this, "thumbnailPreview"};
  Bound<Image> thumbnailPreviewImage{this, "thumbnailPreviewImage"};
  std::vector<Ref<SceneObject>> catButtons;
  std::vector<Ref<SceneObject>> animButtons;
  std::vector<Ref<TabButton>> categoryTabButtons;
  Vec2 catMenuHidePos{0};
  Vec2 catMenuShowPos{0};
  Vec2 animMenuHidePos{0};
  Vec2 animMenuShowPos{0};
};

}  // namespace pt
