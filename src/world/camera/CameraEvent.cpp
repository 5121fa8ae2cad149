#include "world/camera/CameraEvent.h"

#include <algorithm>

#include "cats/Cat.h"
#include "core/loading/LogoManager.h"
#include "foundation/player/PlayData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/camera/PostEffects.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "world/camera/SightLine.h"
#include "world/environment/Markers.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

using Mode = CameraController::CameraMode;

const Color Black{0, 0, 0, 1};
const Color Clear{0, 0, 0, 0};
const Vec3 miniGameCamPosition{1000, 0, 0};
const Vec3 miniGameCamRotation{0, 0, 1};

// The lens that the markers and the flights were composed for.
constexpr float WideLens = 60;
constexpr float LogoLens = 80;
// The height of the world that the picture takes in around an arriving visitor, and the longest lens for it.
constexpr float VisitorFrameHeight = 20;
constexpr float LongestLens = 26;
// Its feet are a little under the middle.
constexpr float VisitorScreenY = 0.56f;
// How far, in degrees, the view of a visitor may stand from the side its face is turned to, and how fast it
// comes round when it stands further.
constexpr float VisitorSlack = 60;
constexpr float VisitorTurnSpeed = 2;
// For the last seconds of an arrival the view stands nearer the side the face is turned to.
constexpr float WelcomeSeconds = 3;
constexpr float WelcomeSlack = 30;
// Out of a roof, the view comes no nearer the visitor than this, and aims a little above its feet.
constexpr float NearestVisitorView = 6;
constexpr float VisitorAimHeight = 0.5f;
constexpr float UpgradeScreenY = 0.3f;
constexpr float RunawayBack = 30;
constexpr float RunawayRise = 25;

// The share of the way left that an easing at that speed covers in this frame.
float EaseShareOf(float speed) { return 1 - std::exp(-speed * Time::Delta()); }

Ref<MainUI> Hud() { return MainUI::Instance(); }

void ShowHud(bool visible, float seconds) { Hud()->ShowUI(visible, seconds, true, false); }

void OfferSkip(const Action<>& onSkip) {
  Hud()->ShowCameraEventSkipButton(true);
  Hud()->SetCameraEventSkipButtonEvent(onSkip);
}

void WithdrawSkip() {
  Hud()->ShowCameraEventSkipButton(false);
  Hud()->SetCameraEventSkipButtonEvent(nullptr);
}

Ref<SceneObject> ObjectOf(const Ref<Facility>& facility) { return facility ? &facility->object() : nullptr; }

}  // namespace

REGISTER_COMPONENT(CameraEvent);

void CameraEvent::Init() {
  setting->overlayOn = false;
  startCamPosition = cam->normalCam->transform().position();
  startCamRotation = cam->normalCam->transform().rotation();
}

Routine CameraEvent::Fade(Color start, Color end, float duration) {
  const int fade = ++fadeCount;
  setting->overlayOn = true;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    if (fade == fadeCount) setting->overlayColor = Lerp(start, end, Eased(Ease::OutQuad, elapsed / duration));
    co_await NextFrame();
  }
  if (fade == fadeCount) setting->overlayOn = false;
}

Routine CameraEvent::FadeIn(float duration) { return Fade(Black, Clear, duration); }

Routine CameraEvent::FadeOut(float duration) { return Fade(Clear, Black, duration); }

void CameraEvent::TakePose(const VirtualCamera& other) {
  Watch(nullptr);
  eventCam()->transform().PlaceAt(other.transform());
  eventCam()->fieldOfView = other.fieldOfView;
}

void CameraEvent::TakePose(std::string_view marker) {
  Watch(nullptr);
  eventCam()->transform().PlaceAt(*FindMarker(marker));
  eventCam()->fieldOfView = WideLens;
}

// Keeps what the player is looking at on the screen while it fades out.
void CameraEvent::HoldCurrentView() {
  Watch(nullptr);
  eventCam()->transform().PlaceAt(transform());
  eventCam()->fieldOfView = cam->mainCamera->fieldOfView;
}

void CameraEvent::Watch(Ref<SceneObject> target) {
  eventCam()->follow = target;
  eventCam()->lookAt = target;
  eventCam()->screenY = VisitorScreenY;
}

// Zooms out as the boat comes in, so that its passenger is as easy to see at sea as on the pier, and comes
// round to the visitor's face once it turns from the view, as it steps ashore and walks off along the pier.
// The last seconds are the visitor's welcome, and show its face squarely. The view never stands inside a roof
// or an awning: it comes nearer the visitor instead.
Routine CameraEvent::TrackVisitor(Ref<SceneObject> cat, float seconds) {
  bool comingRound = false;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    if (cat) {
      Transform& view = eventCam()->transform();
      const float away = glm::distance(cat->position(), view.position());
      const float lens = 2 * glm::degrees(std::atan2(VisitorFrameHeight / 2, away));
      eventCam()->fieldOfView = std::clamp(lens, LongestLens, WideLens);
      const Vec3 offset = view.position() - cat->position();
      const Vec3 flat(offset.x, 0, offset.z);
      const std::optional<Vec3> faceSide = CameraController::FaceSideOf(*cat);
      if (faceSide && glm::length(flat) > 1e-3f) {
        const Vec3 toView = glm::normalize(flat);
        const float facing = glm::dot(toView, *faceSide);
        const float slack = seconds - elapsed < WelcomeSeconds ? WelcomeSlack : VisitorSlack;
        // A little of the side is fine; the back is not.
        if (facing < std::cos(glm::radians(slack))) comingRound = true;
        if (facing > std::cos(glm::radians(slack / 3))) comingRound = false;
        Vec3 goal = view.position();
        if (comingRound) {
          const float share = EaseShareOf(VisitorTurnSpeed);
          const Vec3 turned = glm::normalize(Lerp(toView, *faceSide, share) + Vec3(1e-4f, 0, 0));
          goal = cat->position() + turned * glm::length(flat) + WorldUp * offset.y;
        }
        const Vec3 aim = cat->position() + WorldUp * VisitorAimHeight;
        if (const std::optional<float> reach = SightLine::ReachOutside(goal, aim, *cat))
          goal = aim + glm::normalize(goal - aim) * std::max(*reach, NearestVisitorView);
        view.SetPosition(goal);
      }
    }
    co_await NextFrame();
  }
}

Routine CameraEvent::PlayFlight(std::string state, float seconds, float easeInSeconds) {
  const Ref<SceneObject> flights = object().parent()->FindChild("cameraFlights");
  const Ref<SceneObject> flier = flights->FindNearest("eventCam");
  flights->RequireComponent<Animator>()->Play(state);
  Watch(nullptr);

  Transform& view = eventCam()->transform();
  const VirtualCamera::Shot from{view.position(), view.rotation(), eventCam()->fieldOfView};
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    const float share = easeInSeconds > 0 ? glm::smoothstep(0.0f, easeInSeconds, elapsed) : 1;
    view.SetPosition(Lerp(from.position, flier->position(), share));
    view.SetRotation(Slerp(from.rotation, flier->rotation(), share));
    eventCam()->fieldOfView = Lerp(from.fieldOfView, WideLens, share);
    co_await NextFrame();
  }
}

void CameraEvent::SetEventCamBeforeLogoStart() {
  TakePose(*cam->normalCam);
  eventCam()->noiseAmplitude = 0;
  eventCam()->fieldOfView = LogoLens;
}

Routine CameraEvent::LogoStart() {
  ShowHud(false, 0);
  co_await NextFrame();
  if (const auto logo = LogoManager::Find()) logo->HideWhiteSpace();
  cam->IsTweening = true;
  co_await NextFrame();

  VirtualCamera* lens = eventCam().get();
  Tween::To(
      lens, [lens] { return lens->fieldOfView; }, [lens](float degrees) { lens->fieldOfView = degrees; },
      cam->normalCam->fieldOfView, 2.5f);
  co_await Seconds(2.6f);

  Watch(nullptr);
  eventCam()->noiseAmplitude = 1;
  cam->IsTweening = false;
  ShowHud(true, 1);
  cam->ExitEvent(Mode::normal);
}

Routine CameraEvent::InviteEventStart() {
  Log::Warning("InviteEvent");
  HoldCurrentView();
  co_await FadeOut(1.5f);
  cam->ShowCamera(Mode::eventCam);
  TakePose("catHouseCam");
  co_await FadeIn(1.5f);
}

Routine CameraEvent::InviteEventEnd() {
  cam->ExitEvent(Mode::normal);
  if (!PlayData::IsTutorialComplete(TutorialProgress::NameEdit)) {
    Log::Warning("!!!firstTimeInviteEvent!!!");
    if (const auto tutorial = TutorialManager::Find()) tutorial->firstTimeInviteEvent = true;
  }
  if (PlayData::IsTutorialCompleteAll()) onInviteEnd();
  co_await NextFrame();
}

Routine CameraEvent::FirstVisitEvent(Ref<SceneObject> targetCat) {
  HoldCurrentView();
  co_await Until(
      [] { return PlayData::flags().isDataLoadedSuccesful && !PlayData::flags().isLocalSaveRestricted; });
  Init();
  TakePose("catVisitCam");
  Watch(targetCat);
  cam->visitor = targetCat ? targetCat->GetComponentInParent<Cat>() : nullptr;
  cam->StartRoutine(FadeIn(1));
  co_await TrackVisitor(targetCat, 11);
  co_await PlayFlight("introCameraAni", 6, 1.5f);

  cam->onEventSequence = false;
  // The flight ends on the starting view, but through a wider lens.
  cam->SetDefaultBlend(BlendStyle::EaseInOut);
  cam->ExitEvent(Mode::normal);
}

Routine CameraEvent::VisitEvent(Ref<SceneObject> targetCat) {
  HoldCurrentView();
  co_await FadeOut(1);

  OfferSkip({this, [this] { SkipCameraEvent(ObjectOf(FacilityManager::Instance()->Marina()), false); }});
  TakePose("catVisitCam");
  Watch(targetCat);
  cam->visitor = targetCat ? targetCat->GetComponentInParent<Cat>() : nullptr;
  ShowHud(false, 1);
  cam->StartRoutine(FadeIn(1));
  co_await TrackVisitor(targetCat, 9);

  cam->visitor = nullptr;
  Watch(nullptr);
  ShowHud(true, 1);
  Hud()->ShowCanvasOverlay(true);
  cam->onEventSequence = false;
  cam->ExitEvent(Mode::normal);
  WithdrawSkip();
}

Routine CameraEvent::CatRunaway(Ref<SceneObject> target, float time) {
  cam->IsTweening = true;
  TakePose(*cam->focusCam);
  eventCam()->lookAt = target;
  eventCam()->screenY = cam->focusCam->screenY;
  Transform& view = eventCam()->transform();
  view.MoveTo(view.position() - view.forward() * RunawayBack + WorldUp * RunawayRise, time)
      .SetEase(Ease::InOutSine);
  co_await Seconds(time);
  cam->IsTweening = false;
  cam->ExitEvent(Mode::normal);
}

Routine CameraEvent::DecoCraftEvent(float waitTime, Action<> onEnd) {
  const float distance = cam->distance;
  cam->onEventSequence = true;
  HoldCurrentView();
  co_await NextFrame();

  OfferSkip({this, [this, onEnd] { SkipDecoCraft(onEnd); }});
  TakePose("atelierCam");
  ShowHud(false, 0.5f);
  co_await FadeIn(0.5f);
  co_await Seconds(waitTime);

  Hud()->ShowTopUI(true, 1);
  Hud()->ShowCanvasOverlay(true);
  cam->onEventSequence = false;
  cam->ExitEvent(Mode::focus);
  cam->SetDefaultBlend(BlendStyle::HardOut);
  cam->distance = distance;
  WithdrawSkip();
  onEnd();
}

void CameraEvent::SkipDecoCraft(const Action<>& onEnd) {
  const Ref<Facility> atelier = FacilityManager::Instance()->Atelier();
  if (atelier) {
    for (const Ref<SceneObject>& workbench : atelier->eventPoints) {
      if (const auto animator = workbench->GetComponent<Animator>()) animator->Play("Idle");
    }
    if (atelier->facilityParticle)
      atelier->facilityParticle->GetComponentInChildren<ParticleSystem>(Search::All)->Stop();
  }
  SkipCameraEvent(ObjectOf(atelier), true, onEnd);
}

Routine CameraEvent::FacilityMajorUpgrade(Ref<SceneObject> target, float time) {
  cam->IsTweening = true;
  TakePose(*cam->focusCam);
  eventCam()->lookAt = target;
  eventCam()->screenY = UpgradeScreenY;
  co_await Seconds(time);
  cam->IsTweening = false;
  // The panel may have closed meanwhile, and nothing would ever end the focus again.
  cam->ExitEvent(cam->cameraMode == Mode::normal ? Mode::normal : Mode::focus);
}

Routine CameraEvent::EnterIslandEvent(int islandNumber) {
  cam->StartRoutine(FadeIn(1.5f));
  co_await PlayFlight(Format("enterIsland{0:00}", islandNumber), 12.5f, 0);
  co_await FadeOut(1.5f);
  cam->ExitEvent(Mode::normal);
  co_await FadeIn(1);
}

void CameraEvent::StartProfileObjectUpgrade() {
  SkipCameraEvent(FindIslandMarker("profileObject", PlayData::Data().CurrentIslandIndex()), false);
}

void CameraEvent::EndProfileObjectUpgrade() {
  cam->onEventSequence = false;
  cam->ExitEvent(Mode::normal);
  WithdrawSkip();
}

void CameraEvent::MiniGameStart(const Action<>& startGame) {
  Log::Warning("MiniGameStart");
  cam->SetDefaultBlend(BlendStyle::Cut);
  TakePose(*cam->normalCam);
  ShowHud(false, 0);
  cam->ShowCamera(Mode::eventCam);
  startGame();
  eventCam()->transform().SetPosition(miniGameCamPosition);
  eventCam()->transform().SetEulerAngles(miniGameCamRotation);
}

void CameraEvent::MiniGameEnd(const Action<>& endGame) {
  Log::Warning("MiniGameEnd");
  cam->ExitEvent(Mode::normal);
  endGame();
  cam->normalCam->transform().SetPosition(startCamPosition);
  cam->normalCam->transform().SetRotation(startCamRotation);
  ShowHud(true, 0);
}

void CameraEvent::SkipCameraEvent(Ref<SceneObject> moveTo, bool showTopUIOnly, const Action<>& onEnd) {
  // The caller's action may be the skip button's own, which is cleared here.
  const Action<> afterwards = onEnd;
  WithdrawSkip();
  cam->StopAllRoutines();
  cam->IsTweening = false;
  if (const auto highlighter = Highlighter::Find()) highlighter->StopAll();

  Watch(nullptr);
  cam->visitor = nullptr;
  Hud()->ShowCanvasOverlay(true);
  showTopUIOnly ? Hud()->ShowTopUI(true, 1) : ShowHud(true, 1);
  cam->onEventSequence = false;
  cam->ExitEvent(Mode::normal);
  StartRoutine(FadeIn(1));
  if (moveTo) cam->MoveTo(moveTo);
  afterwards();
}

}  // namespace pt
