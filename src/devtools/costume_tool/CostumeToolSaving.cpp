/*
 * Records where part instances sit in the catalogue and writes the placement file. A save runs in
 * a fixed order: BeforeSave shows the instances and notes their parents, the recording step
 * changes a record only where the instance differs from it, SaveData writes the file, and
 * AfterSave hides what the cat does not wear and shows the log. The steps share
 * equippedPartParentMap, which gives the bones, and changedParts, which gathers the log lines. A
 * reset poses the chosen instances from their templates and then goes through the same save.
 */
#include "devtools/costume_tool/CostumeToolManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "cats/talk/CatSound.h"
#include "devtools/costume_tool/CostumePartListItem.h"
#include "devtools/costume_tool/CostumeToolShared.h"
#include "devtools/costume_tool/CostumeToolUI.h"
#include "devtools/costume_tool/ThumbnailCamera.h"
#include "foundation/catalogue/CatAnimState.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/MinTransform.h"
#include "foundation/scene/CameraPresets.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Files.h"
#include "platform/ui/Widget.h"

namespace pt {

using namespace costume_tool;

// Saving.

bool CostumeToolManager::CheckChanged(const MinTransform& stored, const Transform& current) {
  // Position and scale are compared axis by axis in local units: one move step of 0.005 exceeds
  // the tolerance of 0.001 and counts, while rounding noise does not.
  const Vec3 position = current.localPosition();
  const Vec3 scale = current.localScale();
  const Quat rotation = current.localRotation();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(position[i] - stored.position[i]) > PositionTolerance) return true;
    if (std::abs(scale[i] - stored.scale[i]) > PositionTolerance) return true;
  }
  // For unit quaternions the dot is the cosine of half the angle between them, so the limit of
  // 0.999999 lets about 0.16 degrees pass as unchanged; a turn step of 5 degrees gives about
  // 0.99905 and counts.
  const float dot = rotation.x * stored.rotation.x + rotation.y * stored.rotation.y +
                    rotation.z * stored.rotation.z + rotation.w * stored.rotation.w;
  // The negated comparison makes a NaN dot count as changed too.
  return !(dot > RotationDot);
}

void CostumeToolManager::SetTRS(Transform& target, const MinTransform& source) {
  target.SetLocalScale(source.scale);
  target.SetLocalRotation(source.rotation);
  target.SetLocalPosition(source.position);
}

void CostumeToolManager::ShowCostumeParts(bool visible) {
  for (const Ref<SceneObject>& instance : costumeInstances) instance->SetActive(visible);
}

void CostumeToolManager::RecordCostumeParent() {
  // The keys are the instances' addresses, so the map holds only until Load makes new instances.
  equippedPartParentMap.clear();
  for (const Ref<SceneObject>& instance : costumeInstances)
    equippedPartParentMap[&*instance] = instance->parent();
}

void CostumeToolManager::BeforeSave() {
  ShowCostumeParts(true);
  RecordCostumeParent();
}

void CostumeToolManager::AfterSave() {
  // Visibility goes by part key, which is also the instance's name, so a part that sits on two
  // bones gets both its instances shown.
  std::set<std::string> shown;
  for (const auto& [category, key] : equippedCostumeMap) shown.insert(key);
  for (const Ref<SceneObject>& instance : costumeInstances)
    instance->SetActive(shown.contains(instance->name()));
  ShowLog();
}

void CostumeToolManager::CreateOrOverWriteCostumeTransform(const Ref<SceneObject>& instance) {
  instance->SetActive(true);
  const auto found = std::ranges::find(costumePartList, instance->name(), &CostumePartData::name);
  if (found == costumePartList.end()) {
    const std::string line = "no data found, check selected object: " + instance->name();
    Log::Error(line);
    AddLog(line);
    return;
  }
  CostumePartData& part = **found;
  const auto recorded = equippedPartParentMap.find(&*instance);
  // The bone is the parent noted in BeforeSave; an instance that is not in the map falls back to
  // its present parent.
  const std::string bone =
      (recorded != equippedPartParentMap.end() ? recorded->second : instance->parent())->name();
  const std::string mesh = MeshName();
  Log::Warning(Format("currentMesh: {0}, data.name: {1}, part: {2}, parent: {3}", mesh, part.name,
                      instance->name(), bone));
  // The pointer leads to the catalogue's own placement, so assigning through it changes what
  // PlacementText writes later.
  if (MinTransform* stored = part.GetCostumeTransform(mesh, bone)) {
    Log::Warning(
        Format("savedTransform hashcode: {0}", std::to_string(reinterpret_cast<std::uintptr_t>(stored))));
    if (!CheckChanged(*stored, instance->transform())) return;
    Log::Warning("overwrite " + CurrentCatName() + "'s " + instance->name());
    AddLog("overwrite: " + mesh + " - " + instance->name());
    *stored = MinTransform::From(instance->transform());
    return;
  }
  // An instance still where its template has it needs no placement of its own.
  const std::string templateName = part.name + sep + bone;
  const Ref<SceneObject> source = FindTemplate(part.name, bone);
  if (source && !CheckChanged(MinTransform::From(source->transform()), instance->transform())) return;
  Log::Warning("create " + CurrentCatName() + "'s " + templateName);
  AddLog("create: " + mesh + " - " + templateName);
  part.SetCostumeTransform(mesh, bone, MinTransform::From(instance->transform()));
}

// Both saves ask for a chosen part; Save All then records every instance, chosen or not.
bool CostumeToolManager::RecordTransforms(const std::vector<Ref<SceneObject>>& instances, bool force) {
  if (!force && selectedCostumeObjects.empty()) {
    Log::Error("No Selected object!");
    return false;
  }
  ShowCostumeParts(true);
  for (const Ref<SceneObject>& instance : instances) CreateOrOverWriteCostumeTransform(instance);
  // True means the choice was accepted, not that something changed: RunSave then writes the file
  // even if the instances all matched their records.
  return true;
}

bool CostumeToolManager::SaveTransform(bool force) { return RecordTransforms(selectedCostumeObjects, force); }

bool CostumeToolManager::SaveAllTransforms(bool force) { return RecordTransforms(costumeInstances, force); }

void CostumeToolManager::Save(bool force) { RunSave(&CostumeToolManager::SaveTransform, force); }

void CostumeToolManager::SaveAll(bool force) { RunSave(&CostumeToolManager::SaveAllTransforms, force); }

void CostumeToolManager::RunSave(bool (CostumeToolManager::*record)(bool), bool force) {
  BeforeSave();
  if ((this->*record)(force)) {
    // This reorders the tool's list of pointers, so an iterator into it taken before a save may
    // name another part afterwards.
    std::ranges::stable_sort(costumePartList, {}, &CostumePartData::name);
    Log::Warning("CostumeManager Save complete.");
    SaveData();
  }
  // This runs after a refused save as well, because BeforeSave has already made the instances
  // visible.
  AfterSave();
}

void CostumeToolManager::SaveData() {
  // The text is complete before the write begins, which matters because PlacementText may read the
  // map of bodies from this same file.
  if (!Files::WriteText(PlacementFile(), PlacementText(meshesFixed)))
    Log::Error("the placements cannot be written to " + PlacementFile());
  isDirty = false;
}

void CostumeToolManager::ResetCostumeTransform() {
  const std::string key = SelectedKey();
  const std::string mesh = MeshName();
  // The loop walks a copy, so a change to the selection during Save cannot disturb it. Save covers
  // the whole selection in each round, so an instance further on is first recorded as it stands
  // and then again, reset, in its own round.
  for (const Ref<SceneObject>& instance : std::vector(selectedCostumeObjects)) {
    if (key.empty()) return;
    if (instance->name() != key)
      return Log::Error("selected is not the same: " + instance->name() + ", " + key);
    const Ref<SceneObject> parent = instance->parent();
    const Ref<SceneObject> source = FindTemplate(instance->name(), parent->name());
    if (!source) return Log::Error("there is no template " + instance->name() + sep + parent->name());
    SetTRS(instance->transform(), MinTransform::From(source->transform()));
    const auto part = std::ranges::find(costumePartList, instance->name(), &CostumePartData::name);
    if (part == costumePartList.end()) {
      Log::Error("no saved data!");
      continue;
    }
    // An entry is made first where the body has none, so that the lookup after it has something to
    // overwrite.
    if (!(*part)->GetCostumeTransform(mesh, parent->name()))
      (*part)->SetCostumeTransform(mesh, parent->name(), {});
    *(*part)->GetCostumeTransform(mesh, parent->name()) = MinTransform::From(instance->transform());
    // AfterSave shows only parts named in this map; without the entry the part just reset would be
    // hidden.
    equippedCostumeMap[(*part)->category] = (*part)->name;
    // The record already equals the instance here, so for this instance the save finds no
    // difference and just writes the file.
    Save(false);
  }
  if (key.empty()) return;
  Log::Warning("Reset and removed costume part data of " + key + ".");
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::AddLog(const std::string& line) { changedParts.push_back(line); }

void CostumeToolManager::ShowLog() {
  std::string text = "saved:\n";
  for (size_t i = 0; i < changedParts.size(); ++i) text += (i ? "\n" : "") + changedParts[i];
  ui->SetLogText(text);
  // Emptied so that the next save lists only its own changes.
  changedParts.clear();
}

}  // namespace pt
