/*
 * Shows the player's present picture beside a new one and, on confirmation, passes the upload on
 * to the screenshot screen. The new picture is handed over before the window is shown. The present
 * one comes from the cache of ThumbnailManager: OnCreate requests it if needed, and OnUpdate looks
 * for it until it is visible.
 */
#include "social_screens/profile/SNGChangeProfilePopup.h"

#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Picture.h"
#include "social/ThumbnailManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

constexpr float PicturePollSeconds = 0.3f;

std::string OwnUid() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  return auth ? auth->UserId() : "";
}

}  // namespace

REGISTER_COMPONENT(SNGChangeProfilePopup);

void PopupManager::OpenSNGChangeProfilePopup(Ref<ScreenshotUI> screenshot, const Picture& tex) {
  if (CurrentSNGChangeProfilePopup) return;
  const auto popup = Create<SNGChangeProfilePopup>("social/SNGChangeProfilePopup");
  popup->screenshot = screenshot;
  popup->SetChangeThumbnail(tex);
  popup->Show();
  Track(CurrentSNGChangeProfilePopup, popup);
}

void SNGChangeProfilePopup::OnCreate() {
  Popup::OnCreate();
  beforeThumbnail.SetActive(false);
  // The handler reads screenshot at the click, since the opener sets it after Create.
  okButton->onClick.Set(this, [this] {
    if (screenshot) screenshot->screenshot->OnUploadProfileButtonClick();
    Close();
  });
  cancelButton->onClick.Set(this, &SNGChangeProfilePopup::Close);
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) return;
  if (pictures->GetLoadedThumbnail(OwnUid()))
    ShowBefore();
  else
    pictures->GetThumbnail(OwnUid(), true, {}, {});
}

void SNGChangeProfilePopup::SetChangeThumbnail(const Picture& tex) {
  // An empty picture leaves the image as it was.
  if (tex.IsEmpty()) return;
  afterThumbnail->SetSprite(Sprite::FromPicture(tex));
  afterThumbnail.SetActive(true);
}

void SNGChangeProfilePopup::ShowBefore() {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  const ThumbnailData* cached = pictures ? pictures->GetLoadedThumbnail(OwnUid()) : nullptr;
  if (!cached || !cached->tex) return;
  beforeThumbnail->SetSprite(cached->tex);
  beforeThumbnail.SetActive(true);
}

void SNGChangeProfilePopup::OnUpdate() {
  // The visible image doubles as the flag that the search is over.
  if (beforeThumbnail->object().activeSelf()) return;
  // The countdown starts at zero, so the first look happens on the first update and later ones 0.3
  // seconds apart.
  pictureLook -= Time::Delta();
  if (pictureLook > 0) return;
  pictureLook = PicturePollSeconds;
  ShowBefore();
}

}  // namespace pt
