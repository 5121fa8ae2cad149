/*
 * Holds the fixed table of the developers' scenes and hands it out by reference. It is built on
 * the first call, and later calls return the same object, so the reference stays good while the
 * program runs.
 */
#include "devtools/scenes/DevScenes.h"

namespace pt::DevScenes {

const Application::DeveloperScenes& All() {
  // Both names are spelt out in each row because one cannot be derived from the other:
  // "auth-sample" goes with "auth_sample_test".
  static const Application::DeveloperScenes scenes{{
      {"costume-tool", "costume_tool", "fits costume parts on each cat body and saves their placements"},
      {"auth-test", "auth_test", "signs in, out and away, and reads and writes the user's document"},
      {"auth-sample", "auth_sample_test", "signs in anonymously and through the phone's game service"},
      {"document-store-test", "document_store_test", "reads and writes the shared test document"},
      {"remote-config-test", "remote_config_test", "lists the remote settings' defaults"},
      {"nav-mesh-bake", "nav_mesh_bake", "readies the first island's model for its navigation mesh"},
      {"island-tests", "island_tests",
       "the island with a camera test, a coin path, a wanderer and a test reward"},
      {"jump-test", "jump_test", "the island with the first island's model kept out of sight"},
      {"graphics-test", "graphics_test",
       "one ground at a time, the quality levels, and the frame rate let loose"},
      {"version-test", "version_test", "shows what the game makes of odd version texts and comparisons"},
  }};
  return scenes;
}

}  // namespace pt::DevScenes
