// The cats' animations, and the sounds that the game and the clips ask for.

#include <cstring>

#include "contentcheck/Checks.h"
#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "ui/sound/SoundClips.h"

namespace pt::contentcheck {

namespace {

// These clips are listed by hand and tested in addition to the members of CatAnimState.
constexpr const char* StanceChanges[] = {"trans_lie-sit",   "trans_lie-stand", "trans_sit-lie",
                                         "trans_sit-stand", "trans_stand-lie", "trans_stand-sit"};

// The description at the head of a .glb file; null when the model has not been built.
Json ReadModel(const std::string& path) {
  // A .glb file opens with a 12-byte header. The first chunk follows with its length in 4 bytes
  // and its type in 4 more, so its JSON text starts at byte 20.
  constexpr size_t LengthAt = 12;
  constexpr size_t TextAt = 20;
  const std::string bytes = ReadFile(Assets::Path("models/" + path + ".glb"));
  // A file too short to hold both headers counts as no model, which also keeps the copy and substr
  // below within bounds.
  if (bytes.size() < TextAt) return {};
  uint32_t length = 0;
  std::memcpy(&length, bytes.data() + LengthAt, sizeof length);
  return Json::Parse(std::string_view(bytes).substr(TextAt, length));
}

// A sound in any one of the three formats is enough.
void NeedsSound(const Row& row, const std::string& name) {
  const auto exists = [&](const char* extension) { return Assets::Exists("sounds/" + name + extension); };
  row.NeedsAsset("sound", name, exists(".flac") || exists(".ogg") || exists(".wav"));
}

// Asks for one file per member of CatSoundType, named by the sound, a # and the voice.
void NeedsVoice(const Row& row, const std::string& name) {
  for (const std::string& voice : MemberNames<CatSoundType>())
    NeedsSound(row, "CatSound/" + name + "#" + voice);
}

void CheckVoiceEvents(const Row& row, const Json& clip) {
  const Json& events = clip["extras"]["events"];
  if (!events.isArray()) return;
  for (const Json& event : events.items()) {
    if (event["name"] != Json("PlayCatSound") && event["name"] != Json("MakeCatSound")) continue;
    const std::string& sound = event["argument"].AsString();
    if (sound != "cat_interaction_ready") {
      NeedsVoice(row, sound);
      continue;
    }
    // The game picks one of three takes of this call.
    for (const char* take : {"00", "01", "02"}) NeedsVoice(row, sound + take);
  }
}

// Every state that a controller can play: the clips of its libraries, and the states that it makes of them.
std::set<std::string> ReadStates(const Row& row, const std::string& name) {
  std::set<std::string> states;
  const std::string file = "animators/" + name + ".json";
  // Returning an empty set means that the caller goes on to report each clip it wanted as missing
  // too.
  if (!row.Require(Assets::Exists(file), "missing " + file)) return states;
  const Json controller = Json::Load(Assets::Path(file));
  for (const Json& library : controller["libraries"].items()) {
    row.NeedsTemplate(library.AsString());
    const Json model = ReadModel(library.AsString());
    // A model that has not been built adds no states, and the other libraries are still read.
    if (!model["animations"].isArray()) continue;
    for (const Json& clip : model["animations"].items()) {
      states.insert(clip["name"].AsString());
      CheckVoiceEvents(row, clip);
    }
  }
  if (!controller["states"].isObject()) return states;
  for (const auto& [state, settings] : controller["states"].members()) {
    // A state counts only if its clip is already in the set, so the libraries must be read first.
    // One that names an unknown clip is left out and shows up as missing if a caller asks for it.
    if (settings["clip"].isString() && states.contains(settings["clip"].AsString())) states.insert(state);
  }
  return states;
}

}  // namespace

void CheckClipsAndSounds(Report& report, GameData& game) {
  const Row row = report.At("catAnimatorController");
  const std::set<std::string> states = ReadStates(row, game.catAnimatorController);
  for (const std::string& state : MemberNames<CatAnimState>()) {
    // The shared controller need not have these states.
    if (state.ends_with("Dummy") || state.starts_with("sit_idle_SS")) continue;
    row.NeedsAsset("clip", state, states.contains(state));
  }
  for (const char* state : StanceChanges) row.NeedsAsset("clip", state, states.contains(state));
  // These idles are looked up in the controller named after the cat, not in the shared one.
  // Reading it also checks that controller's libraries and voice events.
  for (const auto& [cat, idle] : game.ssAlterAnimMap) {
    const Row special = report.At("ssAlterAnimMap", cat);
    special.NeedsAsset("clip", EnumName(idle), ReadStates(special, cat).contains(EnumName(idle)));
  }

  const Row sounds = report.At("sounds");
  for (const std::string& name : MemberNames<SfxClip>()) NeedsSound(sounds, "Sfx/" + name);
  for (const std::string& name : MemberNames<BGMClip>()) NeedsSound(sounds, "BGM/" + name);
  // This sound needs its normal voice only, unlike the one below.
  NeedsSound(sounds, "CatSound/cat_springRide#normal");
  NeedsVoice(sounds, "cat_rub00_onGoing_loop");
}

}  // namespace pt::contentcheck
