/*
 * Turns drags on two corner handles into a crop of the photo. Opening the popup fits the photo to
 * the layout and takes up the last confirmed box or a centred square. Each drag then moves the box
 * and redraws the cut, and confirming hands the cut to the photo screen. The box stays in layout
 * units and becomes pixels only when cutting.
 */
#include "ui/screenshot/ScreenshotCropUI.h"

#include "platform/base/ProcessState.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotUI.h"

namespace pt {
namespace {

const Vec2 LargestPicture{780, 1140};

// The last confirmed box, in units of the photo it was drawn on, which is why ScreenshotUI clears
// it after a new shot.
ProcessState<std::optional<CropBox>> savedPosition;

}  // namespace

REGISTER_COMPONENT(ScreenshotCropUI);

Ref<ScreenshotCropUI> PopupManager::OpenScreenshotCropPopup(Ref<ScreenshotUI> screenshotUI,
                                                            const Picture& originalTexture) {
  const auto popup = Create<ScreenshotCropUI>("ui/ScreenshotCropUI");
  popup->SetTexture(screenshotUI, originalTexture);
  popup->Show();
  return popup;
}

void CropBox::Drag(Corner corner, Vec2 to, Vec2 pictureSize) {
  const bool isLeftTop = corner == Corner::LeftTop;
  Vec2& dragged = isLeftTop ? leftTop : rightBottom;
  Vec2& other = isLeftTop ? rightBottom : leftTop;
  const Vec2 towardsOther = isLeftTop ? Vec2(1, -1) : Vec2(-1, 1);
  const float minSize = std::min(pictureSize.x, pictureSize.y) / 2;
  const Vec2 border = pictureSize / 2.0f;

  // Clamped first, so that a finger outside the picture cannot squeeze the box below its smallest size.
  dragged = glm::clamp(to, -border, border);
  // In a 780 by 1040 picture the corners keep 390 apart. Left top dragged to (300, 500) with right
  // bottom at (390, -520) pushes the latter to x 690; shifting both by -300 gives (0, 500) and
  // (390, -520).
  other = dragged + towardsOther * glm::max((other - dragged) * towardsOther, minSize);
  const Vec2 backInside = glm::clamp(other, -border, border) - other;
  other += backInside;
  dragged += backInside;
}

Picture CropBox::Cut(const Picture& picture, Vec2 pictureSize) const {
  const glm::ivec2 pixels(picture.width, picture.height);
  const Vec2 pixelsPerUnit = Vec2(pixels) / pictureSize;
  // Layout y points up from the middle, pixel rows count down from the top. A 1560 by 2080 photo
  // shown at 780 by 1040 has 2 pixels to a unit, so left top (-390, 390) becomes pixel (0, 260).
  const Vec2 fromLeftTop = (Vec2(leftTop.x, -leftTop.y) + pictureSize / 2.0f) * pixelsPerUnit;
  // Stopping at the last pixel leaves room for the size of at least one below.
  const glm::ivec2 start = glm::clamp(glm::ivec2(fromLeftTop), glm::ivec2(0), pixels - 1);
  const glm::ivec2 size =
      glm::clamp(glm::ivec2(glm::abs(rightBottom - leftTop) * pixelsPerUnit), glm::ivec2(1), pixels - start);
  return picture.Cropped(start.x, start.y, size.x, size.y);
}

void ScreenshotCropUI::OnCreate() {
  ConfirmPopup::OnCreate();
  for (const CropBox::Corner corner : {CropBox::Corner::LeftTop, CropBox::Corner::RightBottom}) {
    SceneObject& handle = (corner == CropBox::Corner::LeftTop ? ltDragIcon : rbDragIcon).object();
    PointerHandler::On(handle).onDrag.Add(
        this, [this, corner](const PointerEvent& event) { Drag(corner, event.position); });
  }
}

void ScreenshotCropUI::ResetSavePos() { savedPosition->reset(); }

void ScreenshotCropUI::SetTexture(Ref<ScreenshotUI> panel, const Picture& texture) {
  screenshotUI = panel;
  originalTex = texture;
  const Vec2 pixels(texture.width, texture.height);
  pictureSize = pixels * std::min(LargestPicture.x / pixels.x, LargestPicture.y / pixels.y);
  baseTexture->widget().SetSize(pictureSize);
  baseTexture->SetPicture(texture);

  const float reach = std::min(pictureSize.x, pictureSize.y) / 2;
  box = savedPosition->value_or(CropBox{{-reach, reach}, {reach, -reach}});
  UpdateCrop();
}

void ScreenshotCropUI::OnClickConfirmButton() {
  // The previewer's original stays whole, so a later crop can be wider than this one.
  screenshotUI->ChangeTexture(box.Cut(originalTex, pictureSize));
  *savedPosition = box;
  Close();
}

void ScreenshotCropUI::Drag(CropBox::Corner corner, Vec2 screenPoint) {
  box.Drag(corner, (screenPoint - baseTexture->widget().ScreenPosition()) / Widget::PixelsPerUnit(),
           pictureSize);
  UpdateCrop();
}

void ScreenshotCropUI::UpdateCrop() {
  ltDragIcon->SetAnchoredPosition(box.leftTop);
  rbDragIcon->SetAnchoredPosition(box.rightBottom);
  croptedTexture->widget().SetSize(glm::abs(box.rightBottom - box.leftTop));
  croptedTexture->widget().SetAnchoredPosition((box.leftTop + box.rightBottom) / 2.0f);
  if (cropFrame) cropFrame->SetAnchoredPosition((box.leftTop + box.rightBottom) / 2.0f);
  croptedTexture->SetPicture(box.Cut(originalTex, pictureSize));
}

}  // namespace pt
