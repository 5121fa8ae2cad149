#pragma once

// How the game starts, for the two executables and for the playtest driver.

#include <optional>
#include <string>
#include <vector>

namespace pt::Application {

enum class Rules { Release, Debug };

// Scenes of the developer build's own, which `--scene NAME` opens in place of the game.
struct DeveloperScenes {
  struct Scene {
    std::string name;  // On the command line.
    std::string file;  // Under scenes/.
    std::string help;
  };
  std::vector<Scene> scenes;
};

// Reads the command line and plays until the player quits. Gives the exit status. Only the developer build
// passes its scenes.
int Main(int argc, char** argv, Rules rules, const DeveloperScenes* developerScenes = nullptr);

// Before the start. An unknown language throws.
void SetDataFolder(const std::string& folder);
void SetLanguage(const std::string& name);

// Inside a fresh Runtime: opens the device's store. When the data folder or the store can't be written, or
// another copy of the game has the folder, it loads instead a scene that tells the player so and quits once
// they have read it, and gives the reason.
std::optional<std::string> OpenStore();
void LoadFirstScene();

}  // namespace pt::Application
