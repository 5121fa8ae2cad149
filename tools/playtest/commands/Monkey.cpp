// Random play, the same for the same seed.

#include "core/GameManager.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Random.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Translator.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/BackButtonHandler.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

class Monkey {
 public:
  // The game's own numbers are left alone, and a second `monkey` in a script plays differently from the
  // first.
  Monkey(Playtest& playtest, int line) : playtest(playtest), random(playtest.seed() * 7919 + line) {}

  void Act() {
    DeclineExit();
    const float roll = random.Value();
    if (roll < 0.55f) {
      playtest.Tap(SomeControl());
    } else if (roll < 0.75f) {
      playtest.Tap(Anywhere());
    } else if (roll < 0.85f) {
      const Vec2 from = Anywhere();
      const Vec2 to = Anywhere();
      playtest.Drag(from, to, random.Range(0.1f, 0.6f));
    } else if (roll < 0.93f) {
      playtest.Back();
    } else {
      playtest.Wait(random.Range(0.5f, 4.0f));
    }
    playtest.Wait(random.Range(0.0f, 0.4f));
    // A player who has quit comes back later, and waits for the island.
    if (!playtest.isRunning()) {
      playtest.Restart(random.Range(1.0f, 600.0f));
      WaitUntilPlayable();
    }
  }

  // The back key, pressed until nothing is left open. A reward on show waits for its button instead, as it
  // waits for a player's tap. Outside a lesson, failing to get home is a fault.
  void GoHome() {
    WaitUntilPlayable();
    // A visitor's arrival plays out with the buttons hidden, and ends by itself.
    playtest.WaitUntil(LongestStart, [] {
      const auto camera = CameraController::Find();
      return !camera || !camera->onEventSequence;
    });
    PressBackUntilHome();
    // A lesson may hold on to its screen until it has been followed, as a player does, by what it points at.
    const auto inLesson = [] { return TutorialManager::Instance()->IsMiniTutorial(); };
    if (BackButtonHandler::Instance()->HasOpenedUI() && PlayData::IsTutorialCompleteAll() && inLesson()) {
      Pupil(playtest).FollowUntil([&inLesson] { return !inLesson(); });
      PressBackUntilHome();
    }
    if (!BackButtonHandler::Instance()->HasOpenedUI()) return;
    if (!PlayData::IsTutorialCompleteAll() || inLesson()) return;
    throw std::runtime_error("the back key did not lead home");
  }

  void PressBackUntilHome() {
    constexpr int MostPresses = 30;
    for (int press = 0; press < MostPresses; ++press) {
      // What the end of a visitor's arrival opens by itself comes a moment later.
      if (!BackButtonHandler::Instance()->HasOpenedUI()) playtest.Wait(SettleSeconds * 2);
      if (!BackButtonHandler::Instance()->HasOpenedUI()) return;
      const Ref<SceneObject> next = Sight::FindWidget("RewardPopup/window/nextButton");
      const auto point = next ? Sight::AimAt(*next).point : std::nullopt;
      point ? playtest.Tap(*point) : playtest.Back();
      playtest.Wait(SettleSeconds * 2);
      DeclineExit();
    }
  }

  void DeclineExit() {
    const std::string question = Translator::Get("ui.popup.exit.msg");
    for (const Ref<Widget>& widget : Sight::VisibleWidgets()) {
      if (Sight::OwnText(widget->object()) != question) continue;
      // Only once it has opened: a second back key on a closing dialog would ask again.
      playtest.Wait(SettleSeconds);
      if (widget) playtest.Back();
      return playtest.Wait(SettleSeconds);
    }
  }

 private:
  static constexpr float SettleSeconds = 0.4f;
  static constexpr float LongestStart = 60;

  // The logo and the opening take their time after a start; its buttons work only once they are done.
  void WaitUntilPlayable() {
    playtest.WaitUntil(LongestStart,
                       [] { return GameManager::Find() && GameManager::Find()->enableUIButtons; });
  }

  Vec2 Anywhere() {
    const int x = random.Range(0, Screen::Width());
    return {x, random.Range(1, Screen::Height())};
  }

  Vec2 SomeControl() {
    std::vector<Vec2> points;
    for (const Ref<Widget>& widget : Sight::VisibleWidgets()) {
      if (!widget->GetComponent<Selectable>()) continue;
      if (const auto point = Sight::AimAt(widget->object()).point) points.push_back(*point);
    }
    return points.empty() ? Anywhere() : random.Pick(points);
  }

  Playtest& playtest;
  RandomStream random;
};

const Command monkey("monkey", "TAPS", "random taps, drags, back keys and waits",
                     [](Playtest& playtest, const ScriptLine& line) {
                       Monkey player(playtest, line.number);
                       for (int left = TruncateToInt(line.Number(0)); left > 0; --left) player.Act();
                       player.DeclineExit();
                     });

const Command home("home", "",
                   "presses the back key until every screen is closed, following a lesson that holds one; "
                   "fails if it cannot",
                   [](Playtest& playtest, const ScriptLine& line) {
                     Monkey(playtest, line.number).GoHome();
                   });

}  // namespace
}  // namespace pt
