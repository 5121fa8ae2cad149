/*
 * Opens and runs the nickname and message editors, which share one path: confirming raises the
 * wait window, hands the text to AuthenticationManager and waits for a callback. Success, failure
 * and a request that did not start each take the wait window down again. On success the open
 * profile is redrawn, the followers' copies are updated and the editor closes. The nickname editor
 * also takes its price before the request and returns it when the change does not go through.
 */
#include "social_screens/profile/ProfileEditPopups.h"

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "social_screens/profile/SNGProfilePopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

void AlertOk(const std::string& message) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"), message);
}

void HideWait() {
  if (const Ref<NetworkManager> network = NetworkManager::Instance()) network->HideNetWaitPopup();
}

void ShowWait() {
  if (const Ref<NetworkManager> network = NetworkManager::Instance()) network->ShowNetWaitPopup();
}

// Both texts reach the friends' copies, and the open profile.
void Changed() {
  if (const Ref<SNGProfilePopup> profile = PopupManager::Instance()->CurrentSNGProfilePopup)
    profile->RefreshNicknameAndMessage();
}

}  // namespace

REGISTER_COMPONENT(ProfileNameEditPopup);
REGISTER_COMPONENT(ProfileMessageEditPopup);

Ref<ProfileNameEditPopup> PopupManager::OpenProfileNameEditPopup() {
  // While a friend's data is loaded there is nothing of one's own to edit, so callers get null
  // here.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<ProfileNameEditPopup>("social/ProfileNameEditPopup");
  popup->Show();
  Track(CurrentProfileNamePopup, popup);
  return popup;
}

Ref<ProfileMessageEditPopup> PopupManager::OpenProfileDescEditPopup() {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<ProfileMessageEditPopup>("social/ProfileMessageEditPopup");
  popup->Show();
  Track(CurrentProfileMessagePopup, popup);
  return popup;
}

void ProfileNameEditPopup::OnCreate() {
  FieldEditPopup::OnCreate();
  nameInputField->SetCharacterLimit(AuthenticationManager::MaxNickNameLength);
}

void ProfileNameEditPopup::OnShow() {
  nameInputField->SetText("");
  nameInputField->Select();
  firstSetNickname = true;
  needGem = false;
  // Whether the change costs anything is settled anew at each showing: with no nickname stored,
  // needGem stays false and no price is set.
  if (!AuthenticationManager::Instance()->snsNickname.empty()) {
    firstSetNickname = false;
    needGem = true;
    SetCurrencyType(CurrencyType::Gem);
    SetPrice(ChangePrice);
  }
}

void ProfileNameEditPopup::OnClickConfirmButton() {
  // This comes before the text is read or the wait window raised, so turning the player away here
  // leaves nothing to undo.
  if (needGem && !PlayData::HaveGem(ChangePrice)) {
    AlertOk(Locale::Get("ui.sng.notEnoughGem"));
    return;
  }
  // An input method holds back the last syllable until the field lets go of the keyboard.
  nameInputField->Deselect();
  const std::string nickname = Strings::Trim(nameInputField->text());
  // The trimmed text goes back into the field, so the player sees exactly what is sent.
  nameInputField->SetText(nickname);
  // The price is on the device before the name goes to the backend, so that no stop in between leaves the
  // new name had for nothing; a name that is refused gives it back.
  const bool paid = needGem;
  if (paid) {
    PlayData::AddGem(-ChangePrice, "nickname");
    // When the write fails the gems return at once, and the wait window has not been raised yet. A
    // player with 500 gems goes to 300 and back to 500.
    if (!PlayData::SaveToDiskAtOnce()) {
      PlayData::AddGem(ChangePrice, "nickname_back");
      return AlertOk(Locale::Get("ui.sng.failedToChangeNickname"));
    }
  }
  // It keeps its own copy of paid, because the failure callback runs after this method has
  // returned; for a free first name it does nothing.
  const auto giveBack = [paid] {
    if (paid) PlayData::AddGem(ChangePrice, "nickname_back");
  };
  ShowWait();
  const bool started = AuthenticationManager::Instance()->ChangeNickname(
      nickname, false,
      {this,
       [this] {
         HideWait();
         Changed();
         // The notice that the change takes time to show concerns a replaced name; a first name
         // replaces none.
         if (!firstSetNickname) AlertOk(Locale::Get("ui.sng.needTimeToApplyChangeNickname"));
         if (const Ref<SNGManager> social = SNGManager::Instance()) social->ChangeNicknameToFollower();
         MainUI::PreventTouchUntil();
         onConfirm();
         Close();
       }},
      {this, [giveBack] {
         HideWait();
         giveBack();
         // An outage gets the connection message, so that the player does not take the name itself
         // for the cause.
         if (AuthenticationManager::IsOutage())
           return PopupManager::Instance()->AlertError("required_connection");
         AlertOk(Locale::Get("ui.sng.failedToChangeNickname"));
       }});
  if (started) return;
  // No request is under way here, so the refund and the removal of the wait window are done on the
  // spot, and the message names the permitted lengths.
  giveBack();
  HideWait();
  AlertOk(Locale::Get("ui.sng.wrongNickname", AuthenticationManager::MinNickNameLength,
                      AuthenticationManager::MaxNickNameLength));
}

void ProfileMessageEditPopup::OnCreate() {
  FieldEditPopup::OnCreate();
  nameInputField->SetCharacterLimit(AuthenticationManager::MaxProfileDescLength);
}

void ProfileMessageEditPopup::OnShow() {
  nameInputField->SetText("");
  nameInputField->Select();
}

void ProfileMessageEditPopup::OnClickConfirmButton() {
  nameInputField->Deselect();
  ShowWait();
  // Unlike the nickname, the message is sent as typed, without trimming, and costs nothing.
  const bool started = AuthenticationManager::Instance()->ChangeMessage(
      nameInputField->text(),
      {this,
       [this] {
         HideWait();
         Changed();
         // The message travels to the followers by the same call as the nickname, whatever that
         // call's name suggests.
         if (const Ref<SNGManager> social = SNGManager::Instance()) social->ChangeNicknameToFollower();
         MainUI::PreventTouchUntil();
         onConfirm();
         Close();
       }},
      {this, [] {
         HideWait();
         AlertOk(Locale::Get("ui.sng.failedToChangeMessage"));
       }});
  if (started) return;
  HideWait();
  AlertOk(Locale::Get("ui.sng.failedToChangeMessage"));
}

}  // namespace pt
