/*
 * Samples the frame rate and the process's memory and shows them in four labels. InitDevelopInfo
 * sets the starting time and frame count, and UpdateDevelopInfo then measures from there, doing
 * nothing until SampleFrames frames have passed.
 */
#include "devtools/overlays/DevInfoManager.h"

#include <malloc.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"

namespace pt {
namespace {

constexpr double Mebibyte = 1048576;

// The fraction is cut off: 2560 KiB is 2.5 MiB and gives 2.
int KibToMib(long kib) { return static_cast<int>(static_cast<double>(kib) * 1024 / Mebibyte); }

// The label's text is rebuilt only when the number differs from the one last shown, which is kept
// in shown.
void Write(Text& label, int& shown, int value, const char* caption) {
  if (value == shown) return;
  shown = value;
  label.SetText(caption + std::to_string(value));
}

}  // namespace

REGISTER_COMPONENT(DevInfoManager);

DevInfoManager::Memory DevInfoManager::SampleMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The offset skips the field's name; stol passes over the blanks and stops before the unit, so
    // "VmSize: 10240 kB" gives 10240 and then 10.
    if (line.starts_with("VmSize:")) memory.reserved = KibToMib(std::stol(line.substr(7)));
    if (line.starts_with("VmRSS:")) memory.allocated = KibToMib(std::stol(line.substr(6)));
  }
  // The bytes in use that malloc reports, not the whole heap.
  memory.heap = static_cast<int>(static_cast<double>(mallinfo2().uordblks) / Mebibyte);
  return memory;
}

void DevInfoManager::InitDevelopInfo() {
  fpsLastCheckTime = Time::UnscaledSinceStart();
  fpsLastCheckFrameCount = Time::FrameCount();
  fps = reservedMem = allocMem = monoMem = 0;
  UpdateDevelopInfo();
}

void DevInfoManager::UpdateDevelopInfo() {
  const int64_t frames = Time::FrameCount() - fpsLastCheckFrameCount;
  if (frames < SampleFrames) return;
  const double now = Time::UnscaledSinceStart();
  // An average over the whole window: 60 frames in 0.5 seconds give 1/120 second each, shown as
  // 120.
  const double perFrame = (now - fpsLastCheckTime) / static_cast<double>(frames);
  fpsLastCheckTime = now;
  fpsLastCheckFrameCount = Time::FrameCount();
  // If no time has passed the rate is 0, which avoids a division by zero.
  const int rate = perFrame > 0 ? static_cast<int>(std::nearbyint(1 / perFrame)) : 0;
  const Memory memory = SampleMemory();
  Write(*fpsImgNum, fps, rate, "FPS: ");
  Write(*reservedMemImgNum, reservedMem, memory.reserved, "ReservedMem: ");
  Write(*allocMemImgNum, allocMem, memory.allocated, "AllocMem: ");
  Write(*monoMemImgNum, monoMem, memory.heap, "MonoMem: ");
}

void DevInfoManager::HideAllUI() {
  for (Text* label : {&*fpsImgNum, &*reservedMemImgNum, &*allocMemImgNum, &*monoMemImgNum})
    label->SetActive(false);
}

void DevInfoManager::ShowAllUI() {
  for (Text* label : {&*fpsImgNum, &*reservedMemImgNum, &*allocMemImgNum, &*monoMemImgNum})
    label->SetActive(true);
}

}  // namespace pt
