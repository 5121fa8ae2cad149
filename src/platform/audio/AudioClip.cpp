/*
 * Finds sounds by resource path, one folder at a time. The first request for a folder opens each
 * of its files to learn the length; later requests search the list that Folder kept.
 */
#include "platform/audio/AudioClip.h"

#include <map>
#include <sndfile.hh>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"

namespace pt {
namespace {

constexpr std::string_view ResourceRoot = "Sound/";

ProcessState<std::map<std::string, std::vector<AudioClipRef>, std::less<>>> folders;

AudioClipRef Open(const std::filesystem::path& file) {
  const SndfileHandle sound(file.string());
  if (sound.error() || sound.samplerate() <= 0) {
    Log::Warning("The sound " + file.filename().string() + " cannot be read.");
    return nullptr;
  }
  // A frame holds one sample for each channel, so 88200 frames at 44100 Hz last 2 seconds in mono
  // and stereo alike.
  const float length = static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
  return std::make_shared<AudioClip>(AudioClip{file.stem().string(), file, length});
}

const std::vector<AudioClipRef>& Folder(std::string_view folder) {
  // "Sound/Sfx/", "Sound/Sfx" and "Sfx" all end as the key "Sfx" and share one entry.
  if (folder.starts_with(ResourceRoot)) folder.remove_prefix(ResourceRoot.size());
  if (folder.ends_with('/')) folder.remove_suffix(1);
  const auto [entry, isNew] = folders->try_emplace(std::string(folder));
  // A folder that yielded no clips is remembered too and isn't listed again.
  if (!isNew) return entry->second;
  for (const auto& file : Assets::List("sounds/" + entry->first)) {
    if (AudioClipRef clip = Open(file)) entry->second.push_back(std::move(clip));
  }
  return entry->second;
}

}  // namespace

AudioClipRef AudioClip::Load(std::string_view path) {
  // For "Sound/Sfx/getGold" this is 10. Without a slash, rfind gives npos, and adding 1 wraps to
  // 0, so the whole path is the name.
  const size_t nameStart = path.rfind('/') + 1;
  for (const AudioClipRef& clip : Folder(path.substr(0, nameStart))) {
    if (clip->name == path.substr(nameStart)) return clip;
  }
  return nullptr;
}

std::vector<AudioClipRef> AudioClip::LoadAll(std::string_view folder) { return Folder(folder); }

}  // namespace pt
