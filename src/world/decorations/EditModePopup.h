#pragma once

// Edit mode: the player picks a set, and then a decoration of it to put up or take down. Skies and land
// materials apply at once; everything else goes to the placement editor.

#include "ui/popups/Popup.h"
#include "world/decorations/DecoItemList.h"
#include "world/decorations/DecoSetList.h"

namespace pt {

class EditModePopup : public Popup {
 public:
  enum class EditModeType { SelectSet, SelectItemInstall, SelectItemUninstall };

  // What all the placed decorations may cost together.
  static constexpr int MaxDecoCost = 800;

  EditModeType editModeType = EditModeType::SelectSet;

  static bool IsEditMode();
  static bool IsIconInstallable(const DecoItem& decoItem);

  // With an entry it is a placed decoration, and without one a new copy.
  void SelectItem(const DecoItem& decoItem, DecoData::Entry entry);
  void SelectByTouchCollider(Ref<SceneObject> obj);

  // The placement editor's results. A new copy has no entry, and is refused when the inventory has none.
  bool OnOkFloatingEditPopup(const DecoItem& decoItem, Ref<SceneObject> obj, float baseY, float addY,
                             float rotY, const DecoData::Entry& entry);
  void OnUninstallFloatingEditPopup(const DecoData::Entry& entry);
  void OnCloseFloatingEditPopup() { ShowOverlay(true); }
  // Another layout has been put out: its objects take edits too, and the lists and the cost are redrawn.
  void OnLayoutChanged();

  // The lesson leaves only the cherry blossom set and its decorations to tap.
  void SetTutorialMode(bool on);
  Ref<DecoSetListItem> GetCherryBlossomSetIcon() const;
  // The first row that would open the placement editor on a plain decoration, if any.
  Ref<DecoItemListItem> GetFirstNormalDecoItem() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ShowOverlay(bool show);
  void SetMode(EditModeType mode);
  void RefreshTitleText();
  void OnClickSetItem(Ref<DecoSetListItem> row);
  void OnClickInstallMode();
  void OnClickUninstallMode();
  void ShowChoices(const std::vector<DecoChoice>& choices, const std::string& emptyKey);
  void OnClickShowDefaultDeco();
  void BackToSelectSetMode();
  void OnClickResetToDefaultSet();
  void ResetToDefaultSet();

  Bound<Text> titleText{this, "titleText"};
  Bound<Text> messageText{this, "messageText"};
  Bound<Image> costGauge{this, "costGauge"};
  Bound<SceneObject> selectSetObj{this, "selectSetObj"};
  Bound<SceneObject> selectItemObj{this, "selectItemObj"};
  Bound<Button> backToSelectSetModeButton{this, "backToSelectSetModeButton"};
  Bound<Button> installButton{this, "installButton"};
  Bound<Button> uninstallButton{this, "uninstallButton"};
  Bound<SceneObject> installButtonOnObj{this, "installButton/selectOn"};
  Bound<SceneObject> uninstallButtonOnObj{this, "uninstallButton/selectOn"};
  Bound<DecoSetList> decoSetList{this, "decoSetList"};
  Bound<DecoItemList> decoItemList{this, "decoItemList"};
  Bound<Text> emptyText{this, "emptyText"};
  Bound<Button> showDefaultDecoButton{this, "showDefaultDecoButton"};
  Bound<SceneObject> showDefaultDecoCheckImage{this, "showDefaultDecoCheckImage"};
  Bound<Button> resetToDefaultSetButton{this, "resetToDefaultSetButton"};
  Bound<Button> decoPresetButton{this, "decoPresetButton"};

  std::string selectedSet;
  // The take-down tab also lists the other sets.
  bool showAllDeco = false;
  bool tutorialMode = false;
};

}  // namespace pt
