#include "platform/storage/Files.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "platform/base/Log.h"

namespace pt::Files {

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  if (!Exists(file)) return std::nullopt;
  QFile input(file);
  const QByteArray content = input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
  if (input.error() != QFile::NoError) {
    throw std::runtime_error("Cannot read " + file.string() + ": " + input.errorString().toStdString());
  }
  return content.toStdString();
}

std::optional<Bytes> Read(const std::filesystem::path& file) {
  const auto text = ReadText(file);
  return text ? std::optional(ToBytes(*text)) : std::nullopt;
}

bool WriteText(const std::filesystem::path& file, std::string_view text, Access access) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  QSaveFile output(QString::fromStdString(file.string()));
  const bool written =
      output.open(QIODevice::WriteOnly) &&
      (access == Access::Normal || output.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
      output.write(text.data(), text.size()) == std::ssize(text) && output.commit();
  if (!written) Log::Warning("Cannot write " + file.string() + ": " + output.errorString().toStdString());
  return written;
}

bool Write(const std::filesystem::path& file, ByteView content, Access access) {
  return WriteText(file, BytesToText(content), access);
}

bool Delete(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::remove(file, ignored);
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

}  // namespace pt::Files
