#include "app/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/boot/FolderNotice.h"
#include "core/loading/LoadingSceneManager.h"
#include "platform/base/Assets.h"
#include "platform/host/Host.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/services/SystemLanguage.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Stage.h"

namespace pt::Application {
namespace {

constexpr const char* FirstScene = "loading";

constexpr const char* Usage = R"(Plovertide: a chain of small islands where cats come to live.

  --data-dir DIR    keep the save and the settings in DIR instead of ~/.local/share/plovertide
  --language NAME   start a new game in this language, such as English, French or Japanese
  --size WxH        open the window at this size, such as 540x960
  --help            show this text

Drag to move, turn the wheel to zoom, and press Escape to go back.
)";

struct CommandLine {
  std::optional<WindowSize> size;
  bool help = false;
  std::string scene;  // A developer scene's file, or empty for the game.
};

CommandLine ApplyCommandLine(std::span<char*> words, const DeveloperScenes* developerScenes) {
  CommandLine result;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string option = *word;
    const auto value = [&]() -> std::string {
      if (++word == words.end()) throw std::invalid_argument(option + " needs a value: see --help.");
      return *word;
    };
    if (option == "--help" || option == "-h") {
      result.help = true;
    } else if (option == "--data-dir") {
      SetDataFolder(value());
    } else if (option == "--language") {
      SetLanguage(value());
    } else if (option == "--size") {
      result.size = WindowSize::Parse(value());
    } else if (option == "--scene" && developerScenes) {
      const std::string name = value();
      const auto& scenes = developerScenes->scenes;
      const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene.name == name; });
      if (found == scenes.end())
        throw std::invalid_argument("There is no scene called " + name + ": see --help.");
      result.scene = found->file;
    } else {
      throw std::invalid_argument("Plovertide has no option " + option + ": see --help.");
    }
  }
  return result;
}

// Nothing opens over the loading scene, and the software driver makes the window's first copy for a backdrop
// with a shader of its own: so the island's first frame comes out sooner without one. Frames are kept again
// from the island's second on; a screen that opens before then blurs the world as it was last drawn.
void KeepNoFrameBeforeTheIsland() {
  Stage::Get().keepsFrames = false;
  // Until the island is built, then the frames until one is kept.
  auto framesLeft = std::make_shared<int>(-1);
  Scenes::OnLoaded().Add(Unowned{[framesLeft] {
    if (*framesLeft < 0 && Scenes::current() != FirstScene) *framesLeft = 1;
  }});
  Runtime::On(Phase::EndOfFrame).Add(Unowned{[framesLeft] {
    if (*framesLeft <= 0) return;
    --*framesLeft;
    if (*framesLeft == 0) Stage::Get().keepsFrames = true;
  }});
  // And a game started again without the loading scene keeps every frame.
  Runtime::OnQuit().Add(Unowned{[] { Stage::Get().keepsFrames = true; }});
}

}  // namespace

void SetDataFolder(const std::string& folder) { Settings::Override(Settings::DataDir, folder); }

void SetLanguage(const std::string& name) {
  const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name);
  if (!language) throw std::invalid_argument("There is no language called " + name + ": try English.");
  Settings::Override(Settings::Language, EnumName(*language));
}

std::optional<std::string> OpenStore() {
  try {
    Preferences::Open();
    return std::nullopt;
  } catch (const DataFolder::Unwritable& error) {
    FolderNotice::Show(FolderNotice::Reason::Unwritable, DataFolder::Location());
    return error.what();
  } catch (const DataFolder::InUse& error) {
    FolderNotice::Show(FolderNotice::Reason::InUse, DataFolder::Location());
    return error.what();
  } catch (const Preferences::ReadOnly& error) {
    FolderNotice::Show(FolderNotice::Reason::ReadOnlyFile, error.file);
    return error.what();
  }
}

void LoadFirstScene() {
  if (!Assets::Exists(fmt::format("scenes/{}.json", FirstScene))) {
    throw std::runtime_error("Plovertide cannot find its assets in " + Assets::root().string() +
                             ": build them with ./play.");
  }
  Scenes::Load(FirstScene);
  LoadingSceneManager::ReadAhead();
  KeepNoFrameBeforeTheIsland();
}

int Main(int argc, char** argv, Rules rules, const DeveloperScenes* developerScenes) {
  try {
    const CommandLine commandLine = ApplyCommandLine({argv + 1, argv + argc}, developerScenes);
    if (commandLine.help) {
      fmt::print("{}", Usage);
      if (developerScenes) {
        fmt::print("\nThe developer build also opens its own scenes in place of the game:\n\n");
        for (const auto& scene : developerScenes->scenes)
          fmt::print("  --scene {:<16}{}\n", scene.name, scene.help);
      }
      return EXIT_SUCCESS;
    }
    Host host({.debugRules = rules == Rules::Debug, .simulated = false, .window = true}, commandLine.size);
    Host::EndOnSignals();
    host.StartGame();
    const std::optional<std::string> refused = OpenStore();
    if (refused) {
      fmt::print(stderr, "{}\n", *refused);
    } else if (!commandLine.scene.empty()) {
      Scenes::Load(commandLine.scene);
    } else {
      LoadFirstScene();
    }
    host.Run();
    return refused ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace pt::Application
