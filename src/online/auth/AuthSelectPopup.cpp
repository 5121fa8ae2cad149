/*
 * Runs the account popup, passing the real work to AuthenticationManager and redrawing when the
 * popup is shown or onShouldRefresh fires. Both cloud buttons go through the account check and
 * then the network check. A save also waits for the player's confirmation, then installs its
 * completion handler and starts the upload. The functions that carry out and finish a save are
 * free functions, so they do not depend on the popup still being open.
 */
#include "online/auth/AuthSelectPopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/cloud_save/CloudPopup.h"
#include "online/database/DBManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float ToastSeconds = 1;
constexpr float ToastTopMargin = 1300;

void Toast(const std::string& message) {
  if (const auto popups = PopupManager::Find())
    popups->OpenMessagePopup(message, ToastSeconds, ToastTopMargin);
}

// The cloud can't be reached while the network, or the backend server, is away: say so at once rather than
// leave the tap unanswered.
bool RequireNetwork(std::string_view titleKey) {
  if (Device::IsNetworkReachable()) return true;
  PopupManager::Instance()->Alert(Locale::Get(titleKey), Locale::Get("ui.popup.auth.networkShouldReachable"));
  return false;
}

bool RequireLinkedAccount() {
  // A debug build passes without a linked account, so the cloud buttons can be tried there with
  // any sign-in.
  if (Runtime::IsDebugBuild() || AuthenticationManager::Instance()->IsLinked()) return true;
  PopupManager::Instance()->AlertError("notauthenticated");
  return false;
}

// Outlives the screen: it runs after the next cloud save that succeeds, whenever that is.
void OnSavedByHand() {
  // Makes the handler run once: onSaveServerComplete fires after each successful save, and a later
  // one would otherwise show this message again.
  AuthenticationManager::Instance()->onSaveServerComplete.Clear();
  Toast(Locale::Get("ui.cloud.save.success"));
  DBManager::LogEvent(DBLogEventType::CloudSave, ToText(NetworkManager::GetCurrentTime().Ticks()));
  MainUI::PreventTouchUntil();
}

void SaveByHand() {
  // Set before the save starts, so that the answer cannot arrive ahead of its handler. It is
  // assigned rather than added, so saving twice before an answer still gives one message.
  AuthenticationManager::Instance()->onSaveServerComplete = OnSavedByHand;
  PlayData::SaveToServer(SaveReason::forceSave);
}

}  // namespace

REGISTER_COMPONENT(AuthSelectPopup);

Ref<AuthSelectPopup> PopupManager::OpenAuthSelectPopup() {
  // Gives null and opens nothing when the data is not the player's own, so callers must test the
  // result.
  if (!SNGManager::IsMyData()) return nullptr;
  return OpenPopup("online/AuthSelectPopup").As<AuthSelectPopup>();
}

void AuthSelectPopup::OnCreate() {
  Popup::OnCreate();
  copyUserIdButton->onClick.Add(this, &AuthSelectPopup::OnClickCopy);
  linkToGooglePlayButton->onClick.Add(this, &AuthSelectPopup::OnClickLink);
  saveToCloudButton->onClick.Add(this, &AuthSelectPopup::OnClickSaveToCloud);
  loadFromCloudButton->onClick.Add(this, &AuthSelectPopup::OnClickLoadFromCloud);
  // Sign-in and linking answer later, possibly while the popup is open; this redraws it then, as
  // OnShow covers only the opening.
  AuthenticationManager::Instance()->onShouldRefresh.Add(this, &AuthSelectPopup::Refresh);
}

void AuthSelectPopup::Refresh() {
  const auto account = AuthenticationManager::Instance();
  userIdText->SetText(account->HaveUserId() ? account->UserId() : Locale::Get("ui.popup.auth.signedOut"));
  // Copying is disabled while there is no id, since OnClickCopy itself does not check for an empty
  // one.
  copyUserIdButton->SetInteractable(account->HaveUserId());
  isLinkedToGooglePlay.SetActive(account->IsLinkedToGooglePlay());
}

void AuthSelectPopup::OnClickCopy() {
  Device::SetClipboard(AuthenticationManager::Instance()->UserId());
  Toast(Locale::Get("ui.popup.auth.copied"));
}

void AuthSelectPopup::OnClickLink() {
  if (!RequireNetwork("ui.btn.ok")) return;
  // Only starts the attempt. A successful link shows up later, when onShouldRefresh calls Refresh.
  AuthenticationManager::Instance()->AuthenticateFirebaseAndLinkToGooglePlay();
  MainUI::PreventTouchUntil();
}

void AuthSelectPopup::OnClickSaveToCloud() {
  // The order decides the message: a player who is neither linked nor online hears only about the
  // account, because the second check is then skipped.
  if (!RequireLinkedAccount() || !RequireNetwork("ui.popup.error.title")) return;
  // Nothing is sent yet; SaveByHand is handed to the dialog as its callback.
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.warning"), Locale::Get("ui.btn.savetocloud.confirm.msg"),
      Locale::Get("ui.btn.cloud.confirm.yes"), Locale::Get("ui.btn.cloud.confirm.no"), SaveByHand);
}

void AuthSelectPopup::OnClickLoadFromCloud() {
  MainUI::PreventTouchUntil();
  if (!RequireLinkedAccount() || !RequireNetwork("ui.popup.error.title")) return;
  // The callback runs only when there is a text, so an empty cloud opens no popup. Nothing is
  // replaced here: the text just goes to the cloud popup.
  AuthenticationManager::Instance()->LoadDataString(
      {this, [](const std::string& text) { PopupManager::Instance()->OpenCloudPopup(text, true); }}, true);
}

}  // namespace pt
