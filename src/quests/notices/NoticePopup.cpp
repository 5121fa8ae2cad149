/*
 * Shows either notice in one popup with two windows, and holds the PopupManager methods that open
 * it. These create and track the popup, then ShowText or ShowImage fills it and shows it. A
 * picture not yet in memory is fetched while the popup is open, through DBManager and then
 * NoticeManager::DownloadImage. Which window is active is shared state: Close reads it to choose
 * the notice whose flag and closing time it updates, and NoticeManager's next check relies on
 * both.
 */
#include "quests/notices/NoticePopup.h"

#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "quests/notices/NoticeManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// The width of the screen that the operators' ratio is a share of.
constexpr float ReferenceWidth = 1080;

// Creates the popup and records it as CurrentNoticePopup; the caller's ShowText or ShowImage makes
// it visible.
Ref<NoticePopup> Open() {
  PopupManager& popups = *PopupManager::Instance();
  const auto popup = popups.Create<NoticePopup>("quests/NoticePopup");
  popups.Track(popups.CurrentNoticePopup, popup);
  return popup;
}

}  // namespace

REGISTER_COMPONENT(NoticePopup);

void PopupManager::ShowNoticeTextPopup() {
  // Opens nothing unless SNGManager::IsMyData() holds.
  if (SNGManager::IsMyData()) Open()->ShowText();
}

void PopupManager::ShowNoticeImagePopup(bool forceRefresh) {
  if (SNGManager::IsMyData()) Open()->ShowImage(forceRefresh);
}

void NoticePopup::OnCreate() {
  DialogPopup::OnCreate();
  // A placeholder until ShowText or ShowEmptyImage sets the real message.
  SetMessage(Locale::Get("ui.popup.notice.loading.msg"));
  ShowWindow(false);
  doNotShowTodayButton->onClick.Set(this, [this] { DoNotShowToday(PrefsKeys::DO_NOT_SHOW_DATE_TEXT); });
  imageCloseButton->onClick.Set(this, &NoticePopup::Close);
  doNotShowTodayImageButton->onClick.Set(this, [this] { DoNotShowToday(PrefsKeys::DO_NOT_SHOW_DATE_IMAGE); });
  imageButton->onClick.Set(this, &NoticePopup::OnImageNoticeClick);
}

void NoticePopup::ShowText() {
  ShowWindow(false);
  const auto& text = NoticeManager::Instance()->textData;
  // A missing record and an empty text both give the "empty" message, which a forced opening can
  // reach.
  SetMessage(text && !text->NoticeText().empty() ? text->NoticeText()
                                                 : Locale::Get("ui.popup.notice.empty.msg"));
  Show();
}

void NoticePopup::ShowImage(bool forceRefresh) {
  Log::Warning(Format("ShowImage forceRefresh: {0}", forceRefresh));
  const Ref<NoticeManager> notices = NoticeManager::Instance();
  if (!notices->imageData) {
    ShowEmptyImage();
    return Show();
  }
  ShowWindow(true);
  // Unforced, this branch is taken when the cached picture did not decode. The record is requested
  // again first, then the picture.
  if (forceRefresh || !notices->imageData->spriteData) {
    loadingImage.SetActive(true);
    DBManager::Instance()->GetNoticeImageInfo({this,
                                               [this](bool) {
                                                 // Looked up when the answer arrives rather than
                                                 // captured, so the download uses the record that the
                                                 // manager holds by then. A banner switched off
                                                 // meanwhile gives the empty message.
                                                 const auto& data = NoticeManager::Instance()->imageData;
                                                 if (!data || !data->IsShow()) return ShowEmptyImage();
                                                 NoticeManager::Instance()->DownloadImage(
                                                     this, {this, &NoticePopup::ShowDownloadedImage},
                                                     {this, &NoticePopup::ShowEmptyImage});
                                               }},
                                              {this, &NoticePopup::ShowEmptyImage});
  } else {
    loadingImage.SetActive(false);
    SetNoticeImage(*notices->imageData->spriteData, notices->imageData->ScreenWidthRatio);
  }
  // Runs without waiting for the request, so the popup is already visible while the picture loads.
  Show();
}

void NoticePopup::ShowDownloadedImage() {
  const auto& data = NoticeManager::Instance()->imageData;
  loadingImage.SetActive(false);
  if (data && data->spriteData) SetNoticeImage(*data->spriteData, data->ScreenWidthRatio);
}

// Sizes the banner by width and keeps the picture's proportions. With the default ratio 0.8 the
// width is 1080 * 0.8 = 864; a 600 by 900 picture has aspect 1.5 and becomes 864 by 1296.
void NoticePopup::SetNoticeImage(const Picture& picture, float screenWidthRatio) {
  Log::Warning("SetNoticeImage");
  if (picture.IsEmpty()) return Log::Error("no spriteData!");
  const float width = ReferenceWidth * screenWidthRatio;
  // The fallback of 2 avoids a division by zero when the width is 0.
  const float aspect = picture.width > 0 ? static_cast<float>(picture.height) / picture.width : 2;
  bannerImage->SetPicture(picture);
  bannerImage->widget().SetSize({width, width * aspect});
}

void NoticePopup::ShowEmptyImage() {
  ShowWindow(false);
  SetMessage(Locale::Get("ui.popup.notice.empty.msg"));
}

// A web link leaves the popup open, while the shop replaces it. Any other action does nothing
// beyond the touch guard at the end.
void NoticePopup::OnImageNoticeClick() {
  if (const auto& data = NoticeManager::Instance()->imageData) {
    if (data->OnClickAction == "OnLaunchWeb") {
      Device::OpenLink(data->HyperLinkURL());
    } else if (data->OnClickAction == "OnGotoShop") {
      Close();
      // The shop's opener does nothing while it is open already.
      PopupManager::Instance()->OpenShopPopup();
    }
  }
  MainUI::PreventTouchUntil();
}

// Stores the closing time that starts the two-hour wait, and clears the isNew flag, which would
// otherwise bypass that wait at the next check.
void NoticePopup::Close() {
  const Ref<NoticeManager> notices = NoticeManager::Instance();
  const std::string now = Clock::Now().ToString();
  // Has to be read while the windows are still as the player saw them, so before the base class
  // closes the popup.
  if (imageWindowRect->activeSelf()) {
    notices->isNewImage = false;
    Preferences::SetString(PrefsKeys::LAST_NOTICE_CHECK_DATE_IMAGE, now);
  } else {
    notices->isNewText = false;
    Preferences::SetString(PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT, now);
    // CheckNoticeTextChanged compares the next record with this copy, so the same text does not
    // count as new again.
    if (notices->textData) Preferences::SetString(PrefsKeys::NOTICE_TEXT, notices->textData->NoticeText());
  }
  PlayData::flags().ReadyToShowSuggestion = true;
  DialogPopup::Close();
  MainUI::PreventTouchUntil();
}

// Exactly one of the two windows is active after this call.
void NoticePopup::ShowWindow(bool image) {
  textWindowRect.SetActive(!image);
  imageWindowRect.SetActive(image);
}

// Stores ticks, the format that CheckShowTime parses and reduces to a date. The key names the
// notice to silence; Close then stores the closing time as well.
void NoticePopup::DoNotShowToday(const char* key) {
  Preferences::SetString(key, std::to_string(Clock::Now().Ticks()));
  Close();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
