#include "ui/popups/CaptureAndBlurUI.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ScreenCapture.h"

namespace pt {

REGISTER_COMPONENT(CaptureAndBlurUI);

void CaptureAndBlurUI::StartCaptureAndBlur() {
  if (!blurImage) return;
  blurImage->SetPicture(GetCaptureImage().Blurred(radius, iterations));
  blurImage->SetColor(WithAlpha(White, 0));
  blurImage->FadeTo(1, duration);
}

Picture CaptureAndBlurUI::GetCaptureImage() const {
  if (ScreenShotMode == CaptureMode::World) return ScreenCapture::World(resolutionScale);
  const Picture screen = ScreenCapture::Everything();
  const auto scaled = [this](int pixels) { return std::max(1, TruncateToInt(pixels * resolutionScale)); };
  return screen.Scaled(scaled(screen.width), scaled(screen.height));
}

}  // namespace pt
