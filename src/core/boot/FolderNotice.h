#pragma once

// The whole of a start that can't use its data folder: the folder can't be written, being read-only or on a
// full device, a file of the store in it is read-only, or another copy of the game has it. Nothing played
// would be kept, so rather than play, the game says what is wrong and where, and quits once the player has
// read it. The store is not opened, so nothing in it is touched.

#include <filesystem>

#include "platform/scene/Component.h"

namespace pt {

class FolderNotice : public Component {
 public:
  enum class Reason { Unwritable, ReadOnlyFile, InUse };

  // Loads the scene that tells the player, in place of the game. The place is the folder, or the file.
  static void Show(Reason reason, std::filesystem::path place);

 protected:
  void OnStart() override;
};

}  // namespace pt
