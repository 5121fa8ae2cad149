// The panel's island: facility levels and unlocks, a fresh start or a transfer, extra cats, and stored
// camera positions.

#include "cats/hairballs/HairBall.h"
#include "core/GameManager.h"
#include "core/admin/Admin.h"
#include "devtools/admin/AdminPopup.h"
#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/MarinaSlotData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Tween.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Edits the island the player is on: its facilities, its cats, the island index itself, and a list
// of camera presets. Island numbers count from 1 while the save and the catalogue's island list
// count from 0, so the handlers convert between them. StartIsland rebuilds the save by hand and
// loads the current scene again, whereas TransferIsland only sets the index and leaves the rest to
// GameManager. The camera handlers share GameData's camPresetIndex, which two of them step and the
// others use to pick a preset.
std::string IslandKey(int islandNumber) { return Format("pebblemere{0:00}", islandNumber); }

// With three presets stored, 0 to 2 pass and -1 or 3 fail. The size is cast to int so that a
// negative index is not compared as a huge unsigned number.
bool HasPreset(int index) {
  const auto& presets = GameData::Instance().camPresets;
  return index >= 0 && index < static_cast<int>(presets.size());
}

}  // namespace

void AdminPopup::SetFacilityLevel(int level) {
  for (const auto& facility : FacilityManager::Instance()->CurrentIslandFacilities())
    facility->level = Admin::BoundedFacilityLevel(level);
  PlayData::SetSaveData();
  Reload();
}

void AdminPopup::UnlockAllFacility(int islandNumber) {
  // The number is padded to two digits: 3 becomes pebblemere03.
  const std::string islandKey = IslandKey(islandNumber);
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas)
    if (row.islandKey == islandKey) FacilityManager::Instance()->UnlockFacility(row.key, false, true);
}

void AdminPopup::StartIsland(int islandNumber) {
  const auto& islands = GameData::Instance().islands;
  // The range is checked before anything is reset, so a refused number leaves the save untouched.
  if (islandNumber < 1 || islandNumber > static_cast<int>(islands.size()))
    return Log::Warning(Format("There is no island {0}", islandNumber));
  PlayData::ResetPlayTime();
  const std::string scene = Scenes::current();
  for (const Ref<HairBall>& hairball : FindAllOfType<HairBall>(Search::All)) hairball->object().Destroy();
  PlayData::Golds().Set(islands[islandNumber - 1].startingGold);
  SaveData& save = PlayData::Data();
  // The old facilities are cleared first, then the marina and the cat house are put back at level
  // 1 as the new start.
  save.FacilityDatas().clear();
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("catHouse", 1, 0);
  save.CatVisits().clear();
  save.CatVisits().push_back(std::make_shared<MarinaSlotData>());
  save.SetCurrentIslandIndex(islandNumber - 1);
  PlayData::flags().showTransferEvent = false;
  // The save is written before the scene is loaded again, so the new scene starts from the
  // finished state.
  PlayData::SaveToDisk();
  Scenes::Load(scene);
  Tweens::KillAll();
}

// The game's own transfer moves one island on, so the index it starts from is one short of the one before.
void AdminPopup::TransferIsland(int islandNumber) {
  // For island 3 the index is set to 1, and the transfer then moves it to 2, which is island 3
  // counted from 0.
  PlayData::Data().SetCurrentIslandIndex(islandNumber - 2);
  GameManager::Instance()->TransferIsland();
}

void AdminPopup::AddWorldDrop() { Admin::CreateDummyRewardBox(); }
void AdminPopup::SpawnResidentCatAsGuest() { Admin::SpawnResidentCatAsGuest(); }

// AddPose swaps the pose of a slot in the cat's own list, so the slots are taken from a copy.
void AdminPopup::GetMaxPose() {
  const auto residents = PlayData::Data().ResidentCatDatas();
  for (const auto& cat : residents) {
    const std::vector<PoseData> poses = cat->poseDatas;
    for (const PoseData& pose : poses) cat->AddPose(pose.poseSlotInfo);
  }
}

void AdminPopup::IncreaseCamPresetIndex() {
  // The index moves without a bound here; saving, loading and removing each check it before they
  // touch the list.
  camPresetNumberText->SetText(std::to_string(++GameData::Instance().camPresetIndex));
}

void AdminPopup::DecreaseCamPresetIndex() {
  camPresetNumberText->SetText(std::to_string(--GameData::Instance().camPresetIndex));
}

// A preset is stored at an index that exists, or appended just past the last one; any other index is refused.
void AdminPopup::SaveCameraTransform() {
  GameData& data = GameData::Instance();
  const int index = data.camPresetIndex;
  if (index < 0 || index > static_cast<int>(data.camPresets.size()))
    return Log::Warning(
        Format("no camera preset can be saved at {0}: {1} are stored", index, data.camPresets.size()));
  // Growing the list first gives the write below an element to land on: with three stored, index 3
  // appends a fourth.
  if (index == static_cast<int>(data.camPresets.size())) data.camPresets.emplace_back();
  const Transform& camera = CameraController::Instance()->mainCamera->transform();
  data.camPresets[index] = {camera.position(), camera.rotation()};
}

void AdminPopup::LoadCameraTransform() {
  const GameData& data = GameData::Instance();
  if (!HasPreset(data.camPresetIndex)) return Log::Warning("no cam transform saved!!!");
  const CamTransformInfo& preset = data.camPresets[data.camPresetIndex];
  Transform& camera = CameraController::Instance()->normalCam->transform();
  camera.SetPosition(preset.pos);
  camera.SetRotation(preset.rot);
}

void AdminPopup::RemoveCameraTransform() {
  GameData& data = GameData::Instance();
  if (!HasPreset(data.camPresetIndex)) return Log::Warning("no cam transform saved!!!");
  // Later presets move down by one while the index stays, so it now points at the following
  // preset, or just past the end if the last one was removed.
  data.camPresets.erase(data.camPresets.begin() + data.camPresetIndex);
}

}  // namespace pt
