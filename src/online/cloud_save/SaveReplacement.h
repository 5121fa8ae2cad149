#pragma once

// Swapping the player's save for one from the cloud, in the middle of a game.

#include <memory>

namespace pt {

class SaveData;

// Migrates the save and makes it the own one, without writing it anywhere. For none, or one that cannot be
// migrated, the answer is false and the player keeps the progress they had.
bool ReplaceOwnSave(std::shared_ptr<SaveData> save);

// Builds the island anew, from the save that has just been put in place.
void RestartOnReplacedSave();

}  // namespace pt
