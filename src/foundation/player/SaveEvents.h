#pragma once

// What befell the save that the player must be shown. The save says it; the screens that tell it listen
// (online/cloud_save for the cloud's island, ui/popups for the alert), each added once as the program starts,
// so that the save opens no screen itself.

#include <filesystem>
#include <string>

#include "platform/base/Action.h"

namespace pt {

class SaveEvents {
 public:
  // The cloud's island was played longer, or the device's lost whole collections: both saves are held until
  // the player has chosen. With the cloud's text.
  static Action<const std::string&>& cloudConflict();
  // The cloud's island asks to replace the device's; with its text.
  static Action<const std::string&>& downloadRequired();
  // A save did not reach the disk, told once until one does: with the file of the store that was made
  // read-only during play, or empty when the device is to blame.
  static Action<const std::filesystem::path&>& saveFailed();
};

}  // namespace pt
