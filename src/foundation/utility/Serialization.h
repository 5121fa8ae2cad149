#pragma once

#include <filesystem>

#include "platform/base/Crypto.h"
#include "platform/base/Record.h"
#include "platform/storage/Files.h"

namespace pt {

// Any record as one Base64 word, or as a file.

template <class T>
std::string SerializeToString(const T& value) {
  return Crypto::ToBase64(ToBytes(ToJsonText(value)));
}

template <class T>
T DeserializeFromString(std::string_view data) {
  return FromJson<T>(Json::Parse(BytesToText(Crypto::FromBase64(data))));
}

template <class T>
[[nodiscard]] bool SaveToFile(const T& instance, const std::filesystem::path& savePath) {
  return Files::WriteText(savePath, ToJsonText(instance));
}

}  // namespace pt
