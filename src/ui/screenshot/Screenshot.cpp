#include "ui/screenshot/Screenshot.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Sharing.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/ScreenCapture.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

constexpr float SavedToastSeconds = 1;
constexpr float SavedToastTopMargin = 1300;

int CentredStart(int length, int cropSize) { return cropSize + 2 < length ? (length - cropSize) / 2 - 1 : 0; }

}  // namespace

REGISTER_COMPONENT(Screenshot);

Picture Screenshot::Crop(const Picture& source, int cropSize) {
  const int fromBottom = CentredStart(source.height, cropSize);
  return source.Cropped(CentredStart(source.width, cropSize), source.height - cropSize - fromBottom, cropSize,
                        cropSize);
}

Picture Screenshot::GetThumbnailTex(int size) const {
  const Picture square = Crop(capture, std::min(capture.width, capture.height));
  return square.width >= ProfileImageSize ? square.Scaled(size, size) : square;
}

std::string Screenshot::NewScreenshotName() {
  return Format("{0}_{1:yyyyMMddhhmmss}.png", AppName, Clock::Now());
}
std::string Screenshot::HashTag() { return Locale::Get("etc.hashtag"); }
std::filesystem::path Screenshot::FilePath() const { return DataFolder::CachePath(screenshotName); }

bool Screenshot::WriteCapture() {
  screenshotName = NewScreenshotName();
  return Files::Write(FilePath(), capture.EncodePng());
}

Routine Screenshot::TakeScreenshot(Action<> onEnd) {
  ui->SetUIVisible(false);
  co_await EndOfFrame();
  capture = ScreenCapture::Everything();
  if (WriteCapture()) Log::Info("Screenshot saved at " + FilePath().string());

  flash.SetActive(true);
  flash->SetAlpha(0);
  Tween::Sequence(this).Append(flash->FadeTo(1, FlashTime / 2)).Append(flash->FadeTo(0, FlashTime));
  ui->SetUIVisible(true);
  co_await Seconds(FlashTime);
  flash.SetActive(false);
  onEnd();
}

void Screenshot::Share(const std::string& target, const std::string& subject) {
  ReportSaved(WriteCapture() ? Sharing::Share({FilePath(), subject, HashTag(), target}) : std::nullopt);
  ui->BackToCaptureState(false);
}

void Screenshot::OnDownloadButtonClick() {
  const bool allowed = Sharing::HasGalleryPermission() || Sharing::RequestGalleryPermission();
  ReportSaved(allowed ? Sharing::SaveToGallery(capture.EncodePng(), AppName, screenshotName) : std::nullopt);
}

// A quest or a lesson may be waiting for the share, so it counts even when the picture could not be written.
void Screenshot::ReportSaved(const std::optional<std::filesystem::path>& file) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (file) {
    const std::filesystem::path album = file->parent_path();
    const std::string place = (album.parent_path().filename() / album.filename()).string();
    popups->OpenMessagePopup(Locale::Get("ui.screenshot.downloadfinished") + "\n" + place, SavedToastSeconds,
                             SavedToastTopMargin);
  } else {
    popups->Alert(Locale::Get("ui.popup.error.title"), Locale::Get("ui.popup.share.permissionrequired"));
  }
  ui->screenshotShared = true;
  onShare();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
