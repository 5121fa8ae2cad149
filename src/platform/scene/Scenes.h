#pragma once

// Loads scenes from scenes/<name>.json, a file of the form {"objects": [nodes]} (see Templates). A load waits
// for the end of the frame and then destroys every object that is not kept across scenes.

#include <string>

#include "platform/base/Action.h"

namespace pt {

class Scenes {
 public:
  // How far a held load gets.
  static constexpr float HeldProgress = 0.9f;

  static const std::string& current();
  static void Load(std::string name);

  // Reads the scene in the background; it opens only after AllowActivation.
  static void LoadHeld(std::string name);
  static float progress();
  static void AllowActivation();

  // Runs after the new scene's creation hooks, before its start hooks.
  static Action<>& OnLoaded();

  // The frame loop's step.
  static void LoadPending();
};

}  // namespace pt
