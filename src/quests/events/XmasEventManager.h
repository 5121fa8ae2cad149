#pragma once

// Christmas on the island: on 24 and 25 December, by the device's own date, a bell plays the Christmas tune
// and sends the idle cats to their Christmas seats.

#include "foundation/singletons/Singleton.h"
#include "platform/ui/Button.h"

namespace pt {

class XmasEventManager : public Singleton<XmasEventManager> {
 public:
  // The length of the last tune played, in seconds.
  float waitTime = 1;

  void Init();
  // Shows the bell on those two days, and hides it on every other.
  bool IsXmas();
  void StartEvent();

 protected:
  void OnStart() override { Init(); }
  void OnFocus(bool) override { IsXmas(); }
  void OnPause(bool) override { IsXmas(); }

 private:
  Routine ShowBellAfterTune();

  Bound<Button> bellBtn{this, "bellBtn"};
  Bound<SceneObject> bell{this, "bell"};
};

}  // namespace pt
