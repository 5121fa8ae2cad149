/*
 * Takes a picture of the screen, keeps it in capture, and serves sharing, the gallery and the
 * profile thumbnails from that one copy. TakeScreenshot fills capture and the file name, which the
 * button handlers then use. Sharing and downloading both end in ReportSaved, which tells the
 * player the outcome and raises onShare. Thumbnails are cut to a centred square and resampled
 * here, pixel by pixel, before they are encoded and uploaded.
 */
#include "ui/screenshot/Screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Sharing.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/ScreenCapture.h"
#include "social/ThumbnailManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

constexpr float SavedToastSeconds = 1;
constexpr float SavedToastTopMargin = 1300;
// Between the toast and the mode's buttons under it, and the height it needs, in layout units.
constexpr float SavedToastGap = 24;
constexpr float SavedToastRoom = 240;

// Gives the offset at which a crop starts, one short of the exact middle: 1920 and 1080 give 840 /
// 2 - 1 = 419. The condition needs a surplus of at least 3, so the result is never negative; a
// smaller surplus starts at 0.
int CentredStart(int length, int cropSize) { return cropSize + 2 < length ? (length - cropSize) / 2 - 1 : 0; }

using Colour = std::array<float, 4>;

// Columns from the left and rows from the bottom.
class Pixels {
 public:
  explicit Pixels(const Picture& picture) : picture(picture) {}

  // Coordinates outside the picture are pulled to the nearest edge pixel. Enlarging needs this:
  // going from 4 to 8 columns, the last one samples at 3.5, whose right neighbour would be column
  // 4.
  Colour At(int x, int y) const {
    x = std::clamp(x, 0, picture.width - 1);
    y = std::clamp(y, 0, picture.height - 1);
    const std::uint8_t* pixel = &picture.rgba[Index(picture, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
  }
  static void Set(Picture& target, int x, int y, const Colour& colour) {
    std::uint8_t* pixel = &target.rgba[Index(target, x, y)];
    for (size_t channel = 0; channel < colour.size(); ++channel)
      pixel[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[channel], 0.0f, 1.0f) * 255));
  }

 private:
  static size_t Index(const Picture& picture, int x, int y) {
    // The bytes are stored top row first, so the row is flipped: in a picture 4 wide and 3 high, x
    // 1 and y 0 give (2 * 4 + 1) * 4 = 36. The cast comes first so that the product is worked out
    // in size_t.
    return (static_cast<size_t>(picture.height - 1 - y) * picture.width + x) * 4;
  }

  // Held by reference, so the picture must outlive this object.
  const Picture& picture;
};

Colour Lerp(const Colour& from, const Colour& to, float t) {
  Colour mixed;
  for (size_t channel = 0; channel < mixed.size(); ++channel)
    mixed[channel] = from[channel] + (to[channel] - from[channel]) * t;
  return mixed;
}

// Here x and y are in source pixels. Nearest picks one pixel, Biliner blends four, and any other
// mode averages the box that reaches out from the point.
Colour Sample(const Pixels& source, Screenshot::ImageFilterMode mode, float x, float y, Vec2 reach,
              glm::ivec2 size) {
  using enum Screenshot::ImageFilterMode;
  if (mode == Nearest)
    return source.At(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
  if (mode == Biliner) {
    const int left = static_cast<int>(std::floor(x)), right = static_cast<int>(std::ceil(x));
    const int bottom = static_cast<int>(std::floor(y)), top = static_cast<int>(std::ceil(y));
    // At x = 2.25 the fraction is 0.25, so column 2 weighs 0.75 and column 3 weighs 0.25. On a
    // whole number both columns are the same and the fraction is 0.
    const float fx = std::clamp(x - left, 0.0f, 1.0f), fy = std::clamp(y - bottom, 0.0f, 1.0f);
    return Lerp(Lerp(source.At(left, bottom), source.At(right, bottom), fx),
                Lerp(source.At(left, top), source.At(right, top), fx), fy);
  }
  // The upper bounds are exclusive. Halving 100 pixels to 50 gives a reach of 1, so x = 10 covers
  // columns 9 and 10. Boxes are cut off at the picture's edges, which is why the sum is divided by
  // the size of the clipped box.
  const int fromX = std::max(static_cast<int>(std::floor(x - reach.x)), 0);
  const int toX = std::min(static_cast<int>(std::ceil(x + reach.x)), size.x);
  const int fromY = std::max(static_cast<int>(std::floor(y - reach.y)), 0);
  const int toY = std::min(static_cast<int>(std::ceil(y + reach.y)), size.y);
  Colour sum{};
  for (int row = fromY; row < toY; ++row) {
    for (int column = fromX; column < toX; ++column) {
      const Colour colour = source.At(column, row);
      for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += colour[channel];
    }
  }
  const float count = static_cast<float>(std::max(1, (toX - fromX) * (toY - fromY)));
  for (float& channel : sum) channel /= count;
  return sum;
}

}  // namespace

REGISTER_COMPONENT(Screenshot);

Picture Screenshot::Crop(const Picture& source, int cropSize) {
  const int fromBottom = CentredStart(source.height, cropSize);
  // CentredStart's value is a distance from the bottom, and the subtraction turns it into one from
  // the top: for a height of 1920 and a crop of 1080 that is 1920 - 1080 - 419 = 421.
  return source.Cropped(CentredStart(source.width, cropSize), source.height - cropSize - fromBottom, cropSize,
                        cropSize);
}

Picture Screenshot::ResizeTexture(const Picture& source, ImageFilterMode filterMode, int fixedSize) {
  // This also keeps the divisions by fixedSize below away from zero.
  if (source.IsEmpty() || fixedSize <= 0) return {};
  const glm::ivec2 size(source.width, source.height);
  // Half the number of source pixels that fall on one target pixel, for each axis.
  const Vec2 reach = Vec2(size) / static_cast<float>(fixedSize) * 0.5f;
  const Pixels pixels(source);
  Picture result{fixedSize, fixedSize,
                 std::vector<std::uint8_t>(static_cast<size_t>(fixedSize) * fixedSize * 4)};
  for (int row = 0; row < fixedSize; ++row) {
    for (int column = 0; column < fixedSize; ++column) {
      const float x = static_cast<float>(column) / fixedSize * size.x;
      const float y = static_cast<float>(row) / fixedSize * size.y;
      Pixels::Set(result, column, row, Sample(pixels, filterMode, x, y, reach, size));
    }
  }
  return result;
}

Picture Screenshot::GetThumbnailTex(int size) const {
  const Picture square = Crop(capture, std::min(capture.width, capture.height));
  // A square narrower than ProfileImageSize comes back at its own size, so the result is not
  // always size pixels wide.
  return square.width >= ProfileImageSize ? ResizeTexture(square, ImageFilterMode::Biliner, size) : square;
}

void Screenshot::OnUploadProfileButtonClick() {
  MainUI::PreventTouchUntil(10);
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  const auto failed = [](const std::string& why) {
    Log::Warning("The profile picture was not uploaded: " + why);
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                    Locale::Get("ui.profile.uploadFailed"));
  };
  if (!pictures || capture.IsEmpty()) return failed("there is no picture");
  const Bytes big = GetThumbnailTex(ThumbnailManager::BigSize).EncodeJpeg(75);
  // Both sizes are encoded before the first upload starts, so they show the same picture even if
  // capture changes in the meantime.
  const Bytes small = GetThumbnailTex(ThumbnailManager::SmallSize).EncodeJpeg(75);
  const Action<const std::string&> onFailed{pictures.get(), failed};
  // The uploads run one after the other: the small picture is sent once the big one has succeeded,
  // and the uploaded flag is set and saved only after both. A failure of either ends in onFailed.
  pictures->UploadThumbnail(big, "",
                            {pictures.get(),
                             [pictures, small, onFailed] {
                               pictures->UploadThumbnail(small, ThumbnailManager::SmallSuffix,
                                                         {pictures.get(),
                                                          [] {
                                                            PlayData::MyData().SetThumbnailUploaded(true);
                                                            PlayData::SetSaveData();
                                                            PopupManager::Instance()->Alert(
                                                                Locale::Get("ui.popup.title.notice"),
                                                                Locale::Get("ui.profile.uploadSuccess"));
                                                          }},
                                                         onFailed);
                             }},
                            onFailed);
}

std::string Screenshot::NewScreenshotName() {
  return Format("{0}_{1:yyyyMMddhhmmss}.png", AppName, Clock::Now());
}
std::string Screenshot::HashTag() { return Locale::Get("etc.hashtag"); }
std::filesystem::path Screenshot::FilePath() const { return DataFolder::CachePath(screenshotName); }

bool Screenshot::WriteCapture() {
  // Each call makes a new name, and FilePath and the gallery download follow the latest one.
  screenshotName = NewScreenshotName();
  return Files::Write(FilePath(), capture.EncodePng());
}

Routine Screenshot::TakeScreenshot(Action<> onEnd) {
  ui->SetUIVisible(false);
  // The frame has to be drawn without the interface before it is captured, and the interface comes
  // back only after that.
  co_await EndOfFrame();
  capture = ScreenCapture::Everything();
  // A failed write does not stop the routine, because the later steps work from capture in memory.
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
  ReportSaved(
      WriteCapture() ? Sharing::Share({FilePath(), subject, HashTag(), target, AppName}) : std::nullopt,
      false);
  ui->BackToCaptureState(false);
}

void Screenshot::OnDownloadButtonClick() {
  // The player is asked only if the permission is not already held.
  const bool allowed = Sharing::HasGalleryPermission() || Sharing::RequestGalleryPermission();
  ReportSaved(allowed ? Sharing::SaveToGallery(capture.EncodePng(), AppName, screenshotName) : std::nullopt,
              true);
}

// A quest or a lesson may be waiting for the share, so it counts even when the picture could not be written.
void Screenshot::ReportSaved(const std::optional<std::filesystem::path>& file, bool previewStays) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (file) {
    const std::filesystem::path album = file->parent_path();
    // Shows just the last two folders: a file in /a/Pictures/Cats gives "Pictures/Cats".
    const std::string place = (album.parent_path().filename() / album.filename()).string();
    // Low on the screen, but over none of the mode's own buttons; higher where they leave too little room.
    const float bottom = ui->BottomButtonsReach(previewStays) + SavedToastGap;
    const float height = static_cast<float>(Screen::Height()) / Widget::PixelsPerUnit();
    // With a height of 1920 and a bottom of 424 the room left is 1920 - 424 - 240 = 1256, which
    // replaces 1300; at a height of 2400 it is 1736, so 1300 stands.
    const float top = std::min(SavedToastTopMargin, height - bottom - SavedToastRoom);
    popups->OpenMessagePopup(Locale::Get("ui.screenshot.downloadfinished") + "\n" + place, SavedToastSeconds,
                             top, bottom);
  } else {
    popups->Alert(Locale::Get("ui.popup.error.title"), Locale::Get("ui.popup.share.permissionrequired"));
  }
  ui->screenshotShared = true;
  onShare();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
