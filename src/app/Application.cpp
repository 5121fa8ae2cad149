#include "app/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/boot/FolderNotice.h"
#include "core/loading/LoadingSceneManager.h"
#include "platform/base/Assets.h"
#include "platform/host/Host.h"
#include "platform/scene/Scenes.h"
#include "platform/services/SystemLanguage.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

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
