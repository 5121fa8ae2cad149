// What the player hears.

#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

// Compares the track playing at this moment with the wanted one, without waiting. "none" becomes
// the empty string, which is how PlayingMusic reports silence, and a mismatch throws with what
// plays instead.
void ExpectMusic(Playtest&, const ScriptLine& line) {
  const std::string playing = SoundManager::PlayingMusic();
  const std::string& wanted = line.arguments[0];
  if (playing != (wanted == "none" ? "" : wanted))
    throw std::runtime_error(playing.empty() ? "no music plays" : playing + " plays");
}

const Command expectMusic("expect-music", "TRACK", "that track plays, such as BGM_main; none for silence",
                          ExpectMusic);

}  // namespace
}  // namespace pt
