#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

struct PoseData;

// Opens the game's screens.
// TODO(ui/popups): the popups themselves.
class PopupManager : public Singleton<PopupManager> {
 public:
  void Alert(const std::string& title, const std::string& message) {}
  // TODO(shop/rewards): the reward screen.
  void ShowRewards(const PoseData& pose) {}
  // TODO(online): the two cloud-save dialogs.
  void OpenCloudPopup(const std::string& serverDataString, bool force = false) {}
  void OpenRequireDownloadCloudDataPopup(const std::string& serverDataString) {}
};

}  // namespace pt
