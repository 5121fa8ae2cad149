/*
 * Builds controllers out of a JSON description or straight from a model's clips, and remembers
 * each result by name. Load asks the map first; on a miss ReadController gathers the clips and
 * hands them to the constructor, which makes a state for each clip and then lays the described
 * states over them through ReadState. ReadAhead makes the same choice between description and
 * model, but only starts the model reads.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Record.h"
#include "platform/render/Model.h"

namespace pt {
namespace {

// A clip of this name is an overlay on the trigger of the same name, unless the description says otherwise.
constexpr const char* BlinkClip = "blink";

// Null results are stored as well, so a name with neither a description nor a model is looked for
// on disk once.
ProcessState<std::map<std::string, ControllerPtr, std::less<>>> controllerFiles;

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// The clips of a library keep it loaded, so that the controllers that share it share one copy of its clips.
std::vector<ClipPtr> LibraryClips(const std::shared_ptr<const Model>& model) {
  std::vector<ClipPtr> clips;
  // The pointer leads to the clip but shares ownership of the whole model.
  for (const ClipPtr& clip : model->clips) clips.emplace_back(model, clip.get());
  return clips;
}

ControllerPtr ReadController(const std::string& name) {
  const std::string file = "animators/" + name + ".json";
  if (!Assets::Exists(file)) {
    const auto model = Model::Load(name);
    return model ? std::make_shared<AnimatorController>(name, model->clips) : nullptr;
  }
  const Json description = Json::Load(Assets::Path(file));
  std::vector<ClipPtr> clips;
  // Order matters: the constructor lets a later clip replace an earlier one, so when two libraries
  // both hold "walk", the one listed last provides it.
  for (const auto& library : FromJson<std::vector<std::string>>(description["libraries"])) {
    const auto model = Model::Load(library);
    if (!model) throw DamagedAsset(file + " names a missing clip library: " + library);
    std::ranges::move(LibraryClips(model), std::back_inserter(clips));
  }
  return std::make_shared<AnimatorController>(name, clips, description);
}

}  // namespace

ControllerPtr AnimatorController::Load(std::string_view name) {
  auto& loaded = *controllerFiles;
  if (const auto* known = Lookup(loaded, name)) return *known;
  ControllerPtr controller = ReadController(std::string(name));
  // The entry is made only after reading has succeeded. If ReadController throws, nothing is
  // remembered and the next Load tries again.
  return loaded[std::string(name)] = std::move(controller);
}

void AnimatorController::ReadAhead(std::string_view name) {
  if (Lookup(*controllerFiles, name)) return;
  const std::string file = "animators/" + std::string(name) + ".json";
  if (!Assets::Exists(file)) return Model::ReadAhead(name);
  for (const auto& library : FromJson<std::vector<std::string>>(Json::Load(Assets::Path(file))["libraries"]))
    Model::ReadAhead(library);
}

AnimatorController::AnimatorController(std::string name, std::span<const ClipPtr> clips,
                                       const Json& description)
    : name_(std::move(name)) {
  for (const ClipPtr& clip : clips) {
    clips_[clip->name] = clip;
    // Skeletons are compared by pointer, so clips that share one add it a single time.
    if (std::ranges::count(skeletons_, clip->skeleton) == 0) skeletons_.push_back(clip->skeleton);
    // Assigning a whole State also clears what an earlier clip of the same name left behind, such
    // as its `next`.
    State& state = states[clip->name] = {clip->name, {{clip}}};
    ReadJson(clip->extras["next"], state.next);
    ReadJson(clip->extras["behaviours"], state.behaviours);
    // An idle clip takes the default whenever it comes; otherwise the first looping clip keeps it.
    // With walk (looping), idle, run (looping), the default goes from walk to idle and stays
    // there.
    if (clip->name == "idle" || clip->name == "Idle" || (defaultName.empty() && clip->loops))
      defaultName = clip->name;
  }
  ReadJson(description["default"], defaultName);
  ReadJson(description["fallback"], fallbackName);
  ReadJson(description["triggers"], triggers);
  // Must follow the reading of the triggers: try_emplace leaves a described trigger of this name
  // alone.
  if (FindClip(BlinkClip)) triggers.try_emplace(BlinkClip, Trigger{.overlay = BlinkClip});
  if (const Json* described = description.Find("states")) {
    for (const auto& [stateName, json] : described->members()) ReadState(stateName, json);
  }
}

// The state may already exist from a clip of the same name. Its motions are then rebuilt, while
// the other fields start from what the clip gave them.
void AnimatorController::ReadState(const std::string& stateName, const Json& json) {
  auto motionOf = [&](const Json& entry) {
    // An entry without "clip" means the clip named like the state, also inside a blend.
    const std::string clipName = entry.Find("clip") ? entry["clip"].AsString() : stateName;
    const ClipPtr* clip = Lookup(clips_, clipName);
    if (!clip) throw std::runtime_error("The animator " + name_ + " has no clip " + clipName);
    return Motion{*clip, FromJson<float>(entry["at"])};
  };

  State& state = states[stateName];
  state.name = stateName;
  state.motions.clear();
  if (const Json* blend = json.Find("blend")) {
    state.blendParameter = (*blend)["parameter"].AsString();
    for (const Json& entry : (*blend)["clips"].items()) state.motions.push_back(motionOf(entry));
    // Motions must stand in rising order of `at`: entries at 4, 0 and 2 become 0, 2 and 4. Equal
    // values keep the file's order.
    std::ranges::stable_sort(state.motions, {}, &Motion::at);
  }
  // Covers a state without a blend and a blend with an empty list. State::clip() takes the first
  // motion unchecked, so there has to be one.
  if (state.motions.empty()) state.motions.push_back(motionOf(json));
  ReadJson(json["speed"], state.speed);
  ReadJson(json["reversed"], state.reversed);
  ReadJson(json["next"], state.next);
  ReadJson(json["behaviours"], state.behaviours);
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  const ClipPtr* clip = Lookup(clips_, clipName);
  return clip ? clip->get() : nullptr;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view stateName) const {
  return Lookup(states, stateName);
}

const AnimatorController::Trigger* AnimatorController::FindTrigger(std::string_view triggerName) const {
  return Lookup(triggers, triggerName);
}

}  // namespace pt
