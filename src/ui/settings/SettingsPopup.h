#pragma once

// The settings screen. Every option is a field of the own save and takes effect at once.

#include <functional>
#include <string_view>

#include "platform/ui/Toggle.h"
#include "ui/popups/Popup.h"

namespace pt {

class SettingsPopup : public Popup {
 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void OnPress(std::string_view buttonName, const Action<>& action);
  // Shows the state before it listens, so that setting up changes no option.
  void InitSwitch(std::string_view name, bool isOn, std::function<void(bool)> change);
  // Clones the first toggle of the group until there are `count`.
  std::vector<Ref<Toggle>> InitChoices(std::string_view groupName, int count, int chosen,
                                       std::function<void(int)> choose);

  void InitAccountSetting();
  void RefreshAccountSetting();
  void OpenAuthConfirmPopup();
  void InitSoundSetting();
  void InitGraphicSetting();
  void InitNotificationSetting();
  void InitLanguageSetting();
  void InitNumberFormatSetting();
  void InitOtherEntries();
  void OpenOtherApps();
  void InitSNSsetting();
  void UpdateText();

  Bound<SceneObject> isAuthenticated{this, "isAuthenticated"};
  std::vector<Ref<Toggle>> graphicsToggles;
  std::vector<Ref<Toggle>> numberFormatToggles;
};

}  // namespace pt
