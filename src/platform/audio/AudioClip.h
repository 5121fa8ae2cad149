#pragma once

// A sound file. Opening one reads only its length; the samples are decoded when it is first heard.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pt {

struct AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioClip {
  // By resource path, such as "Sound/Sfx/getGold". Null when it is missing or unreadable.
  static AudioClipRef Load(std::string_view path);
  // Every clip of a resource folder, such as "Sound/Sfx/", in name order.
  static std::vector<AudioClipRef> LoadAll(std::string_view folder);

  std::string name;
  std::filesystem::path file;
  float length = 0;
};

}  // namespace pt
