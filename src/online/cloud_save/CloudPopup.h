#pragma once

// Lets the player choose between the cloud's save and the device's. After a conflict it can only be left by
// choosing; opened by the player (`force`), it closes like any other dialog.

#include <string>

#include "online/cloud_save/SaveComparisonPopup.h"

namespace pt {

class CloudPopup : public SaveComparisonPopup {
 public:
  std::string serverDataString;
  bool force = false;

  // Takes the cloud's save.
  void OnClickConfirmButton() override;
  // Keeps the device's.
  void OnClickCloseButton();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  bool IsUpload() const override { return false; }
  std::shared_ptr<SaveData> GetCloudData() const override;

 private:
  void CloseWithAnswer();
  void OnClosed();

  bool useServerSave = false;
};

}  // namespace pt
