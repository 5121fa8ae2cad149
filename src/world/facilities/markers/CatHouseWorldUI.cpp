#include "world/facilities/markers/CatHouseWorldUI.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// The label's layout units to one unit of the world.
constexpr float LabelDensity = 60;
// From further round than this, the board is seen too much from its edge or its back to carry a number.
constexpr float LeastFacing = 0.45f;

}  // namespace

REGISTER_COMPONENT(CatHouseWorldUI);

void CatHouseWorldUI::UpdateCatNum(bool minusOne) {
  const int residents = static_cast<int>(PlayData::Data().ResidentCatDatas().size());
  catNum->SetText(Format("x{0}", minusOne ? residents - 1 : residents));
}

void CatHouseWorldUI::InviteSignEvent() {
  UpdateCatNum();
  hop.Complete();
  SceneObject& sign = *object().parent();
  const Vec3 scale = sign.localScale();
  hop = Tween::Sequence(this)
            .Append(sign.ScaleTo(scale * 1.3f, 0.15f).SetEase(Ease::InOutSine))
            .Append(sign.ScaleTo(scale * 0.8f, 0.15f).SetEase(Ease::InOutSine))
            .Append(sign.ScaleTo(scale, 0.1f).SetEase(Ease::InOutSine));
}

// The number is a flat label, so it is sized to look painted on the board.
void CatHouseWorldUI::OnLateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 place = transform().position();
  const Vec3 side = camera->transform().right() * transform().worldScale().x;
  const float pixels = camera->WorldToScreenPoint(place + side).x - camera->WorldToScreenPoint(place).x;
  const float facing =
      glm::dot(transform().forward(), glm::normalize(camera->transform().position() - place));
  label.SetActive(facing > LeastFacing);
  label->transform().SetLocalScale(pixels / Widget::PixelsPerUnit() / LabelDensity);
}

}  // namespace pt
