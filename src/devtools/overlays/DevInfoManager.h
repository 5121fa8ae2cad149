#pragma once

// The frame rate and the memory in use, sampled once every 20 frames at most, over the HUD.

#include "platform/ui/Text.h"

namespace pt {

class DevInfoManager : public Component {
 public:
  struct Memory {
    int reserved = 0;   // MiB the process has asked for.
    int allocated = 0;  // MiB it really holds.
    int heap = 0;       // MiB in use on the heap.
  };
  static Memory SampleMemory();

  void InitDevelopInfo();
  void UpdateDevelopInfo();
  void HideAllUI();
  void ShowAllUI();

  int fps = 0, reservedMem = 0, allocMem = 0, monoMem = 0;

 protected:
  void OnCreate() override { HideAllUI(); }

 private:
  static constexpr int SampleFrames = 20;

  Bound<Text> fpsImgNum{this, "fpsImgNum"};
  Bound<Text> reservedMemImgNum{this, "reservedMemImgNum"};
  Bound<Text> allocMemImgNum{this, "allocMemImgNum"};
  Bound<Text> monoMemImgNum{this, "monoMemImgNum"};
  double fpsLastCheckTime = 0;
  int64_t fpsLastCheckFrameCount = 0;
};

}  // namespace pt
