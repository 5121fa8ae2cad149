/*
 * Shows earned gold as a label that flies to the gold counter. World positions are first turned
 * into screen points, then each flight copies the label template, moves the copy and destroys it
 * at the end. Flights to the counter bend through a random point of a path, while the direct move
 * runs straight between two given points. The caller's onEnd runs on arrival.
 */
#include "world/drops/DropRewardUI.h"

#include "foundation/numbers/Numbers.h"
#include "platform/base/Random.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "ui/hud/MainUI.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

constexpr float SoundInterval = 0.1f;
constexpr float PopSeconds = 0.35f;
constexpr float VanishSeconds = 0.2f;
constexpr float StraightSeconds = 0.9f;

// Gold earned out of sight starts from the nearest edge.
Vec2 OnScreen(Vec3 worldPosition) {
  const Vec2 screen(Screen::Width(), Screen::Height());
  const Vec3 point = Camera::Main()->WorldToScreenPoint(worldPosition);
  // A point behind the camera has no usable screen position, so it starts from the middle of the
  // edge at y = 0. Others are clamped: on a screen 1000 wide, x = 1300 becomes 1000.
  return point.z <= 0 ? Vec2(screen.x / 2, 0) : glm::clamp(Vec2(point), Vec2(0), screen);
}

// Where the label's object has to be for the label to lie on a point of the screen.
Vec3 PlaceOf(const Widget& label, Vec2 screenPosition) {
  // Moves the object by the label's distance on screen, turned into units, so the two needn't
  // share an origin. At 100 pixels per unit, a label at x = 100 bound for x = 300 shifts its
  // object by 2.
  return label.transform().position() +
         Vec3((screenPosition - label.ScreenPosition()) / Widget::PixelsPerUnit(), 0);
}

}  // namespace

REGISTER_COMPONENT(DropRewardUI);

void DropRewardUI::DisplayDropReward(Vec3 worldPosition, double amount, const Action<>& onEnd) {
  DisplayDropRewardFromScreenPosition(OnScreen(worldPosition), amount, onEnd);
}

void DropRewardUI::DisplayDropRewardAtFriendHome(Vec3 worldPosition, double amount, const Action<>& onEnd) {
  DisplayDropRewardFromScreenPositionAtFriendIsland(OnScreen(worldPosition), amount, onEnd);
}

void DropRewardUI::DisplayDropRewardFromScreenPosition(Vec2 screenPosition, double amount,
                                                       const Action<>& onEnd) {
  FlyToCounter(screenPosition, amount, *movePath, HomeCounter(), onEnd);
}

void DropRewardUI::DisplayDropRewardFromScreenPositionAtFriendIsland(Vec2 screenPosition, double amount,
                                                                     const Action<>& onEnd) {
  // No counter is passed, so the path's own third child marks the end.
  FlyToCounter(screenPosition, amount, *movePathAtFriendIsland, nullptr, onEnd);
}

void DropRewardUI::DisplayMoveGoldFromScreenPosition(Vec2 from, Vec2 to, double amount,
                                                     const Action<>& onEnd) {
  const Ref<Widget> label = MakeLabel(from, amount);
  label->transform()
      .MoveTo(PlaceOf(*label, to), StraightSeconds)
      .SetEase(Ease::InCubic)
      .OnComplete({this, [label, onEnd] {
                     label->object().Destroy();
                     onEnd();
                   }});
}

Ref<Widget> DropRewardUI::MakeLabel(Vec2 screenPosition, double amount) {
  SoundManager::PlayContinuousSfx2D(SfxClip::getGold, SoundInterval);
  const Ref<SceneObject> copy = goldRewardTemplate->Clone(goldRewardTemplate->parent());
  // The copy is switched on explicitly, so the template itself can stay inactive.
  copy->SetActive(true);
  copy->FindNearest("amountText")->RequireComponent<Text>()->SetText(Numbers::NumberFormat(amount));
  const Ref<Widget> label = copy->RequireComponent<Widget>();
  label->SetScreenPosition(screenPosition);
  return label;
}

void DropRewardUI::FlyToCounter(Vec2 from, double amount, const SceneObject& path, Ref<Widget> counter,
                                const Action<>& onEnd) {
  const Ref<Widget> label = MakeLabel(from, amount);
  // Children 0 and 1 are the bends, one of which is picked at random; child 2 stands in for the
  // counter when none was given.
  const Ref<Widget> bend = path.child(Random::Range(0, 2))->RequireComponent<Widget>();
  if (!counter) counter = path.child(2)->RequireComponent<Widget>();

  label->transform()
      .MoveAlong({PlaceOf(*label, bend->ScreenPosition()), PlaceOf(*label, counter->ScreenPosition())},
                 MoveDuration)
      .SetEase(Ease::InCubic)
      .OnComplete({this, [label, onEnd] {
                     // onEnd runs on arrival, 3 seconds after the start, while the label takes
                     // another 0.2 seconds to shrink away.
                     label->transform().ScaleTo(0, VanishSeconds);
                     label->object().Destroy(VanishSeconds);
                     onEnd();
                   }});
  label->transform().SetLocalScale(0.3f);
  label->transform().ScaleTo(1, PopSeconds).SetEase(Ease::OutBack);
}

Ref<Widget> DropRewardUI::HomeCounter() {
  // The icon is looked up once and kept, and searched for again as long as none is held.
  if (const Ref<MainUI> hud = MainUI::Find(); hud && !goldIcon) {
    if (const Ref<SceneObject> icon = hud->object().FindNearest("goldIcon"))
      goldIcon = icon->GetComponent<Widget>();
  }
  // A hidden counter is no target, so null sends FlyToCounter to the place marked on the path.
  return goldIcon && goldIcon->IsVisible() ? goldIcon : nullptr;
}

}  // namespace pt
