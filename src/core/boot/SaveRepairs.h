#pragma once

// Mends what older versions of the game could leave wrong in a save. It runs at every start of the main
// scene.

namespace pt::SaveRepairs {

// Opens the features whose quest is done but whose switch was never set.
void FixTutorialQuests();
// Gives each running or finished search two different cats and a resource.
void FixResourceSearchData();

}  // namespace pt::SaveRepairs
