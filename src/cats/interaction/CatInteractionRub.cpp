// The rub: the cat offers a part of itself, the player strokes it until the gauge is full, and the cat pays.

#include <array>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/interaction/RubSpot.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Random.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "social/SNGManager.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/GoldPayment.h"
#include "world/facilities/FacilityManager.h"
#include "world/input/InputX.h"

namespace pt {

struct RubPoint {
  const char* bone;
  CatAnimState readyStart;
  CatAnimState readyLoop;
  CatAnimState rubbing;
  CatAnimState readyEnd;
};

namespace {

using enum CatAnimState;

// The head, the chin and the belly.
constexpr std::array<RubPoint, 3> RubPoints{{
    {"HatSocket", sit_interaction_rub00_ready_start, sit_interaction_rub00_ready_loop,
     sit_interaction_rub00_onGoing_loop, sit_interaction_rub00_ready_end},
    {"MaskSocket", None, sit_interaction_rub01_ready_loop, sit_interaction_rub01_onGoing_loop, None},
    {"Bip001 Spine1", sit_interaction_rub02_ready_start, sit_interaction_rub02_ready_loop,
     sit_interaction_rub02_onGoing_loop, sit_interaction_rub02_ready_end},
}};

constexpr char RubHint[] = "ui.catInteraction.rubDesc";

void ShowAt(const Binding& item, Vec2 screenPosition) {
  item.SetActive(true);
  item.object().RequireComponent<Widget>()->SetScreenPosition(screenPosition);
}

}  // namespace

Routine CatInteraction::Interaction_Rub() {
  // The strokes must not swing the camera round.
  TurnCameraClose(true);
  ShowMessage(RubHint);
  if (const Ref<CatInfoPopup> screen = Screen()) {
    screen->touchHand.SetActive(false);
    screen->rubGaugeGO.SetActive(true);
    screen->rubGauge->SetFillAmount(0);
  }

  const RubPoint point = Random::Pick(RubPoints);
  rubSpot = RubSpot::Create(*cat, point.bone);
  if (point.readyStart != None) co_await Play(point.readyStart);
  animator->StartAni(point.readyLoop);
  co_await Stroke(point);
  if (rubSpot->rubGauge < 1) co_return OnCancelInteraction();

  const Vec3 place = rubSpot->transform().position();
  EndRub();
  MakeGift(place);
  AnalyticsManager::LogEvent("interaction_rub", true);
  isRubCoolTime = true;
  StartRoutine(timerRoutine, CheckTime(rubCoolTime));
  // Not later: the manager would find a cat that can't be rubbed, and have another ask at once.
  CatInteractionManager::Instance()->FinishRub(cat);

  if (point.readyEnd != None) co_await Play(point.readyEnd);
  cat->PlayHappyEffect();
  co_await Play(sit_event_happy);

  InteractionUIAndCamera(false);
  TurnCameraBack();
  interActionState = InteractionState::none;
  ReleaseCat();
}

// Ends when the gauge is full, or when the screen has made way for another.
Routine CatInteraction::Stroke(RubPoint point) {
  bool wasRubbing = false;
  while (rubSpot->rubGauge < 1) {
    const Ref<CatInfoPopup> screen = Screen();
    if (!screen) co_return;
    ShowAt(screen->rubArea, Camera::Main()->WorldToScreenPoint(rubSpot->transform().position()));

    const Touch finger = InputX::GetTouch(0);
    const bool isPressed = InputX::touchCount() == 1;
    const std::optional<Vec3> touched = isPressed ? rubSpot->Feel(finger.position) : std::nullopt;
    if (touched) {
      rubSpot->Rub(*touched, glm::length(finger.delta) / Widget::PixelsPerUnit());
      screen->rubGauge->SetFillAmount(rubSpot->rubGauge);
      ShowAt(screen->rubHand, finger.position);
      screen->ShowDescription(0);
    } else {
      screen->rubHand.SetActive(false);
      if (!isPressed) ShowMessage(RubHint);
    }

    if (std::exchange(wasRubbing, touched.has_value()) != touched.has_value()) {
      animator->StartAni(touched ? point.rubbing : point.readyLoop);
      ai->Talk(touched ? CatTalkSituation::interactionRub : CatTalkSituation::interactionRubStop);
    }
    co_await NextFrame();
  }
}

void CatInteraction::EndRub() {
  if (!rubSpot) return;
  std::exchange(rubSpot, nullptr)->object().Destroy();
  const Ref<CatInfoPopup> screen = Screen();
  if (!screen) return;
  screen->rubGaugeGO.SetActive(false);
  screen->rubArea.SetActive(false);
  screen->rubHand.SetActive(false);
}

namespace {

// Where the gold of a rub sets off from: a unit above the rub point, and higher still when that would lie
// over the cat's face on the screen, since the label lingers a moment where it starts.
Vec3 GiftStart(const Cat& cat, Vec3 rubPoint) {
  constexpr float FaceRadius = 0.35f;
  constexpr float LabelHalfHeight = 40;
  constexpr float Step = 0.2f;
  constexpr int MostSteps = 20;
  Vec3 start = rubPoint + WorldUp;
  const Ref<Camera> camera = Camera::Main();
  const Ref<SceneObject> head = cat.object().FindDescendant("Bip001 Head");
  if (!camera || !head) return start;
  const float scale = cat.isGiant ? GameData::Instance().giantModifier : 1;
  const Vec3 face = head->position();
  const Vec3 middle = camera->WorldToScreenPoint(face);
  const Vec3 edge = camera->WorldToScreenPoint(face + camera->transform().up() * (FaceRadius * scale));
  const float clearance = glm::distance(Vec2(middle), Vec2(edge)) + LabelHalfHeight * Widget::PixelsPerUnit();
  for (int step = 0; step < MostSteps; ++step) {
    const Vec3 seen = camera->WorldToScreenPoint(start);
    // Nor does it start off the top of the screen.
    const bool atTop = seen.y + clearance > static_cast<float>(Screen::Height());
    if (glm::distance(Vec2(seen), Vec2(middle)) >= clearance || atTop) break;
    start += WorldUp * (Step * scale);
  }
  return start;
}

}  // namespace

void CatInteraction::MakeGift(Vec3 rubPoint) {
  const Vec3 dropPosition = cat ? GiftStart(*cat, rubPoint) : rubPoint + WorldUp;
  if (!SNGManager::IsMyData()) {
    if (const Ref<CatInfoPopup> screen = Screen()) screen->FriendCatTouched(dropPosition);
    return;
  }
  double seconds = RewardBoxData::Find("interaction_rub")->goldSecond;
  if (DecoManager::IsMoreInteractionBonus()) seconds *= GameData::Instance().MoreInteractionBonusMod;
  GoldPayment::Promise(FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds), "inter_rub")
      ->FlyFrom(dropPosition);
  CatManager::Instance()->onCatInteraction();
}

}  // namespace pt
