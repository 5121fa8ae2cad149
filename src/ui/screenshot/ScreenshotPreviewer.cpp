/*
 * Fades the photo in while its frame slides from the right and tilts, and fades it out to the
 * left. The uncropped photo is kept apart from the picture on show, which a crop may replace.
 */
#include "ui/screenshot/ScreenshotPreviewer.h"

#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/CaptureAndBlurUI.h"

namespace pt {
namespace {

constexpr float transitionTime = 0.5f;
constexpr float SlideDistance = 100;
constexpr float MostTilt = 5;
const Vec2 LargestPicture{780, 1140};

}  // namespace

REGISTER_COMPONENT(ScreenshotPreviewer);

void ScreenshotPreviewer::ShowPreviewCapture(const Picture& photo) {
  originalTexture = photo;
  ChangeTexture(photo);
  // A fade-out may still be running from the last hide; left alone, it would end by clearing the
  // new picture and switching the object off.
  preview->KillTweens();
  SetActive(true);
  blurUI->StartCaptureAndBlur();
  preview->SetAlpha(0);
  preview->FadeTo(1, transitionTime);
  frame->SetAnchoredPosition({SlideDistance, 0});
  frame->AnchoredMoveTo({0, 0}, transitionTime);
  frame.object().LocalRotateTo(FromEuler({0, 0, Random::Visual().Range(-MostTilt, MostTilt)}),
                               transitionTime);
}

void ScreenshotPreviewer::HidePreviewCapture() {
  frame->AnchoredMoveTo({-SlideDistance, 0}, transitionTime);
  preview->FadeTo(0, transitionTime).OnComplete({this, [this] {
                                                   capturedImage->SetSprite({});
                                                   SetActive(false);
                                                 }});
}

// The frame takes the shape of the picture, so that what is shared is what is seen.
void ScreenshotPreviewer::ChangeTexture(const Picture& picture) {
  const Vec2 size(picture.width, picture.height);
  // The smaller ratio fits both sides: 1080 by 1920 is scaled by 0.59375 to 641.25 by 1140.
  capturedImage->widget().SetSize(size * std::min(LargestPicture.x / size.x, LargestPicture.y / size.y));
  capturedImage->SetPicture(picture);
}

}  // namespace pt
