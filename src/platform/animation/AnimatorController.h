#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace pt {

// The states that an Animator can be in. Shared by every animator that uses it; docs/rendering.md gives the
// file's form.
class AnimatorController {
 public:
  struct Motion {
    ClipPtr clip;
    float at = 0;  // The value of the blend parameter at which only this clip shows.
  };

  struct State {
    std::string name;
    // One clip, or several in rising order that `blendParameter` chooses between.
    std::vector<Motion> motions;
    std::string blendParameter;
    float speed = 1;
    bool reversed = false;
    // The state that follows when the clip ends.
    std::string next;
    // Each is a StateBehaviour's "type" with its fields.
    std::vector<Json> behaviours;

    const AnimationClip& clip() const { return *motions.front().clip; }
  };

  // A trigger changes the state, or plays a clip once over whatever is playing.
  struct Trigger {
    static constexpr float UsualFade = 0.15f;

    std::string state;
    std::string overlay;
    float fade = UsualFade;

    RECORD_FIELDS(state, overlay, fade)
  };

  // animators/<name>.json, or else a state for each clip of models/<name>.glb. Null when there is neither.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  // Starts reading the models that hold its clips, for a Load to come.
  static void ReadAhead(std::string_view name);

  // A state for each clip (the later of two with one name wins), and then whatever the description adds.
  AnimatorController(std::string name, std::span<const ClipPtr> clips, const Json& description = {});

  const std::string& name() const { return name_; }
  const std::map<std::string, ClipPtr, std::less<>>& clips() const { return clips_; }
  const std::vector<std::shared_ptr<const Skeleton>>& skeletons() const { return skeletons_; }

  // These give null for an unknown name.
  const AnimationClip* FindClip(std::string_view clipName) const;
  const State* FindState(std::string_view stateName) const;
  const Trigger* FindTrigger(std::string_view triggerName) const;
  // Null when the animator starts at rest.
  const State* defaultState() const { return FindState(defaultName); }
  // What is played in place of an unknown state, if anything.
  const State* fallbackState() const { return FindState(fallbackName); }

 private:
  void ReadState(const std::string& stateName, const Json& json);

  std::string name_;
  std::string defaultName;
  std::string fallbackName;
  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::vector<std::shared_ptr<const Skeleton>> skeletons_;
  std::map<std::string, State, std::less<>> states;
  std::map<std::string, Trigger, std::less<>> triggers;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace pt
