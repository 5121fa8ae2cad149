#pragma once

// Halloween on the island, while the operators' period runs: a pair of bells switches a Halloween sky and
// tune on and off. Nothing of it is saved, so after a restart the look starts off.

#include <memory>
#include <string>

#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/Button.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

class HalloweenEventManager : public Component {
 public:
  static constexpr char Template[] = "quests/HalloweenEvent";
  static constexpr float FadeInOutTime = 0.5f;

  std::string halloweenSkyTemplate = "Sky/halloween";
  std::shared_ptr<PTEventInfo> eventData;
  bool eventOn = false;
  bool effectOn = false;

  RECORD_FIELDS(halloweenSkyTemplate)

  static Ref<HalloweenEventManager> Instance() { return instance; }
  // The period that the live-event configuration read. A running one makes the event's object if there is
  // none; an existing object takes it whether it runs or not.
  static void Receive(std::shared_ptr<PTEventInfo> info);

  void SetEventData(std::shared_ptr<PTEventInfo> info) { eventData = std::move(info); }
  void StartHalloween();
  void EndHalloween();
  void SetEffect(bool on);
  // The screenshot screen hides the bells while it frames a photo.
  void Show();
  void Hide();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowBells();

  Bound<Button> bellOnBtn{this, "bellOnBtn"};
  Bound<Button> bellOffBtn{this, "bellOffBtn"};
  Bound<SceneObject> baseObj{this, "baseObj"};
  Bound<Widget> canvasGroup{this, "canvasGroup"};
  CooldownChecker cooldownChecker;

  static inline Ref<HalloweenEventManager> instance;
};

}  // namespace pt
