// The two dialogs by which a cloud save that support has restored reaches the player.

#include "foundation/player/PlayData.h"
#include "foundation/player/SaveEvents.h"
#include "online/auth/AuthenticationManager.h"
#include "online/cloud_save/SaveReplacement.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// Builds the handler that both dialogs run on confirming. It shares ownership of the parsed save,
// because it runs after the function that opened the dialog has returned.
Action<> Replacement(std::shared_ptr<SaveData> cloud, SaveReason reason) {
  return Unowned{[cloud = std::move(cloud), reason] {
    const bool replaced = ReplaceOwnSave(cloud);
    // Saving on the device resumes whatever the outcome, while uploads stay restricted if the
    // replacement failed.
    PlayData::flags().isLocalSaveRestricted = false;
    // A restored save that this version cannot load stays safe in the cloud.
    if (!replaced) return;
    PlayData::flags().isServerSaveRestricted = false;
    // The request that led to this dialog is cleared before the upload below; a reason other than
    // `forceDownload` clears the optional one.
    reason == SaveReason::forceDownload ? cloud->SetForceDownloadCloudData(false)
                                        : cloud->SetRequireDownloadCloudData(false);
    PlayData::SaveToServerAtOnce(reason);
    RestartOnReplacedSave();
  }};
}

[[maybe_unused]] const bool listening = [] {
  SaveEvents::downloadRequired().Add(Action<const std::string&>([](const std::string& cloudText) {
    PopupManager::Instance()->OpenRequireDownloadCloudDataPopup(cloudText);
  }));
  return true;
}();

}  // namespace

void PopupManager::OpenForceDownloadCloudDataPopup(const std::string& serverDataString) {
  // Null covers two cases, a download dialog that is already open and a text that does not parse.
  // Both return before a flag is touched.
  const auto cloud =
      IsDownloadCloudPopupOpen() ? nullptr : AuthenticationManager::ParseCloudSave(serverDataString);
  if (!cloud) return;
  PlayData::flags().isLocalSaveRestricted = PlayData::flags().isServerSaveRestricted = true;
  Track(CurrentDownloadCloudPopup,
        Alert(Locale::Get("ui.popup.title.notice"), Locale::Get("ui.popup.cloud.forceDownload"),
              Replacement(cloud, SaveReason::forceDownload)));
}

void PopupManager::OpenRequireDownloadCloudDataPopup(const std::string& serverDataString) {
  const auto cloud =
      IsDownloadCloudPopupOpen() ? nullptr : AuthenticationManager::ParseCloudSave(serverDataString);
  if (!cloud) return;
  // Unlike the forced download, this leaves saving on the device alone, since the player may
  // answer "later" and play on. That button gets no handler here, so the upload restriction stays
  // set.
  PlayData::flags().isServerSaveRestricted = true;
  Track(CurrentDownloadCloudPopup,
        Confirm(Locale::Get("ui.popup.title.notice"), Locale::Get("ui.popup.cloud.requireDownload"),
                Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.later"),
                Replacement(cloud, SaveReason::requireDownload)));
}

}  // namespace pt
