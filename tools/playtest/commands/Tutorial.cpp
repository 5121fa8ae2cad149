// The commands that let the tutorial lead.

#include "foundation/player/PlayData.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

template <class Enum>
Enum Named(const std::string& name) {
  const std::optional<Enum> value = ParseEnum<Enum>(name);
  if (!value) throw std::runtime_error("there is nothing called " + name);
  return *value;
}

void FollowTutorial(Playtest& playtest, const ScriptLine& line) {
  const auto step =
      line.arguments.empty() ? TutorialProgress::Complete : Named<TutorialProgress>(line.arguments[0]);
  Pupil(playtest).FollowUntil([step] { return PlayData::HasMyData() && PlayData::IsTutorialComplete(step); });
}

void FollowLesson(Playtest& playtest, const ScriptLine& line) {
  const auto lesson = Named<MiniTutorial>(line.arguments[0]);
  Pupil(playtest).FollowUntil(
      [lesson] { return PlayData::HasMyData() && PlayData::IsMiniTutorialComplete(lesson); });
}

const Command followTutorial(
    "follow-tutorial", "[STEP]",
    "taps what the game points at or asks for, to the end of the first play or of STEP", FollowTutorial);
const Command followLesson("follow-lesson", "LESSON", "the same, to the end of that lesson", FollowLesson);

}  // namespace
}  // namespace pt
