// The commands that let the tutorial lead.

#include "foundation/player/PlayData.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

// The follow commands turn a name into an enum value through Named and give Pupil a condition to
// play towards, while the tap commands find a widget by name and tap it once. An unknown name
// throws in Named, before Pupil has done anything.
template <class Enum>
Enum Named(const std::string& name) {
  const std::optional<Enum> value = ParseEnum<Enum>(name);
  if (!value) throw std::runtime_error("there is nothing called " + name);
  return *value;
}

void FollowTutorial(Playtest& playtest, const ScriptLine& line) {
  const auto step =
      line.arguments.empty() ? TutorialProgress::Complete : Named<TutorialProgress>(line.arguments[0]);
  // HasMyData is asked first, so progress is not looked up while there is no player data. The step
  // is captured by value.
  Pupil(playtest).FollowUntil([step] { return PlayData::HasMyData() && PlayData::IsTutorialComplete(step); });
}

void FollowLesson(Playtest& playtest, const ScriptLine& line) {
  const auto lesson = Named<MiniTutorial>(line.arguments[0]);
  Pupil(playtest).FollowUntil(
      [lesson] { return PlayData::HasMyData() && PlayData::IsMiniTutorialComplete(lesson); });
}

// A player taps where they see it, whatever lies above or below it.
void TapFirstSeen(Playtest& playtest, std::initializer_list<const char*> names) {
  // The order of the names is a preference: the first one found is tapped and the rest are
  // ignored, so the circle is tapped only when the finger is not found.
  for (const char* name : names) {
    if (const Ref<SceneObject> seen = Sight::FindWidget(name)) {
      playtest.Tap(seen->RequireComponent<Widget>()->ScreenPosition());
      constexpr int SettleFrames = 12;
      // Lets the game run some frames on the tap before the script's next line looks at the
      // screen.
      playtest.Step(SettleFrames);
      return;
    }
  }
  throw std::runtime_error("there is nothing of the kind");
}

const Command tapPointer("tap-pointer", "", "taps the fingertip of the tutorial's hand, or else its circle",
                         [](Playtest& playtest, const ScriptLine&) {
                           TapFirstSeen(playtest, {"Highlighter/finger", "Highlighter/circle"});
                         });
const Command tapMessage("tap-message", "", "taps the words of the tutorial's message",
                         [](Playtest& playtest, const ScriptLine&) {
                           TapFirstSeen(playtest, {"messageText"});
                         });
const Command followTutorial(
    "follow-tutorial", "[STEP]",
    "taps what the game points at or asks for, to the end of the first play or of STEP", FollowTutorial);
const Command followLesson("follow-lesson", "LESSON", "the same, to the end of that lesson", FollowLesson);

}  // namespace
}  // namespace pt
