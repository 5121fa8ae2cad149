#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

struct PoseData;

// Opens the game's screens.
// TODO(ui/popups): the popups themselves.
class PopupManager : public Singleton<PopupManager> {
 public:
  void Alert(const std::string& title, const std::string& message, Action<> onClose = {}) {}
  void AlertError(const std::string& error, Action<> onClose = {}, const std::string& title = "error.title") {
  }
  void OpenMessagePopup(const std::string& message, float delay = 0) {}
  void HideWaitingPopup() {}
  // TODO(shop/rewards): the reward screen.
  void ShowRewards(const PoseData& pose) {}
  // TODO(online): the house ad and the cloud-save dialogs.
  Ref<Component> OpenHouseAdPopup() { return nullptr; }
  void OpenSaveBackupPopup(bool toSave = true) {}
  void OpenForceDownloadCloudDataPopup(const std::string& serverDataString) {}
  void OpenCloudPopup(const std::string& serverDataString, bool force = false) {}
  void OpenRequireDownloadCloudDataPopup(const std::string& serverDataString) {}
};

}  // namespace pt
