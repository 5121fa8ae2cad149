/*
 * Keeps camera poses in numbered slots and puts them back. Both sets are filled from the main
 * camera, but general presets are applied to the normal camera and costume presets to the main
 * one. The general list grows as it is saved to, while the costume list has PresetCount slots,
 * which may be empty.
 */
#include "foundation/scene/CameraPresets.h"

#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"

namespace pt {

namespace {

constexpr std::string_view EmptySlotWarning = "no cam transform saved!!!";

CamTransformInfo MainCameraPose() {
  const Transform& camera = Camera::Main()->transform();
  return {camera.position(), camera.rotation()};
}

void Pose(Transform& camera, const CamTransformInfo& preset) {
  camera.SetPosition(preset.pos);
  camera.SetRotation(preset.rot);
}

}  // namespace

bool CostumeCamPresetData::Load() {
  const bool exists = CatalogueFiles::Read(FileName, *this);
  // Done even when the read fails: slots that are lacking are added empty, and those beyond
  // PresetCount are dropped.
  camPresets.resize(PresetCount);
  return exists;
}

void CameraPresets::SaveCameraTransform(int camPresetIndex) {
  std::vector<CamTransformInfo>& presets = GameData::Instance().camPresets;
  // Only the next free index adds a slot: with three presets, 3 appends a fourth, while 4 or -1
  // makes at() throw.
  if (camPresetIndex == std::ssize(presets)) presets.emplace_back();
  presets.at(camPresetIndex) = MainCameraPose();
}

void CameraPresets::LoadCameraTransform(int camPresetIndex) {
  const std::vector<CamTransformInfo>& presets = GameData::Instance().camPresets;
  if (camPresetIndex < 0 || camPresetIndex >= std::ssize(presets)) return Log::Warning(EmptySlotWarning);
  Pose(*GameHooks::normalCamera(), presets[camPresetIndex]);
}

void CameraPresets::SaveCostumeCameraTransform(int camPresetIndex) {
  CostumeCamPresetData::Instance().camPresets.at(camPresetIndex) = MainCameraPose();
}

void CameraPresets::LoadCostumeCameraTransform(int camPresetIndex) {
  const std::optional<CamTransformInfo>& preset =
      CostumeCamPresetData::Instance().camPresets.at(camPresetIndex);
  // An empty slot leaves the camera as it is; an index outside the list has already thrown in
  // at().
  if (!preset) return Log::Warning(EmptySlotWarning);
  Pose(Camera::Main()->transform(), *preset);
}

}  // namespace pt
