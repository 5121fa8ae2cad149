#pragma once

// The profile pictures that players keep in the file store: JPEG only, and no larger than a game reads.

#include "backend/Protocol.h"
#include "platform/base/Bytes.h"

namespace pt::backend {

inline constexpr size_t MaxPictureBytes = 307'200;

// thumbnail/{first character of the uid}/{uid}, and the same with "_s" for the small one.
bool IsPicturePath(const Path& path);

// A whole JPEG file by its structure: the start, the segments up to a frame and its scan, and the end.
bool IsJpeg(const Bytes& content);

// Throws a Refusal for a picture that is no JPEG or is too large. Other files pass.
void CheckPicture(const Path& path, const Bytes& content);

}  // namespace pt::backend
