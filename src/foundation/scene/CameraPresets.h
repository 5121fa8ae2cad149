#pragma once

#include <array>
#include <optional>

#include "foundation/catalogue/CamTransformInfo.h"
#include "foundation/singletons/ScriptableSingleton.h"

namespace pt {

// The costume tool's camera poses.
class CostumeCamPresetData : public ScriptableSingleton<CostumeCamPresetData> {
 public:
  static constexpr std::string_view FileName = "CostumeCamPresetData";
  static constexpr std::size_t PresetCount = 10;

  std::vector<std::optional<CamTransformInfo>> camPresets;

  RECORD_FIELDS(camPresets);

  bool Load();
};

// Stores and recalls camera poses for the developer tools. Recalling an empty slot only warns.
class CameraPresets {
 public:
  // The island's presets, in GameData. Saving may add one slot at the end.
  static void SaveCameraTransform(int camPresetIndex);
  static void LoadCameraTransform(int camPresetIndex);

  static void SaveCostumeCameraTransform(int camPresetIndex);
  static void LoadCostumeCameraTransform(int camPresetIndex);
};

}  // namespace pt
