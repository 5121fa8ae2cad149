/*
 * Puts one player before the user, asks whether to follow them, and reports the answer through
 * onConfirm or onCancel. The opener creates the popup and calls Show, which fills the row and the
 * texts; a picture that is not cached yet is requested there and then looked for by OnUpdate until
 * it turns up. Either button closes the popup, and the follow itself goes through
 * SNGFriendListPopup::FollowUser.
 */
#include "social_screens/friends/ConfirmFollowPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/ThumbnailManager.h"
#include "social_screens/friends/FriendIcon.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float PicturePollSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(ConfirmFollowPopup);

void PopupManager::OpenConfirmFollowPopup(const FriendInfo& fi) {
  Create<ConfirmFollowPopup>("social/ConfirmFollowPopup")->Show(fi);
}

void ConfirmFollowPopup::OnCreate() {
  DialogPopup::OnCreate();
  confirmButton->onClick.Set(this, &ConfirmFollowPopup::OnClickConfirmButton);
  cancelButton->onClick.Set(this, &ConfirmFollowPopup::OnClickCancelButton);
  onClose.Add(this, [this] {
    confirmButton->onClick.Clear();
    cancelButton->onClick.Clear();
  });
}

void ConfirmFollowPopup::Show(const FriendInfo& fi) {
  confirmButtonText->SetText(Locale::Get("ui.btn.ok"));
  friendInfo = fi;
  // The dialog's own button follows; the row only shows who it is.
  friendIcon->offerFollow = false;
  // SetFriendData redraws the row and reads offerFollow while doing so, which is why the flag is
  // cleared before this call.
  friendIcon->SetFriendData(fi, FriendIcon::ClickAction::Follow);
  friendIcon->SetButtonEnabled(false);
  // Another player's words: never markup.
  TextExtensions::SetText(*nickNameText, fi.Nickname());
  snsIdText->SetText(Locale::Get("ui.friendcode", fi.snsId));
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance()) {
    if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(fi.uid)) {
      friendIcon->SetTexture(cached->tex);
    } else {
      downloadThumbnailPending = true;
      // No callbacks are passed: OnUpdate picks the picture up from the cache once it is there.
      pictures->GetThumbnail(fi.uid, true, {}, {});
    }
  }
  DialogPopup::Show("", "");
}

void ConfirmFollowPopup::OnUpdate() {
  if (!downloadThumbnailPending) return;
  if (!cooldownChecker.CheckTime(PicturePollSeconds, Time::Delta())) return;
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  const ThumbnailData* cached = pictures ? pictures->GetLoadedThumbnail(friendInfo.uid) : nullptr;
  if (!cached) return;
  friendIcon->SetTexture(cached->tex);
  downloadThumbnailPending = false;
}

void ConfirmFollowPopup::OnClickConfirmButton() {
  // The popup closes without waiting for the server; FollowUser puts up its own alerts about how
  // the follow went.
  SNGFriendListPopup::FollowUser(friendInfo, {this, [] {}}, {});
  MainUI::PreventTouchUntil(10);
  onConfirm();
  Close();
}

void ConfirmFollowPopup::OnClickCancelButton() {
  MainUI::PreventTouchUntil(10);
  onCancel();
  Close();
}

}  // namespace pt
