#pragma once

// How the game starts, for the two executables and for the playtest driver.

#include <string>

namespace pt::Application {

enum class Rules { Release, Debug };

// Reads the command line and plays until the player quits. Gives the exit status.
int Main(int argc, char** argv, Rules rules);

// Before the start. An unknown language throws.
void SetDataFolder(const std::string& folder);
void SetLanguage(const std::string& name);

// Inside a fresh Runtime.
void LoadFirstScene();

}  // namespace pt::Application
