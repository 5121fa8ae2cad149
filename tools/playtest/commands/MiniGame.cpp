// The commands that play the catch game by hand.

#include <fmt/format.h>

#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "quests/mini_game/MiniGameCatch.h"
#include "quests/mini_game/MiniGameManager.h"

namespace pt {
namespace {

// A watchful player: a short drag on the sand as each piece of junk comes within reach, treats let through.
// The swing lands a moment after the finger goes down, so the drag starts that much ahead.
constexpr float Lead = 0.08f;
constexpr float DragSeconds = 0.05f;

Ref<MiniGameCatch> RunningCatch() {
  const Ref<MiniGameManager> manager = MiniGameManager::Find();
  if (!manager || !manager->CurrentMiniGame) return nullptr;
  return manager->CurrentMiniGame->object().GetComponent<MiniGameCatch>();
}

void PlayCatch(Playtest& playtest, const ScriptLine& line) {
  const Ref<MiniGameCatch> game = RunningCatch();
  if (!game) throw std::runtime_error("no catch game is running");
  const Vec2 sand{Screen::Width() * 0.5f, Screen::Height() * 0.25f};
  const int lives = game->Life();
  const int scoreBefore = game->Score();
  int drags = 0;
  const double end = Time::SinceStart() + line.Seconds(0);
  while (Time::SinceStart() < end) {
    if (!game || game->CurrGameState() == MiniGameState::GameOver) break;
    const std::optional<float> due = game->CurrGameState() == MiniGameState::Game && !game->IsPaused()
                                         ? game->SecondsUntilJunkInReach()
                                         : std::nullopt;
    if (due && *due <= Lead) {
      const Vec2 from = sand + Vec2{static_cast<float>(drags % 5) * 24 - 48, 0};
      playtest.Drag(from, from + Vec2{40, 60}, DragSeconds);
      ++drags;
    } else {
      playtest.Step();
    }
  }
  if (!game) throw std::runtime_error("the game closed during the play");
  fmt::print("catch: {} drags, score {}\n", drags, game->Score());
  if (game->Life() < lives)
    throw std::runtime_error(fmt::format("junk got through: {} lives of {}", game->Life(), lives));
  if (line.arguments.size() > 1 && game->Score() - scoreBefore < line.Number(1))
    throw std::runtime_error(fmt::format("only {} points", game->Score() - scoreBefore));
}

const Command catchPlay(
    "catch play", "SECONDS [POINTS]",
    "swats each piece of junk with a drag, for that long or until the play is over; fails when "
    "junk gets through or it scores fewer points",
    PlayCatch);

}  // namespace
}  // namespace pt
