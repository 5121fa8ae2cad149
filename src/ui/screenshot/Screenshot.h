#pragma once

// Takes the photo, and shares or saves it.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

namespace pt {

class ScreenshotUI;

class Screenshot : public Component {
 public:
  static constexpr char AppName[] = "Pebblemere";
  static constexpr char Facebook[] = "com.facebook.katana";
  static constexpr char Twitter[] = "com.twitter.android";
  static constexpr char Instagram[] = "com.instagram.android";
  static constexpr int ProfileImageSize = 256;
  static constexpr int ProfileImageSizeSmall = 128;
  static constexpr float FlashTime = 0.3f;

  std::string shareSubject = "Plovertide";
  // Runs after every share or download, whether or not the player went through with it.
  Action<> onShare;
  // The last photo, or what is left of it after a crop.
  Picture capture;

  enum class ImageFilterMode { Nearest, Biliner, Average };

  // The centred square. It starts one pixel before the true centre.
  static Picture Crop(const Picture& source, int cropSize);
  // A square of `fixedSize`, no larger than either side of the source. It samples the source from its bottom
  // left, as the profile pictures always have been.
  static Picture ResizeTexture(const Picture& source, ImageFilterMode filterMode, int fixedSize);
  // A picture smaller than a profile picture is only cropped.
  Picture GetThumbnailTex(int size) const;

  Routine TakeScreenshot(Action<> onEnd);
  void RemoveCapture() { capture = {}; }

  void OnFaceBookButtonClick() { Share(Facebook, shareSubject); }
  void OnInstagramButtonClick() { Share(Instagram, shareSubject); }
  void OnTwitterButtonClick() { Share(Twitter, shareSubject); }
  void OnOtherShareButtonClick() { Share("", "Title"); }
  void OnDownloadButtonClick();
  // Makes the shot the player's profile picture: both sizes, as JPEG, the large one first.
  void OnUploadProfileButtonClick();

 private:
  static std::string NewScreenshotName();
  static std::string HashTag();

  std::filesystem::path FilePath() const;
  bool WriteCapture();
  void Share(const std::string& target, const std::string& subject);
  // The preview stays after a download, and goes back to the camera after a share.
  void ReportSaved(const std::optional<std::filesystem::path>& file, bool previewStays);

  Bound<ScreenshotUI> ui{this, ""};
  Bound<Image> flash{this, "flash"};
  std::string screenshotName;
};

}  // namespace pt
