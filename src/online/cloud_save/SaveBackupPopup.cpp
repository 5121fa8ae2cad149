/*
 * Shows the device's save beside the game service's saved game and copies one over the other on
 * confirming. `save` gives the direction, and with it the texts, the arrow and the branch taken.
 * An upload that would replace existing bytes asks once more before it starts.
 */
#include "online/cloud_save/SaveBackupPopup.h"

#include "foundation/player/PlayData.h"
#include "online/game_services/GameServiceManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(SaveBackupPopup);

Ref<SaveBackupPopup> PopupManager::OpenSaveBackupPopup(bool toSave) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<SaveBackupPopup>("online/SaveBackupPopup");
  // Set before Confirm, which reads it through IsUpload to pick the arrow.
  popup->save = toSave;
  const std::string key = toSave ? "ui.settings.cloud.saveconfirm" : "ui.settings.cloud.loadconfirm";
  popup->Confirm(Locale::Get(key + ".title"), Locale::Get(key + ".msg"));
  return popup;
}

void SaveBackupPopup::OnClickConfirmButton() {
  const Ref<GameServiceManager> services = GameServiceManager::Instance();
  if (!save) {
    services->LoadFromCloud();
  } else if (!PlayData::DeviceSaveSummary()) {
    // Returns before `onConfirm` and Close, so the popup stays open.
    return Log::Warning("No local data!");
  } else if (services->GetBytes().empty()) {
    services->SaveToCloud();
  } else {
    // This only opens the question. The popup behind it still closes below, and SaveToCloud runs
    // later, if the player agrees.
    PopupManager::Instance()->Confirm(Locale::Get("ui.popup.cloud.overwrite.title"),
                                      Locale::Get("ui.popup.cloud.overwrite.msg"),
                                      Locale::Get("ui.btn.overwrite.yes"), Locale::Get("ui.btn.overwrite.no"),
                                      {services.get(), &GameServiceManager::SaveToCloud});
  }
  onConfirm();
  Close();
}

std::shared_ptr<SaveData> SaveBackupPopup::GetCloudData() const {
  std::shared_ptr<SaveData> saved;
  // A failed read leaves `saved` null, which the comparison shows as no save.
  Guard("reading the saved game", [&] { saved = PlayData::GetCloudData(); });
  return saved;
}

}  // namespace pt
