/*
 * Takes the plane through a cycle of waiting, looping the island and, if the player takes the
 * bonus, a coin run. OnUpdate advances one shared timer, from which Fly works out the position on
 * the path in use; isMoving and isAirplaneClicked say which path that is, and both are false while
 * the plane waits. A finished flight grounds the plane and stamps lastFlightTime, from which
 * IsFlightDue measures the next wait.
 */
#include "world/airplane/AirplaneManager.h"

#include <algorithm>

#include "core/admin/Admin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/animation/Spline.h"
#include "platform/base/Clock.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/airplane/Airplane.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"
#include "world/environment/Markers.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// The plane leans into a bend by how far its heading turns over this stretch, before and behind it.
constexpr float BankReach = 6;
constexpr float BankPerDegree = 0.6f;
constexpr float SteepestBank = 30;

}  // namespace

REGISTER_COMPONENT(AirplaneManager);

void AirplaneManager::OnCreate() {
  Singleton::OnCreate();
  if (!isInstance()) return;
  islandPath = FindMarker("islandPath")->RequireComponent<Spline>();
  eventPath = FindMarker("eventPath")->RequireComponent<Spline>();
  lastFlightTime = Clock::UtcNow();
  airplane.SetActive(false);
}

void AirplaneManager::OnUpdate() {
  if (!SNGManager::IsMyData() || !PlayData::HasMyData() || !PlayData::IsTutorialCompleteAll()) return;
  // Losing the network removes the plane without stamping lastFlightTime or calling the finish
  // listeners, so the wait still counts from the earlier time.
  if (!NetworkManager::IsNetworkAvailable()) return Ground();

  timer += Time::Delta();
  if (!isMoving && !isAirplaneClicked && IsFlightDue()) StartLoop();
  if (isMoving) UpdateLoop();
  if (isAirplaneClicked) UpdateEvent();
}

bool AirplaneManager::IsFlightDue() const {
  const float afterFlight = gotBonus ? delayAfterAirplaneBonusMinute : delayAfterWithoutAirplaneBonusMinute;
  const float wait = flightCount == 0 ? preDelayAfterAppStartMinute : afterFlight;
  // Admin mode reads the minutes as seconds: a wait of 3 lasts 3 seconds instead of 180.
  return Clock::UtcNow() > lastFlightTime.AddSeconds(Admin::IsOn() ? wait : wait * 60);
}

void AirplaneManager::StartLoop() {
  AnalyticsManager::LogEvent("ariplane_show");
  isMoving = true;
  // gotBonus stays set through the wait after a coin run, which selects that wait's own delay; a
  // new loop clears it.
  isAirplaneClicked = gotBonus = false;
  timer = 0;
  ++flightCount;
  // With the timer at zero this puts the plane at the path's start before it is shown, not where
  // the last flight ended.
  Fly(*islandPath, loopSpeed);
  airplane.SetActive(true);
  airplane->EnableCollider(true);
  airplane->StartLooping();
}

void AirplaneManager::StartEvent() {
  isMoving = false;
  isAirplaneClicked = gotBonus = true;
  timer = 0;
  // The loop may have ended while an ad ran, leaving the plane switched off.
  airplane.SetActive(true);
  airplane->EnableCollider(false);
  airplane->StartEvent(Bonus());
}

// Worked out afresh on each call, so the amount that the popup shows and the amount dropped can
// differ if earnings change in between.
double AirplaneManager::Bonus() {
  const double gold =
      FacilityManager::GetElapseTimeGoldEarningWithoutBonus(RewardBoxData::Find("airplane")->goldSecond);
  return DecoManager::IsMoreAirplaneBonus() ? gold * GameData::Instance().MoreAirplaneBonusMod : gold;
}

void AirplaneManager::SelectAirplane() {
  const Ref<CameraController> camera = CameraController::Instance();
  camera->SetFocusTarget(&airplane.object());
  camera->SetFocusOffset(CameraController::ScreenOffsetY::airplane);
  MainUI::Instance()->ShowUI(false, 1, false, false);
  PopupManager::Instance()->OpenAirplanePopup();
}

bool AirplaneManager::Fly(const Spline& path, float speed) {
  const float flown = std::min(timer * speed, path.length());
  const auto headingAt = [&path](float at) {
    return ToEuler(path.RotationAt(std::clamp(at, 0.0f, path.length()))).y;
  };
  // Near the path's ends the clamp shortens the stretch. A heading that goes from 350 to 10
  // degrees is a bend of 20, which gives a bank of -12.
  const float bend = DeltaAngle(headingAt(flown - BankReach), headingAt(flown + BankReach));
  const float bank = std::clamp(-bend * BankPerDegree, -SteepestBank, SteepestBank);
  airplane.object().SetPosition(path.PositionAt(flown));
  airplane.object().SetRotation(path.RotationAt(flown) * AngleAxis(bank, WorldForward));
  return flown < path.length();
}

void AirplaneManager::UpdateLoop() {
  if (Fly(*islandPath, loopSpeed)) return;
  Ground();
  lastFlightTime = Clock::UtcNow();
  // Called last, so that a listener finds the plane grounded and the time stamped.
  onLoopFinished();
}

void AirplaneManager::UpdateEvent() {
  if (Fly(*eventPath, eventSpeed)) return;
  Ground();
  lastFlightTime = Clock::UtcNow();
  onEventFinished();
}

void AirplaneManager::Ground() {
  isMoving = isAirplaneClicked = false;
  airplane.SetActive(false);
}

}  // namespace pt
