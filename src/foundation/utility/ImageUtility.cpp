/*
 * Writes, reads, copies and clears image files. Calls that take a name turn it into a path through
 * GetPath, which checks it; calls that take a path use it as given. Reading goes through
 * LoadImage, which turns a missing file or a runtime error into an empty result, so callers test
 * the result instead of catching.
 */
#include "foundation/utility/ImageUtility.h"

#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt {

std::filesystem::path ImageUtility::GetPath(std::string_view imageName) {
  if (!Files::IsPlainName(imageName))
    throw std::invalid_argument(Format("not an image name: {0}", imageName));
  return DataFolder::Path(IMAGE_DIRECTORY) / imageName;
}

void ImageUtility::SaveThumbnail(Camera& camera, std::string_view imageName, int width, int height) {
  // Resolved first, so a bad name throws before anything is drawn.
  const std::filesystem::path path = GetPath(imageName);
  if (!SaveImage(Renderer::Instance().Capture(camera, width, height).EncodePng(), path)) return;
  Log::Info("SaveThumbnail() done: " + path.string());
}

void ImageUtility::SaveThumbnail(ByteView bytes, std::string_view imageName) {
  SaveImage(bytes, GetPath(imageName));
}

bool ImageUtility::SaveImage(ByteView bytes, const std::filesystem::path& path) {
  Log::Info("SaveImage: " + path.string());
  return Files::Write(path, bytes);
}

std::optional<Bytes> ImageUtility::LoadImage(const std::filesystem::path& path) {
  try {
    std::optional<Bytes> bytes = Files::Read(path);
    if (!bytes) Log::Info("File does not exist: " + path.string());
    // A missing file is logged as information, a failed read below as a warning.
    return bytes;
  } catch (const std::runtime_error& error) {
    Log::Warning("Failed To Load Data from: " + path.string());
    Log::Warning(Format("Error: {0}", error.what()));
    return std::nullopt;
  }
}

std::optional<Bytes> ImageUtility::CopyImage(std::string_view from, std::string_view to) {
  std::optional<Bytes> bytes = LoadImage(GetPath(from));
  // `to` is checked only once the source has been read. The bytes are returned even when writing
  // the copy fails.
  if (bytes) SaveImage(*bytes, GetPath(to));
  return bytes;
}

std::optional<Picture> ImageUtility::LoadTexture2D(std::string_view name) {
  const std::optional<Bytes> bytes = LoadImage(GetPath(name));
  // Empty for a file that cannot be read, and otherwise whatever decoding gives.
  return bytes ? Picture::Decode(*bytes) : std::nullopt;
}

void ImageUtility::RemoveCacheImages() {
  const std::filesystem::path folder = DataFolder::Path(IMAGE_DIRECTORY);
  // Iterating over a folder that does not exist would throw.
  if (!std::filesystem::is_directory(folder)) return;
  // Subfolders go with their contents, while the image folder itself stays.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

void ImageUtility::Remove(const std::filesystem::path& path) { Files::Delete(path); }

}  // namespace pt
