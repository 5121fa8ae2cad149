#pragma once

// The share sheet and the gallery. A desktop has neither, so both put the picture into an album of the
// Pictures folder (of the data folder, on the simulated clock) and return where it is, for the game to tell
// the player.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace pt::Sharing {

struct SharedPicture {
  std::filesystem::path file;
  std::string subject;
  // Goes to the clipboard, to be pasted beside the picture.
  std::string text;
  // The app to share with. Empty lets the player choose.
  std::string target;
  // The album that a desktop puts it in, the one that the gallery gets too.
  std::string album;
};

// Nothing when the picture could not be written. An older picture of the same name is kept.
std::optional<std::filesystem::path> Share(const SharedPicture& picture);
std::optional<std::filesystem::path> SaveToGallery(ByteView png, std::string_view album,
                                                   std::string_view fileName);

// Whether the Pictures folder can be written. Asking makes the folder.
bool HasGalleryPermission();
bool RequestGalleryPermission();

}  // namespace pt::Sharing
