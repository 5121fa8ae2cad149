#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/Bytes.h"
#include "platform/ui/Picture.h"

namespace pt {

class Camera;

// Image files in a cache folder of the game's data. A name that would lead out of that folder throws.
class ImageUtility {
 public:
  static constexpr char IMAGE_DIRECTORY[] = "images";

  static std::filesystem::path GetPath(std::string_view imageName);

  // Draws the camera's view into a PNG.
  static void SaveThumbnail(Camera& camera, std::string_view imageName, int width = 256, int height = 256);
  static void SaveThumbnail(ByteView bytes, std::string_view imageName);
  static bool SaveImage(ByteView bytes, const std::filesystem::path& path);

  // These give nothing for a file that is missing or unreadable.
  static std::optional<Bytes> LoadImage(const std::filesystem::path& path);
  static std::optional<Bytes> CopyImage(std::string_view from, std::string_view to);
  static std::optional<Picture> LoadTexture2D(std::string_view name);

  static void RemoveCacheImages();
  static void Remove(const std::filesystem::path& path);
};

}  // namespace pt
