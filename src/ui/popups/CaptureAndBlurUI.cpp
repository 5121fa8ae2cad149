/*
 * Takes a small snapshot, blurs it and fades it in on the blur image; without that image no
 * snapshot is taken.
 */
#include "ui/popups/CaptureAndBlurUI.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Widget.h"

namespace pt {

REGISTER_COMPONENT(CaptureAndBlurUI);

void CaptureAndBlurUI::StartCaptureAndBlur() {
  if (!blurImage) return;
  blurImage->SetPicture(GetCaptureImage().Blurred(radius, iterations));
  // The image starts fully transparent, or the new picture would show at once instead of fading
  // in.
  blurImage->SetColor(WithAlpha(White, 0));
  blurImage->FadeTo(1, duration);
}

Picture CaptureAndBlurUI::GetCaptureImage() const {
  switch (ScreenShotMode) {
    case CaptureMode::World: return ScreenCapture::World(resolutionScale);
    case CaptureMode::Screens: return ScreenCapture::Screens(resolutionScale, GetComponent<Widget>().get());
    default: return ScreenCapture::LastFrame(resolutionScale);
  }
}

}  // namespace pt
