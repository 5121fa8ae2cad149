#include "platform/services/Sharing.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "platform/base/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt::Sharing {

namespace {

namespace fs = std::filesystem;

fs::path PicturesFolder() {
  if (Runtime::options().simulated) return DataFolder::Path("Pictures");
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

}  // namespace

std::optional<fs::path> SaveToGallery(ByteView png, std::string_view album, std::string_view fileName) {
  if (!Files::IsPlainName(album) || !Files::IsPlainName(fileName)) return std::nullopt;
  const fs::path wanted = PicturesFolder() / album / fileName;
  fs::path file = wanted;
  for (int number = 2; Files::Exists(file); ++number) {
    file.replace_filename(
        Format("{0} ({1}){2}", wanted.stem().string(), number, wanted.extension().string()));
  }
  return Files::Write(file, png) ? std::optional(file) : std::nullopt;
}

std::optional<fs::path> Share(const SharedPicture& picture) {
  const auto png = Files::Read(picture.file);
  if (!png) return std::nullopt;
  if (!picture.text.empty()) Device::SetClipboard(picture.text);
  return SaveToGallery(*png, picture.album, picture.file.filename().string());
}

bool HasGalleryPermission() { return QFileInfo(PicturesFolder()).isWritable(); }

bool RequestGalleryPermission() {
  std::error_code ignored;
  fs::create_directories(PicturesFolder(), ignored);
  return HasGalleryPermission();
}

}  // namespace pt::Sharing
