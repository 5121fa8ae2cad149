#pragma once

// Runs the real game inside a test: both scenes and every manager, on the simulated clock, without a window.
// It is worked by the playtest driver, so names and scripts mean what they mean there.
//
//   class Marina : public GameFixture {};
//   TEST_F(Marina, OpensFromTheHud) {
//     Start("island2", [](SaveData& save) { save.SetGems(0); });
//     Tap("marinaButton");
//     EXPECT_TRUE(Sees("AdBtn"));
//   }

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/player/PlayData.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace pt {

class Playtest;

class GameFixture : public testing::Test {
 protected:
  using SaveEdit = std::function<void(SaveData&)>;

  GameFixture();
  ~GameFixture() override;

  // The driver's options, such as options["--dev"] = "". Set them before the start.
  std::map<std::string, std::string> options;

  // Starts with a save of tests/fixtures/saves, or as a new player, and plays until the buttons work.
  void Start(const std::string& save = {}, const SaveEdit& edit = {});
  // The same, but stops at the loading scene's first frame.
  void Launch(const std::string& save = {}, const SaveEdit& edit = {});
  void WaitUntilPlayable();

  // Lines of a playtest script. A line that fails throws, and so fails the test.
  void Play(const std::string& script);
  void Tap(const std::string& name) { Play("tap \"" + name + "\""); }
  void Back() { Play("back"); }
  void Wait(float seconds);
  // False when the time ran out first.
  [[nodiscard]] bool WaitUntil(float seconds, const std::function<bool()>& condition);
  void Background(float secondsAway);
  // Quits, stays away, and plays until the buttons work again.
  void Restart(float secondsAway = 0);

  static bool Sees(const std::string& name);
  // All the text on a visible item; empty when there is none.
  static std::string TextOf(const std::string& name);

  Playtest& driver();

 private:
  TempFolder folder;
  std::unique_ptr<Playtest> playtest;
};

}  // namespace pt
