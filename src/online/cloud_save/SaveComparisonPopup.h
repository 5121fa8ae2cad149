#pragma once

// The base of the two dialogs that show a save in the cloud above the one on the device, with an arrow for
// the way in which confirming would copy.

#include <memory>

#include "online/cloud_save/SaveDataInfoUI.h"
#include "ui/popups/DialogPopup.h"

namespace pt {

class SaveComparisonPopup : public DialogPopup {
 public:
  Action<> onConfirm;

  // Empty button texts keep the layout's.
  void Confirm(std::string_view title, std::string_view message, std::string_view confirmText = {},
               std::string_view cancelText = {});
  virtual void OnClickConfirmButton() = 0;

 protected:
  void OnCreate() override;
  virtual bool IsUpload() const = 0;
  // Null for none, or one that cannot be read.
  virtual std::shared_ptr<SaveData> GetCloudData() const = 0;

  Bound<Button> confirmButton{this, "confirmButton"};
  Bound<SaveDataInfoUI> cloudSaveInfoUI{this, "cloudSaveInfoUI"};
  bool hasCloudData = false;

 private:
  Bound<Text> confirmButtonText{this, "confirmButtonText"};
  Bound<SceneObject> arrowUp{this, "arrowUp"};
  Bound<SceneObject> arrowDown{this, "arrowDown"};
  Bound<SaveDataInfoUI> localSaveInfoUI{this, "localSaveInfoUI"};
};

}  // namespace pt
