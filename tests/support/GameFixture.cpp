/*
 * Runs a game for a test through one Playtest, which driver() makes at its first use from the
 * options set by then. Launch therefore completes the options, the save among them, before it asks
 * for the driver. Scripts, waits and restarts go through that driver, while Sees and TextOf look
 * at the screen directly.
 */
#include "support/GameFixture.h"

#include <sstream>

#include "core/GameManager.h"
#include "platform/base/Clock.h"
#include "platform/base/ProcessState.h"
#include "platform/services/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Sight.h"

namespace pt {
namespace {

constexpr float LongestStart = 30;

// The path is relative, so the tests have to run from the folder that holds tests/.
std::filesystem::path SavePath(const std::string& name) { return "tests/fixtures/saves/" + name + ".json"; }

}  // namespace

// Defined here and not in the header, where Playtest is only declared and unique_ptr could not
// delete it.
GameFixture::GameFixture() = default;

// The game ends first, while its clock and settings still hold. Then the state that outlives a
// fixture is put back for the next test.
GameFixture::~GameFixture() {
  playtest.reset();
  Clock::Reset();
  Settings::ClearOverrides();
  Device::SetNetworkReachable(true);
}

Playtest& GameFixture::driver() {
  if (!playtest) {
    playtest = std::make_unique<Playtest>(options);
    playtest->errors().PassOn();
  }
  return *playtest;
}

void GameFixture::Launch(const std::string& save, const SaveEdit& edit) {
  if (!save.empty()) options["--save"] = SavePath(save);
  if (edit) {
    // Without a name the edit starts from an empty save. The result goes to the temporary folder,
    // so the shared fixture stays as it is.
    const auto edited = save.empty() ? std::make_shared<SaveData>()
                                     : SaveData::LoadFromString(Files::ReadText(SavePath(save)).value());
    edit(*edited);
    options["--save"] = folder / "save.json";
    ASSERT_TRUE(Files::WriteText(options["--save"], edited->ToJson()));
    // Making a save has opened a data folder, which is not the one that the game is about to be given.
    if (!playtest) ProcessStates::DropAll();
  }
  driver().RequireGame();
}

void GameFixture::Start(const std::string& save, const SaveEdit& edit) {
  Launch(save, edit);
  WaitUntilPlayable();
}

void GameFixture::WaitUntilPlayable() {
  const auto isPlayable = [] { return GameManager::Find() && GameManager::Find()->enableUIButtons; };
  // Thrown, because an ASSERT would leave only this function and the test would play on.
  if (!WaitUntil(LongestStart, isPlayable)) throw std::runtime_error("the game did not become playable");
}

void GameFixture::Play(const std::string& script) {
  std::istringstream text(script);
  for (ScriptLine& line : ReadScript(text)) {
    try {
      Command::Resolve(line).run(driver(), line);
    } catch (const std::exception& error) {
      // Adds the script line to the message, since a script of several lines would not show which
      // one failed.
      throw std::runtime_error(line.text + ": " + error.what());
    }
  }
}

void GameFixture::Wait(float seconds) { driver().Wait(seconds); }

bool GameFixture::WaitUntil(float seconds, const std::function<bool()>& condition) {
  return driver().WaitUntil(seconds, condition);
}

void GameFixture::Background(float secondsAway) { driver().Background(secondsAway); }

void GameFixture::Restart(float secondsAway) {
  driver().Restart(secondsAway);
  WaitUntilPlayable();
}

bool GameFixture::Sees(const std::string& name) { return static_cast<bool>(Sight::Find(name)); }

std::string GameFixture::TextOf(const std::string& name) {
  const Ref<SceneObject> object = Sight::Find(name);
  // An item that is not visible and one without text both give "", so check Sees where the
  // difference matters.
  return object ? Sight::AllText(*object) : "";
}

}  // namespace pt
