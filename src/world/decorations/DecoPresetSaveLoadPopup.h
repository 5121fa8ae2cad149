#pragma once

// Asks before a slot takes the island's layout, with a name for it, or before the island takes a slot's.

#include <memory>

#include "foundation/save/DecoPresetData.h"
#include "platform/ui/TextInput.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class DecoPresetSaveLoadPopup : public ConfirmPopup {
 public:
  static constexpr int MaxNameLength = 20;

  std::shared_ptr<DecoPresetData> data;
  bool isLoad = false;

  void SetData(std::shared_ptr<DecoPresetData> slot) { data = std::move(slot); }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnConfirm();
  void Save();
  void Load();

  Bound<Text> presetNameText{this, "presetNameText"};
  Bound<Text> costText{this, "costText"};
  Bound<SceneObject> saveGroup{this, "saveGroup"};
  Bound<SceneObject> loadGroup{this, "loadGroup"};
  Bound<TextInput> nameInputField{this, "nameInputField"};
  Bound<Text> placeholder{this, "nameInputField/placeholder"};
  Bound<Button> nameEditButton{this, "nameEditButton"};
  std::string oldName;
};

}  // namespace pt
