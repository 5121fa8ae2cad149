#pragma once

// Lets the player drag two corners over the photo. The corners are remembered until the next shot.

#include "platform/ui/Picture.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class ScreenshotUI;

// In layout units from the middle of the picture, with y up.
struct CropBox {
  enum class Corner { LeftTop, RightBottom };

  Vec2 leftTop;
  Vec2 rightBottom;

  // Pushes the other corner along to keep half the smaller side between them, and stays inside the picture.
  void Drag(Corner corner, Vec2 to, Vec2 pictureSize);
  Picture Cut(const Picture& picture, Vec2 pictureSize) const;
};

class ScreenshotCropUI : public ConfirmPopup {
 public:
  static void ResetSavePos();

  void SetTexture(Ref<ScreenshotUI> panel, const Picture& texture);
  // Hands the cut picture back to the photo screen, and keeps the crop for the next photo.
  void OnClickConfirmButton() override;

 protected:
  void OnCreate() override;

 private:
  void Drag(CropBox::Corner corner, Vec2 screenPoint);
  void UpdateCrop();

  Bound<Image> baseTexture{this, "baseTexture"};
  Bound<Image> croptedTexture{this, "croptedTexture"};
  // Takes its size from the crop, but has to be moved along with it.
  Bound<Widget> cropFrame{this, "cropFrame", Need::Optional};
  Bound<Widget> ltDragIcon{this, "ltDragIcon"};
  Bound<Widget> rbDragIcon{this, "rbDragIcon"};
  Ref<ScreenshotUI> screenshotUI;
  Picture originalTex;
  Vec2 pictureSize{0};
  CropBox box;
};

}  // namespace pt
