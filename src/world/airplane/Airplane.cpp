/*
 * Runs the tappable plane and pays out a bonus in equal shares, one for each coin. StartEvent
 * fills two counters: undroppedShares falls as DropCoins releases coins, and unpaidShares falls in
 * Pay as each coin's time runs out. Disabling the plane pays the undropped shares only, since
 * coins already out still pay for themselves; pausing, quitting and destruction settle everything
 * unpaid.
 */
#include "world/airplane/Airplane.h"

#include <algorithm>

#include "foundation/player/PlayData.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/airplane/AirplaneManager.h"
#include "world/airplane/GoldCoin.h"
#include "world/camera/CameraController.h"
#include "world/input/InputManager.h"

namespace pt {
namespace {

constexpr int TapPriority = 80;
constexpr float ScatterRadius = 10;
constexpr float ScatterSpeed = 10;

}  // namespace

REGISTER_COMPONENT(Airplane);

void Airplane::OnStart() { ListenForTaps("Focus", TapPriority, {this, &Airplane::OnClick}); }

void Airplane::OnClick() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const bool screenOpen = popups->IsFloatingEditPopupOpen() || popups->IsCatInfoPopupOpen() ||
                          popups->IsCatCostumePopupOpen() || popups->IsFacilityPopupOpen() ||
                          popups->IsAirplanePopupOpen();
  if (screenOpen || InputManager::IsInputOverUI() || CameraController::Instance()->onEventSequence) return;
  AirplaneManager::Instance()->SelectAirplane();
}

void Airplane::EnableCollider(bool enabled) { touchCollider->SetEnabled(enabled); }

void Airplane::StartLooping() { StartEngine(false); }

void Airplane::StartEvent(double goldAmount) {
  // Settles the previous bonus while share still holds its value; the lines below overwrite the
  // account.
  PayOutstanding();
  StartEngine(true);
  // A bonus of 1000 over 20 coins makes each worth 50.
  share = goldAmount / dropCount;
  undroppedShares = unpaidShares = dropCount;
  // Two drops running at once would both draw on undroppedShares.
  StopAllRoutines();
  StartRoutine(DropCoins());
}

void Airplane::StartEngine(bool eventFlight) {
  loopingSmogFX.SetActive(!eventFlight);
  eventSmogFX.SetActive(eventFlight);
  AudioSource& engine = *localAudioSource->audioSource;
  engine.clip = SoundManager::GetSfxClip(eventFlight ? SfxClip::airplane_event : SfxClip::airplane_loop);
  engine.maxDistance = eventFlight ? eventSoundDistance : loopSoundDistance;
  engine.loop = !eventFlight;
  localAudioSource->PlaySound(SoundManager::IsSfxOn());
}

Routine Airplane::DropCoins() {
  // With the defaults this is 1 second, give or take 0.05.
  co_await Seconds(start_delay + Random::Range(-dropInterval, dropInterval) / 2);
  *GoldCoin::onFloor = false;
  while (undroppedShares > 0) {
    // Taken off before the coin exists, so that OnDisable does not pay a share that the coin will
    // pay too.
    --undroppedShares;
    const Ref<SceneObject> coin =
        Templates::Instantiate("world/GoldCoin", nullptr, [this](SceneObject& made) {
          made.SetPosition(DropPosition->position() + Random::InsideUnitSphere() * ScatterRadius);
          made.SetRotation(LookRotation(Random::OnUnitSphere()));
        });
    coin->RequireComponent<GoldCoin>()->Init(
        share, goldCoinRemainTime, Random::InsideUnitSphere() * ScatterSpeed, {this, [this] { Pay(1); }});
    co_await Seconds(dropInterval);
  }
}

void Airplane::Pay(int shares) {
  // Coins that outlive PayOutstanding find no unpaid shares: min(1, 0) adds nothing, so no share
  // is paid twice.
  shares = std::min(shares, unpaidShares);
  unpaidShares -= shares;
  if (shares > 0 && PlayData::HasMyData()) PlayData::AddGold(share * shares, "air");
}

void Airplane::PayOutstanding() {
  if (unpaidShares == 0) return;
  Pay(unpaidShares);
  if (PlayData::HasMyData()) PlayData::SaveToDisk();
}

// The flight was cut short, and the drop with it.
void Airplane::OnDisable() { Pay(std::exchange(undroppedShares, 0)); }

// A game in the background may be ended without another word.
void Airplane::OnPause(bool paused) {
  if (paused) PayOutstanding();
}

}  // namespace pt
