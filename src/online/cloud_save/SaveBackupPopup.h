#pragma once

// Copies between the device's save and the game service's saved game.

#include "online/cloud_save/SaveComparisonPopup.h"

namespace pt {

class SaveBackupPopup : public SaveComparisonPopup {
 public:
  // From the device to the saved game, or else the other way.
  bool save = true;

  void OnClickConfirmButton() override;

 protected:
  bool IsUpload() const override { return save; }
  std::shared_ptr<SaveData> GetCloudData() const override;
};

}  // namespace pt
