#pragma once

// Whole files. The game's own live in the data folder: Files::Read(DataFolder::Path("notice_image.dat")).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace pt::Files {

bool Exists(const std::filesystem::path& file);

// Nothing when the file is missing. Throws std::runtime_error when it is there but cannot be read.
std::optional<Bytes> Read(const std::filesystem::path& file);
std::optional<std::string> ReadText(const std::filesystem::path& file);

enum class Access { Normal, OwnerOnly };

// Makes the folder and replaces the file in one step, so it never holds half of the content. False, with a
// warning in the log, when that fails; the old content then stays.
[[nodiscard]] bool Write(const std::filesystem::path& file, ByteView content, Access access = Access::Normal);
[[nodiscard]] bool WriteText(const std::filesystem::path& file, std::string_view text,
                             Access access = Access::Normal);

// Whether there was a file and it is gone now.
bool Delete(const std::filesystem::path& file);

// Whether the text names a file without leading into another folder.
bool IsPlainName(std::string_view name);

}  // namespace pt::Files
