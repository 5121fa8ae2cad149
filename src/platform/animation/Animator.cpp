/*
 * Plays controller states as a stack of layers and turns them into bone poses on demand.
 * AnimatorClock calls Advance each frame, which moves time and fades on, marks the pose stale, and
 * then sends clip events. Play, CrossFade, SetTrigger and Rebind all reach Enter, the one place
 * that adds a layer and swaps behaviours. Callbacks may start another state at any point, so code
 * that runs them compares the changes counter before going on. ApplyPose later mixes the layers
 * from oldest to newest.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/Rig.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

// A further fade drops the oldest layer.
constexpr size_t MostLayers = 4;
constexpr float UsualFade = AnimatorController::Trigger::UsualFade;

// Where in its clip a state is, from 0 to 1.
float PhaseOf(const AnimatorController::State& state, double time) {
  // For a looping clip, time 2.25 gives 0.25; one that does not loop stops at 1. Reversed, 0.25
  // becomes 0.75.
  const auto phase =
      static_cast<float>(state.clip().loops ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
  return state.reversed ? 1 - phase : phase;
}

}  // namespace

// Advances every enabled animator, in the order they were enabled.
class AnimatorClock : public Object {
 public:
  AnimatorClock() { Runtime::On(Phase::Animation).Add(this, &AnimatorClock::Tick); }

  std::vector<Ref<Animator>> animators;

 private:
  void Tick() {
    // Clearing ticking along with the removal lets OnEnable add the animator again. One that was
    // switched off and on between two ticks still has it set, so it is never listed twice.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
      return !animator || !(animator->ticking = animator->isActiveAndEnabled());
    });
    // An event may enable more animators; those wait for the next frame.
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
      // Reached by index because OnEnable may append during an event and move the list's storage.
      // The reference is tested again, as an earlier animator's event may have destroyed this one.
      Animator* animator = animators[i].get();
      if (animator) Guard("an animator", [&] { animator->Advance(Time::Delta() * animator->speed); });
    }
  }
};

static ProcessState<AnimatorClock> animatorClock;

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnBuilt() {
  // Skips the load when the controller of that name is already in place, which would otherwise
  // start its states over.
  if (!controller_.empty() && (!loaded || loaded->name() != controller_)) SetController(controller_);
}

void Animator::OnEnable() {
  if (!std::exchange(ticking, true)) animatorClock->animators.emplace_back(this);
  Touch();
}

void Animator::CopyFrom(const Component& original) {
  const auto& other = static_cast<const Animator&>(original);
  if (!other.rig) return;
  // The copied bones are caught in mid-motion, so their rest pose has to come from the original.
  SetController(other.loaded);
  rig->TakeRestFrom(*other.rig);
}

void Animator::SetController(std::string_view name) {
  ControllerPtr controller = AnimatorController::Load(name);
  if (!controller) throw DamagedAsset("There is no animator controller " + std::string(name));
  SetController(std::move(controller));
}

void Animator::SetController(ControllerPtr controller) {
  if (rig) {
    // Returns the bones to rest while the old rig and controller still exist: the layer without a
    // state poses as rest, and the exit callbacks are handed a state of the old controller.
    Enter(nullptr, 0, 0);
    overlay = nullptr;
    MarkStale();
    Settle();
  }
  rig.reset();
  // Layers point at states of the old controller, so they go before it is let go.
  layers.clear();
  loaded = std::move(controller);
  controller_ = loaded ? loaded->name() : "";
  if (!loaded) return;
  rig = std::make_unique<Rig>(object(), static_cast<PoseDriver&>(*this), loaded->skeletons());
  Rebind();
}

void Animator::Rebind() {
  if (!loaded) return;
  // Cleared before entering, so blends in the default state start from 0.
  parameters.clear();
  overlay = nullptr;
  Enter(loaded->defaultState(), 0, 0);
}

bool Animator::Play(std::string_view state, float normalizedTime) { return Start(state, 0, normalizedTime); }
bool Animator::CrossFade(std::string_view state, float seconds) { return Start(state, seconds, 0); }

bool Animator::Start(std::string_view name, float fadeSeconds, float normalizedTime) {
  if (!loaded) return false;
  const State* state = loaded->FindState(name);
  // An unknown name plays the controller's fallback state if it has one; the result is false only
  // when there is neither.
  if (!state) state = loaded->fallbackState();
  if (state) Enter(state, fadeSeconds, normalizedTime);
  return state != nullptr;
}

void Animator::Enter(const State* state, float fadeSeconds, float normalizedTime) {
  // Read before the layers are cleared, because onStateExit still needs it.
  const State* left = layers.empty() ? nullptr : layers.back().state;
  // Starting without a fade hides everything older at once, so nothing is kept. The new layer then
  // has full weight. With a fade of 0.25 seconds over an existing layer, it starts at 0 and gains
  // 4 per second.
  if (fadeSeconds <= 0) layers.clear();
  if (layers.size() == MostLayers) layers.erase(layers.begin());
  layers.push_back(
      {state, normalizedTime, layers.empty() ? 1.0f : 0.0f, fadeSeconds > 0 ? 1 / fadeSeconds : 0});
  const uint32_t change = ++changes;
  Touch();

  // The list is emptied before any exit runs, so a state change made inside one does not end the
  // same behaviours twice.
  for (const auto& behaviour : std::exchange(behaviours, {})) behaviour->OnStateExit(*this);
  if (left) onStateExit(*left);
  // If a callback has entered another state, that call has already set up its own behaviours, and
  // adding these would mix the two.
  if (!state || changes != change) return;
  for (const Json& description : state->behaviours) behaviours.push_back(StateBehaviour::Make(description));
  // Walks a copy, because OnStateEnter may start another state, which replaces the list. The copy
  // also keeps these behaviours alive until the loop ends.
  for (const auto& behaviour : std::vector(behaviours)) behaviour->OnStateEnter(*this);
  onStateEnter(*state);
}

void Animator::SetTrigger(std::string_view name) {
  if (!loaded) return;
  const AnimatorController::Trigger* trigger = loaded->FindTrigger(name);
  if (!trigger) {
    if (HasState(name)) CrossFade(name, UsualFade);
    return;
  }
  // A trigger may start a state, an overlay or both; an overlay leaves the current state playing.
  if (!trigger->state.empty()) CrossFade(trigger->state, trigger->fade);
  if (trigger->overlay.empty()) return;
  overlay = loaded->FindClip(trigger->overlay);
  overlayTime = 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const auto found = parameters.find(parameter);
  (found != parameters.end() ? found->second : parameters[std::string(parameter)]) = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? 0 : found->second;
}

const std::string& Animator::stateName() const {
  static const std::string none;
  return layers.empty() || !layers.back().state ? none : layers.back().state->name;
}

float Animator::normalizedTime() const { return layers.empty() ? 0 : static_cast<float>(layers.back().time); }

// An empty name also stands for no layer or no state, so the pointer is only followed when there
// is one.
float Animator::stateLength() const { return stateName().empty() ? 0 : MixOf(*layers.back().state).length(); }

float Animator::ClipLength(std::string_view name) const {
  const AnimationClip* clip = FindClip(name);
  return clip ? clip->length : -1;
}

float Animator::reach() const {
  float farthest = 0;
  for (const Layer& layer : layers) {
    if (layer.state) farthest = std::max(farthest, layer.state->clip().reach);
  }
  return farthest;
}

// Needs motions sorted by their at value. The search leaves out the first and last, so there is a
// neighbour on both sides even for a value beyond the ends. With motions at 0, 1 and 2, a value of
// 1.5 picks those at 1 and 2, with weight 0.5.
Animator::Mix Animator::MixOf(const State& state) const {
  const auto& motions = state.motions;
  if (motions.size() == 1) return {&state.clip(), &state.clip(), 0};
  const float value = GetFloat(state.blendParameter);
  const auto above = std::ranges::upper_bound(motions.begin() + 1, motions.end() - 1, value, {},
                                              &AnimatorController::Motion::at);
  const auto below = std::prev(above);
  return {below->clip.get(), above->clip.get(), InverseLerp(below->at, above->at, value)};
}

void Animator::Advance(float seconds) {
  constexpr float ShortestClip = 0.001f;
  if (layers.empty()) return;
  // A copy, since event callbacks may change the layers while its times are still needed.
  const Layer before = layers.back();
  // A finished clip that does not loop needs no more work, unless it is fresh: a state started at
  // time 1 still gets one step to send its events.
  const bool settled = !before.state || (before.time >= 1 && !before.state->clip().loops && !before.fresh);
  if (settled && layers.size() == 1 && !overlay) return;

  for (Layer& layer : layers) {
    if (layer.state)
      layer.time += seconds * layer.state->speed / std::max(MixOf(*layer.state).length(), ShortestClip);
    // Capping at exactly 1 is what lets the loop below recognise a finished fade and drop the
    // layers it covers.
    layer.weight = std::min(layer.weight + seconds * layer.fadeRate, 1.0f);
    layer.fresh = false;
  }
  while (layers.size() > 1 && layers[1].weight == 1) layers.erase(layers.begin());
  // Counted in seconds, unlike a layer's time, and not scaled by the state's speed.
  overlayTime += seconds;
  if (overlay && overlayTime > overlay->length) overlay = nullptr;
  Touch();
  if (!before.state) return;

  const uint32_t change = changes;
  const double now = layers.back().time;
  SendEvents(*before.state, before.time, now, before.fresh);
  // Moves on only if no event has already changed the state. A looping state with a next one
  // leaves after its first full pass.
  if (changes == change && now >= 1 && !before.state->next.empty()) CrossFade(before.state->next, UsualFade);
}

void Animator::SendEvents(const State& state, double from, double to, bool includeStart) {
  const Mix mix = MixOf(state);
  // Only the heavier clip of a blend sends events, so two similar clips do not both fire.
  const AnimationClip& clip = mix.weight < 0.5f ? *mix.first : *mix.second;
  if (clip.events.empty() || clip.length <= 0) return;
  const uint32_t change = changes;
  const int lastPass = clip.loops ? static_cast<int>(to) : 0;
  // Walks each pass the step touched. On a loop, going from 0.9 to 1.3 with an event at phase 0.25
  // checks 0.25, which is too early, and 1.25, which is sent.
  for (int pass = clip.loops ? static_cast<int>(from) : 0; pass <= lastPass; ++pass) {
    for (const ClipEvent& event : clip.events) {
      const float phase = Clamp01(event.time / clip.length);
      const double at = pass + static_cast<double>(state.reversed ? 1 - phase : phase);
      // The start is left out because the previous step already sent it; a fresh state has had no
      // previous step.
      if (at > to || at < from || (at == from && !includeStart)) continue;
      if (const auto found = events.find(event.name); found != events.end()) found->second(event.argument);
      // The callback started another state, so the old clip's remaining events are dropped.
      if (changes != change) return;
    }
  }
}

void Animator::Touch() {
  // Without this test, a disabled animator would not hold its pose.
  if (!rig || !isActiveAndEnabled()) return;
  MarkStale();
  rig->Invalidate();
}

void Animator::ApplyPose() {
  if (!rig) return;
  auto sample = [this](const AnimationClip& clip, float phase) {
    // Starts at rest, so whatever the clip does not move stays there.
    Rig::Pose pose = rig->RestPose();
    rig->Sample(clip, phase * clip.length, pose);
    return pose;
  };
  auto poseOf = [&](const Layer& layer) {
    if (!layer.state) return rig->RestPose();
    const Mix mix = MixOf(*layer.state);
    const float phase = PhaseOf(*layer.state, layer.time);
    Rig::Pose pose = sample(*mix.first, phase);
    // Both clips are sampled at the same phase, which keeps them in step even when their lengths
    // differ.
    if (mix.weight > 0) Rig::Blend(pose, sample(*mix.second, phase), mix.weight);
    return pose;
  };

  // Relies on Enter, which always leaves at least one layer. Smoothstep in the loop below eases
  // each fade: weight 0.25 counts as about 0.16, and 0.5 stays 0.5.
  Rig::Pose pose = poseOf(layers.front());
  for (size_t i = 1; i < layers.size(); ++i)
    Rig::Blend(pose, poseOf(layers[i]), glm::smoothstep(0.0f, 1.0f, layers[i].weight));
  // Sampled onto the finished mix and not onto the rest pose, so the states still show where the
  // overlay has no motion.
  if (overlay) rig->Sample(*overlay, overlayTime, pose);
  rig->Apply(pose);
}

}  // namespace pt
