#pragma once

#include "platform/base/Record.h"
#include "ui/sound/SoundComponents.h"
#include "world/input/InputBehaviour.h"

namespace pt {

class Collider;

// The bonus airplane itself: its smoke, its engine and the coins that it drops. It keeps the account of a
// bonus, so that the whole of it is paid whatever becomes of the flight.
class Airplane : public InputBehaviour {
 public:
  int dropCount = 20;
  float loopSoundDistance = 120;
  float eventSoundDistance = 250;
  float start_delay = 1;
  float goldCoinRemainTime = 4.5f;
  float dropInterval = 0.1f;
  RECORD_FIELDS(dropCount, loopSoundDistance, eventSoundDistance, start_delay, goldCoinRemainTime,
                dropInterval)

  void EnableCollider(bool enabled);
  void StartLooping();
  void StartEvent(double goldAmount);
  // Pays at once for every coin that is still in the plane or on the ground.
  void PayOutstanding();

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override { PayOutstanding(); }
  void OnDestroy() override { PayOutstanding(); }

 private:
  void OnClick();
  void StartEngine(bool eventFlight);
  Routine DropCoins();
  void Pay(int shares);

  Bound<Collider> touchCollider{this, ""};
  Bound<LocalAudioSource> localAudioSource{this, ""};
  Bound<SceneObject> DropPosition{this, "DropPosition"};
  Bound<SceneObject> loopingSmogFX{this, "loopingSmogFX"};
  Bound<SceneObject> eventSmogFX{this, "eventSmogFX"};

  double share = 0;
  int undroppedShares = 0;
  int unpaidShares = 0;
};

}  // namespace pt
