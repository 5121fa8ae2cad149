#pragma once

// The costume tool's panel: the sliding menus of cats and animations, the category tabs and the search over
// the part list, the action, take-off, thumbnail and camera-pose buttons, and the texts of the cat, the
// animation, the chosen part and the save log. It binds each control to the tool and keeps no editing state
// beyond its menus and the category shown.

#include <string>
#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace pt {

class CostumeToolManager;
class TabButton;

class CostumeToolUI : public Component {
 public:
  static constexpr float MenuTransitionDuration = 0.3f;
  static constexpr int PresetCount = 10;

  void Init();
  void InitCatButtons();
  void InitAnimButtons();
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
  // Marks the part's row, or unmarks it.
  void SelectRow(const std::string& partKey, bool selected);
  void SetThumbnailPreview(Picture picture);
  // Whether the pointer is over an open menu, where the view must keep still.
  bool OverMenus(Vec2 pointer) const;

  std::vector<std::string> shownParts;
  CostumeCategory currentCategory = CostumeCategory::All;
  bool isCatMenuOpen = true;
  bool isAnimMenuOpen = true;
  bool thumbnailShown = false;

 protected:
  void OnCreate() override;

 private:
  void InitTabButtons();
  void InitCostumeRemoveButtons();
  void InitThumbnailButtons();
  void SlideMenu(SceneObject& menu, bool& open);
  std::vector<Ref<SceneObject>> ThumbnailControls() const;

  Ref<CostumeToolManager> manager;
  Bound<Text> currentCatText{this, "currentCatText"};
  Bound<Text> currentAnimText{this, "currentAnimText"};
  Bound<Text> selectedCostumeObjectText{this, "selectedCostumeObjectText"};
  Bound<Text> logText{this, "logText"};
  Bound<TextInput> searchInputField{this, "searchInputField"};
  Bound<SceneObject> catMenu{this, "catMenu"};
  Bound<SceneObject> animMenu{this, "animMenu"};
  Bound<SceneObject> catButtons{this, "catButtons"};
  Bound<SceneObject> animButtons{this, "animButtons"};
  Bound<SceneObject> costumeList{this, "costumeList"};
  Bound<SceneObject> camPresetSaveButtons{this, "camPresetSaveButtons"};
  Bound<SceneObject> saveCatThumbnailButton{this, "saveCatThumbnailButton"};
  Bound<SceneObject> saveCostumeThumbnailButton{this, "saveCostumeThumbnailButton"};
  Bound<SceneObject> togglePresetSaveButton{this, "togglePresetSaveButton"};
  Bound<SceneObject> thumbnailPreview{this, "thumbnailPreview"};
  Bound<Image> thumbnailPreviewImage{this, "thumbnailPreviewImage"};
  std::vector<Ref<TabButton>> categoryTabButtons;
  Vec2 catMenuShowPos{0};
  Vec2 animMenuShowPos{0};
};

}  // namespace pt
