/*
 * Asks the player to choose between the cloud's save and the device's, and carries out the answer.
 * A conflict found on loading arrives as an event and opens the popup with `force` false, so
 * `preventClose` holds until CloseWithAnswer clears it. Taking the cloud's save swaps it into the
 * running game at once, but the writing to disk, the upload and the restart wait for OnClosed,
 * which tells the two answers apart by `useServerSave`.
 */
#include "online/cloud_save/CloudPopup.h"

#include "core/loading/LogoManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/player/SaveEvents.h"
#include "online/auth/AuthenticationManager.h"
#include "online/cloud_save/SaveReplacement.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

void HideWhiteCover() {
  if (const auto logo = LogoManager::Find()) logo->HideWhiteSpace();
}

// A player who is still in the tutorial sees only the top bar.
void RestoreTutorialHud() {
  if (PlayData::IsTutorialCompleteAll()) return;
  if (const auto hud = MainUI::Find()) {
    hud->ShowUI(false, 0);
    hud->ShowTopUI(true, 1);
  }
  HideWhiteCover();
}

// A load that finds the cloud's island played longer than the device's asks the player to choose, over the
// logo's white cover.
[[maybe_unused]] const bool listening = [] {
  SaveEvents::cloudConflict().Add(Action<const std::string&>([](const std::string& cloudText) {
    PopupManager::Instance()->OpenCloudPopup(cloudText, false);
    HideWhiteCover();
  }));
  return true;
}();

}  // namespace

REGISTER_COMPONENT(CloudPopup);

Ref<CloudPopup> PopupManager::OpenCloudPopup(const std::string& serverDataString, bool force) {
  if (!SNGManager::IsMyData()) return nullptr;
  Log::Warning("serverDataString: " + serverDataString);
  const auto popup = Create<CloudPopup>("online/CloudPopup");
  // Set before Confirm, which calls GetCloudData to fill the comparison and so already parses
  // `serverDataString`.
  popup->serverDataString = serverDataString;
  popup->force = force;
  popup->preventClose = !force;
  popup->Confirm(
      Locale::Get("ui.settings.cloud.loadconfirm.title"),
      Locale::Get(force ? "ui.settings.cloud.loadconfirm.msg.force" : "ui.settings.cloud.loadconfirm.msg"),
      Locale::Get(force ? "ui.btn.useserver.force" : "ui.btn.useserver"),
      Locale::Get(force ? "ui.btn.uselocal.force" : "ui.btn.uselocal"));
  return popup;
}

void CloudPopup::OnCreate() {
  SaveComparisonPopup::OnCreate();
  closeButton->onClick.Set(this, &CloudPopup::OnClickCloseButton);
}

void CloudPopup::OnStart() {
  if (const auto hud = MainUI::Find()) {
    hud->ShowUI(false, 0, true, true);
    hud->ShowCanvasOverlayCanvasGroup(false);
  }
  if (const auto logo = LogoManager::Find()) logo->HideLogo();
}

void CloudPopup::OnShow() {
  // Confirm has settled `hasCloudData` before showing the popup. With a text that does not parse,
  // only the device's save can be chosen.
  confirmButton->SetInteractable(hasCloudData);
  onClose.Add(this, &CloudPopup::OnClosed);
}

void CloudPopup::OnClickConfirmButton() {
  MainUI::PreventTouchUntil();
  useServerSave = ReplaceOwnSave(GetCloudData());
  // Also false for a save that parses but cannot be migrated. The popup then stays open, and
  // `useServerSave` stays false, so closing it later neither uploads nor restarts.
  if (!useServerSave) {
    cloudSaveInfoUI->SetNoData();
    return confirmButton->SetInteractable(false);
  }
  onConfirm();
  DBManager::LogEvent(DBLogEventType::CloudLoad, ToText(NetworkManager::GetCurrentTime().Ticks()));
  CloseWithAnswer();
}

void CloudPopup::OnClickCloseButton() {
  MainUI::PreventTouchUntil();
  if (const auto hud = MainUI::Find()) hud->ShowCanvasOverlayCanvasGroup(true);
  if (force) return Close();

  // Runs if the warning is answered with yes: the popup closes, then the white cover goes. A no
  // leaves this popup open and runs RestoreTutorialHud instead.
  Action<> keepDeviceSave(this, &CloudPopup::CloseWithAnswer);
  keepDeviceSave.Add(HideWhiteCover);
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.warning"), Locale::Get("ui.btn.uselocal.confirm.msg"),
      Locale::Get("ui.btn.cloud.confirm.yes"), Locale::Get("ui.btn.cloud.confirm.no"), keepDeviceSave,
      RestoreTutorialHud);
}

std::shared_ptr<SaveData> CloudPopup::GetCloudData() const {
  return AuthenticationManager::ParseCloudSave(serverDataString);
}

void CloudPopup::CloseWithAnswer() {
  preventClose = false;
  Close();
}

void CloudPopup::OnClosed() {
  // The restrictions are lifted first, so that the writing to disk and the upload below run with
  // neither in force.
  PlayData::Flags& flags = PlayData::flags();
  flags.isServerSaveRestricted = flags.isLocalSaveRestricted = false;
  flags.isDataLoadedSuccesful = true;
  if (const auto hud = MainUI::Find()) {
    hud->ShowUI(true, 0, true, true);
    hud->ShowCanvasOverlayCanvasGroup(true);
  }
  PlayData::SaveToDisk();
  if (!useServerSave) return;
  // The upload goes before the restart, because RestartOnReplacedSave adds back the time in this
  // scene that loading the save had taken off.
  PlayData::SaveToServerAtOnce(SaveReason::saveConflictResolve);
  RestartOnReplacedSave();
}

}  // namespace pt
