#pragma once

#include <map>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace pt {

class Rig;
class StateBehaviour;

// Plays a controller's states on the objects below it. Time, events and state changes run every frame; the
// pose is only worked out when something asks where a bone is. A disabled or hidden animator holds its pose.
class Animator : public Component, private PoseDriver {
 public:
  Animator();
  ~Animator() override;

  const ControllerPtr& controller() const { return loaded; }
  const std::string& controllerName() const { return controller_; }
  // Starts over in the new controller's default state. By name, it throws when there is no such controller.
  void SetController(ControllerPtr controller);
  void SetController(std::string_view name);

  // Both start the state afresh. An unknown state changes nothing and gives false.
  bool Play(std::string_view state, float normalizedTime = 0);
  bool CrossFade(std::string_view state, float seconds);
  // Does what the controller says for the trigger, or else fades to the state of that name.
  void SetTrigger(std::string_view trigger);
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  // Back to the default state, with no parameters set.
  void Rebind();

  // The state last started, even while it is still fading in. Empty at rest.
  const std::string& stateName() const;
  // How many times the state's clip has played, with the fraction.
  float normalizedTime() const;
  float stateLength() const;
  bool HasState(std::string_view state) const { return loaded && loaded->FindState(state); }
  const AnimationClip* FindClip(std::string_view clip) const {
    return loaded ? loaded->FindClip(clip) : nullptr;
  }
  // In seconds; -1 when there is no such clip.
  float ClipLength(std::string_view clip) const;

  // Runs, with the event's argument, whenever the current state's clip passes an event of that name.
  Action<const std::string&>& Event(const std::string& eventName) { return events[eventName]; }
  Action<const AnimatorController::State&> onStateEnter;
  Action<const AnimatorController::State&> onStateExit;

  float speed = 1;

  // For culling: how far the skins below reach at rest, and how much farther the playing clips take them.
  float bodyRadius = 0;
  float reach() const;

  RECORD_FIELDS(controller_, speed)

 protected:
  void OnBuilt() override;
  void OnEnable() override;
  void CopyFrom(const Component& original) override;

 private:
  friend class AnimatorClock;
  using State = AnimatorController::State;

  // A state that is playing; no state is the rest pose.
  struct Layer {
    const State* state = nullptr;
    double time = 0;
    float weight = 1;
    float fadeRate = 0;
    bool fresh = true;
  };

  // Two neighbouring clips of a state and how much of the second shows.
  struct Mix {
    const AnimationClip* first;
    const AnimationClip* second;
    float weight;

    float length() const { return glm::mix(first->length, second->length, weight); }
  };

  bool Start(std::string_view state, float fadeSeconds, float normalizedTime);
  void Enter(const State* state, float fadeSeconds, float normalizedTime);
  void Advance(float seconds);
  void SendEvents(const State& state, double from, double to, bool includeStart);
  Mix MixOf(const State& state) const;
  void Touch();
  void ApplyPose() override;

  std::string controller_;
  ControllerPtr loaded;
  std::unique_ptr<Rig> rig;
  // Oldest first; each fades in over those before it.
  std::vector<Layer> layers;
  const AnimationClip* overlay = nullptr;
  float overlayTime = 0;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  std::map<std::string, float, std::less<>> parameters;
  std::map<std::string, Action<const std::string&>> events;
  // Counts state changes, so that a step can tell when a callback has made one.
  uint32_t changes = 0;
  bool ticking = false;
};

}  // namespace pt
