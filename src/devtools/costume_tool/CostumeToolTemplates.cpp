/*
 * Builds the tool's working set from the part templates and keeps the data files that go with it.
 * Load copies the catalogue's templates under a hidden root, and CreateCostumeParts clones them
 * onto the shown cat's bones, so the cats, their cached child lists and costumePartList must be
 * ready before it. Names tie it together: a template is called key@bone, its instance just key,
 * and the instance's parent is the bone. The rest takes icons with the parts off the cat, fills in
 * placements for body meshes that lack them, and stores camera poses and the placement file.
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

// Templates.

bool CostumeToolManager::IsTemplateNameValid(const std::string& name) {
  // Both tests run, so a name with two problems logs both. The empty check comes first because
  // back() needs at least one character.
  bool valid = true;
  if (name.find(sep) == std::string::npos) {
    Log::Error(Format("{0} does not include {1}!", name, std::string(1, sep)));
    valid = false;
  }
  if (name.empty() || name.back() == ' ') {
    Log::Error("Last char of '" + name + "' is space!");
    valid = false;
  }
  return valid;
}

CostumeCategory CostumeToolManager::GetCategoryFromPath(const std::string& path, const std::string& name) {
  // For "Costume/Hat/rabbit@HatSocket" the prefix goes, then the name, then the slash, which
  // leaves "Hat". The comparison ignores case. A deeper folder such as "Hat/big/" would collapse
  // to "Hatbig" and match no category.
  std::string rest =
      path.starts_with(CostumeTemplateDataPath) ? path.substr(std::strlen(CostumeTemplateDataPath)) : path;
  if (const size_t at = rest.rfind(name); at != std::string::npos) rest.erase(at);
  std::erase(rest, '/');
  for (const CostumeCategory category : EnumValues<CostumeCategory>())
    if (Strings::ToLower(EnumName(category)) == Strings::ToLower(rest)) return category;
  return CostumeCategory::None;
}

// The catalogue's own part records, in its order, of every part whose templates lie under the folder.
void CostumeToolManager::LoadCostumePartDatasFromPath(const std::string& rootPath,
                                                      std::vector<CostumePartData*>& list) {
  list.clear();
  for (CostumePartData& part : CostumeData::Instance().costumePartList) {
    // A single template outside the folder leaves the part out; a part with no bones at all
    // passes, since all_of is true of an empty list.
    const bool under = std::ranges::all_of(
        part.targetNameCatListPairs,
        [&](const TargetNameCatListPair& bone) { return bone.costumeTemplate.starts_with(rootPath); });
    // The list holds pointers to the catalogue's records, so edits made through it are edits to
    // the catalogue, and the records must stay where they are while the tool holds them.
    if (under) list.push_back(&part);
  }
}

// One template for each part and bone, its name and folder checked, and then the part instances made.
void CostumeToolManager::Load() {
  // Old instances go before new ones are made, and the lists that refer to them are emptied with
  // them, so that neither the selection nor the handles keep hold of a destroyed object.
  for (const Ref<SceneObject>& instance : costumeInstances) instance->DestroyImmediately();
  costumeInstances.clear();
  selectedCostumeObjects.clear();
  editorObjects.clear();
  if (templateRoot) templateRoot->DestroyImmediately();
  sourceCostumeTemplates.clear();
  templateRoot = SceneObject::Create("templates", &stage->stage());
  // The root is inactive, so the templates themselves stay out of sight; they serve as the source
  // for clones and as the reference pose for saves and resets.
  templateRoot->SetActive(false);
  for (const CostumePartData* part : costumePartList) {
    for (const TargetNameCatListPair& bone : part->targetNameCatListPairs) {
      const std::string name = TemplateName(bone.costumeTemplate);
      if (!IsTemplateNameValid(name)) continue;
      // A wrong folder is only logged and the template still loads, unlike a bad name or a missing
      // template, which skips it.
      if (GetCategoryFromPath(bone.costumeTemplate, name) != part->category)
        Log::Error("the template " + bone.costumeTemplate + " is not in the folder of " +
                   EnumName(part->category));
      if (!Templates::Exists(bone.costumeTemplate)) {
        Log::Error("there is no template " + bone.costumeTemplate);
        continue;
      }
      const Ref<SceneObject> source = Templates::Instantiate(bone.costumeTemplate, templateRoot);
      // The name must be key@bone, because KeyOf, BoneOf and the search for a template split or
      // match it.
      source->SetName(name);
      sourceCostumeTemplates.push_back(source);
    }
  }
  // Cleared so that the lines added to the report below come from CreateCostumeParts alone.
  changedParts.clear();
  CreateCostumeParts();
  std::string text = Format("loaded: {0} templates, {1} part instances", sourceCostumeTemplates.size(),
                            costumeInstances.size());
  for (const std::string& line : changedParts) text += "\n" + line;
  changedParts.clear();
  if (isDirty) text += "\nnot written yet: Save All writes them";
  ui->SetLogText(text);
  // What was chosen before is chosen again, as the new instances.
  if (const std::string key = SelectedKey(); !key.empty()) selectedCostumeObjects = Instances(key);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) instance->SetActive(true);
  // Hands the new instances to the handles, which were left holding nothing.
  SyncEditorCostumeObject();
}

// Each template copied onto the shown cat's bone, where the cat's body's placement puts it. A bone that the
// body has no placement for takes the template's own pose, and so does every other body without one there.
void CostumeToolManager::CreateCostumeParts() {
  // Body mesh names are looked up once per cat here, since the loop below needs them again for
  // each template.
  std::map<const SceneObject*, std::string> meshes;
  for (const Ref<SceneObject>& cat : cats) meshes[&*cat] = GetMeshNameFromCat(*cat);
  for (const Ref<SceneObject>& source : sourceCostumeTemplates) {
    const std::string key = KeyOf(source->name());
    const auto part = std::ranges::find(costumePartList, key, &CostumePartData::name);
    if (!currentCat) {
      Log::Error("currentCat is null!");
      continue;
    }
    if (part == costumePartList.end()) {
      Log::Error("no data found!: " + source->name());
      continue;
    }
    const std::string boneName = BoneOf(source->name());
    const Ref<SceneObject> bone = FindTargetTransform(boneName);
    if (!bone) {
      Log::Error("targetTransform of '" + key + "' is null!: " + boneName);
      continue;
    }
    const Ref<SceneObject> instance = source->Clone(bone);
    // A stored placement for the shown cat's body wins over the template's pose.
    if (const MinTransform* placement = (*part)->GetCostumeTransform(meshes[&*currentCat], boneName)) {
      SetTRS(instance->transform(), *placement);
    } else {
      const MinTransform pose = MinTransform::From(source->transform());
      SetTRS(instance->transform(), pose);
      // The pose goes to every body without a placement at this bone, the shown cat's included.
      // Cats that share a mesh get one entry: the first adds it and the next finds it there.
      for (const Ref<SceneObject>& cat : cats) {
        const std::string& mesh = meshes[&*cat];
        if ((*part)->GetCostumeTransform(mesh, boneName)) continue;
        (*part)->SetCostumeTransform(mesh, boneName, pose);
        AddLog("copied: " + mesh + " - " + source->name());
      }
      // The new placements exist only in memory until a save writes them; Load tells the author
      // so.
      isDirty = true;
    }
    // The bone is dropped from the name, so "rabbit@HatSocket" becomes "rabbit", the key by which
    // saving and showing look the instance up.
    instance->SetName(key);
    instance->SetLayerRecursively(currentCat->layer());
    instance->SetActive(false);
    costumeInstances.push_back(instance);
  }
}

// Moving the instances as a group, for the part icon.

void CostumeToolManager::DetachCostumesFromParents() {
  // The parents are noted before the move, as AttachCostumesToParents has no other record of which
  // bone an instance came from.
  RecordCostumeParent();
  for (const Ref<SceneObject>& instance : costumeInstances)
    instance->SetParent(&stage->stage(), Keep::WorldPose);
}

void CostumeToolManager::AttachCostumesToParents() {
  // An instance without a recorded parent stays where it is. Keeping the world pose leaves the
  // parts in place through the round trip.
  for (const Ref<SceneObject>& instance : costumeInstances)
    if (const auto recorded = equippedPartParentMap.find(&*instance); recorded != equippedPartParentMap.end())
      instance->SetParent(recorded->second, Keep::WorldPose);
}

void CostumeToolManager::ShowCat(bool visible) {
  if (currentCat) currentCat->SetActive(visible);
}

// Thumbnails.

void CostumeToolManager::OnSaveCatThumbnailButtonClick() {
  if (!currentCat) return;
  Camera& camera = *thumbnailCamera->cam;
  // The camera's own background is put back after the shot; alpha 0 is what makes the icon's
  // background clear.
  const Color background = camera.backgroundColor;
  camera.backgroundColor = Color(0, 0, 0, 0);
  thumbnailCamera->SaveCatThumbnail(currentCat->name());
  camera.backgroundColor = background;
  ui->SetLogText("icon: " + ThumbnailCamera::ThumbnailFile("Cat." + currentCat->name()).filename().string());
}

// Every part shown at this moment, in every category, without the cat.
void CostumeToolManager::OnSaveCostumeThumbnailButtonClick() {
  if (!selectedCostumePartListItem) return Log::Error("selectedCostumePartListItem is null");
  // The row may show another part since the list was filled again; the choice is the part it showed.
  const std::string key = SelectedKey();
  if (std::ranges::find(costumePartList, key, &CostumePartData::name) == costumePartList.end())
    return Log::Error("selectedCostumePartListItem.Data is null");
  // The parts leave the bones before the cat is hidden, since as its children they would vanish
  // with it. Afterwards the cat is shown first and the parts go back on.
  DetachCostumesFromParents();
  ShowCat(false);
  Camera& camera = *thumbnailCamera->cam;
  const Color background = camera.backgroundColor;
  camera.backgroundColor = Color(0, 0, 0, 0);
  thumbnailCamera->SaveCostumeThumbnail(key);
  camera.backgroundColor = background;
  ShowCat(true);
  AttachCostumesToParents();
  ui->SetLogText("icon: " + ThumbnailCamera::ThumbnailFile("Costume." + key).filename().string());
}

// Cat bodies.

std::string CostumeToolManager::GetMeshNameFromCat(const SceneObject& cat) {
  // Only direct children are searched, and the first skinned renderer decides the body. A cat
  // without one, or whose mesh is missing or has a blank name, raises an exception rather than
  // returning an empty name.
  for (const Ref<SceneObject>& child : cat.children()) {
    const Ref<MeshRenderer> renderer = child->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->isSkinned()) continue;
    if (!renderer->mesh()) throw std::runtime_error("shared mesh not exist: " + cat.name());
    if (Strings::Trim(renderer->mesh()->name).empty())
      throw std::runtime_error("shared mesh name not valid: " + cat.name());
    return renderer->mesh()->name;
  }
  throw std::runtime_error("skinned mesh renderer not exist: " + cat.name());
}

void CostumeToolManager::CacheCatChildTransforms(SceneObject& cat) {
  // The list is taken once per cat and not refreshed, so objects hung on the cat later, such as
  // part instances, are not found through it.
  if (catChildTransformMap.contains(&cat)) return Log::Warning("key " + cat.name() + " already exists!");
  catChildTransformMap[&cat] = cat.Descendants(Search::All);
}

const std::vector<Ref<SceneObject>>& CostumeToolManager::GetChildTransforms(const SceneObject& cat) const {
  const auto found = catChildTransformMap.find(&cat);
  if (found == catChildTransformMap.end())
    throw std::runtime_error(Format("key {0} does not exist!: {1}", cat.name(),
                                    std::to_string(reinterpret_cast<std::uintptr_t>(&cat))));
  return found->second;
}

// The first child of that name wins, so bone names should be unique within a cat. It throws if the
// shown cat was never cached, and returns null if there is no cat or no such bone.
Ref<SceneObject> CostumeToolManager::FindTargetTransform(const std::string& name) const {
  if (!currentCat) return nullptr;
  for (const Ref<SceneObject>& transform : GetChildTransforms(*currentCat))
    if (transform && transform->name() == name) return transform;
  return nullptr;
}

// Each cat kind's body mesh, put in the map of bodies; the distinct meshes in the order first seen.
std::vector<std::string> CostumeToolManager::GetMeshNameFromCats() {
  StringStringMap& bodies = CostumeData::Instance().catNameMeshMap;
  // The map is rebuilt from the loaded cats, so an entry for a kind that is not loaded disappears.
  // Three cats with meshes A, B and A give three entries here but only A and B in the result.
  bodies.Clear();
  std::vector<std::string> meshes;
  for (const Ref<SceneObject>& cat : cats) {
    const std::string mesh = GetMeshNameFromCat(*cat);
    Log::Warning("x: " + cat->name() + ", meshName: " + mesh);
    bodies[cat->name()] = mesh;
    if (std::ranges::find(meshes, mesh) == meshes.end()) meshes.push_back(mesh);
  }
  return meshes;
}

// Gives every body mesh that lacks a placement at a template's bone the placement of the reference body.
void CostumeToolManager::FixCatMeshes() {
  const std::vector<std::string> meshes = GetMeshNameFromCats();
  std::string listed;
  for (const std::string& mesh : meshes) listed += mesh + "\n";
  Log::Warning(Format("catMeshes:\n{0}", listed));
  int added = 0;
  for (const Ref<SceneObject>& source : sourceCostumeTemplates) {
    const std::string key = KeyOf(source->name());
    const std::string boneName = BoneOf(source->name());
    Log::Warning("dataKey: " + key + ", targetTransformName: " + boneName);
    const auto part = std::ranges::find(costumePartList, key, &CostumePartData::name);
    // An unknown key ends the run before the file is written and before meshesFixed is set.
    if (part == costumePartList.end()) return Log::Error("no data found!: " + source->name());
    TargetNameCatListPair& bone = (*part)->GetTargetNameCatListPair(boneName);
    std::vector<std::string> missing;
    for (const std::string& mesh : meshes)
      if (!bone.GetCatCostumeTransform(mesh)) missing.push_back(mesh);
    std::string text;
    for (const std::string& mesh : missing) text += mesh + "\n";
    Log::Warning(Format("missingMeshes:\n{0}", text));
    if (missing.empty()) continue;
    // Without a placement on the reference body there is nothing to copy; such meshes stay as they are.
    const MinTransform* reference = bone.GetCatCostumeTransform(ReferenceMesh);
    if (!reference) continue;
    // Copied by value because the push_back calls below may move the vector's elements, and with
    // them the placement the pointer refers to.
    const MinTransform copy = *reference;
    for (const std::string& mesh : missing) bone.catCostumeTransformPairs.push_back({mesh, copy});
    // Keeps the entries in order of mesh name, so that the file's text does not depend on the
    // order in which bodies were added.
    std::ranges::stable_sort(bone.catCostumeTransformPairs, {}, &CatCostumeTransformPair::catMeshName);
    // With five meshes, three of them already placed at this bone, this adds 2 to the count.
    added += static_cast<int>(missing.size());
  }
  // Must be set before SaveData, which passes it to PlacementText. It stays set, so later saves
  // also take the map of bodies from memory.
  meshesFixed = true;
  SaveData();
  ui->SetLogText(Format("meshes: {0} bodies, {1} meshes, {2} placements added{3}",
                        CostumeData::Instance().catNameMeshMap.size(), meshes.size(), added,
                        sourceCostumeTemplates.empty() ? "; Load the templates to fill their bones" : ""));
}

// Camera presets.

std::string CostumeToolManager::PresetFile() {
  return Assets::Path("catalogue/CostumeCamPresetData/presets.json").string();
}

void CostumeToolManager::SaveCameraPreset(int slot) {
  if (slot < 0 || slot >= PresetCount) return;
  Log::Warning(Format("save at {0}, {1}", slot, SlotName(slot)));
  CostumeCamPresetData& presets = CostumeCamPresetData::Instance();
  // Pads a shorter list with empty slots, so the index below is valid; poses already kept are not
  // touched.
  presets.camPresets.resize(PresetCount);
  const Transform& transform = stage->camera().transform();
  presets.camPresets[slot] = CamTransformInfo{transform.position(), transform.rotation()};
  // An empty slot stays null, so that it reads back empty.
  std::string text = "{\"camPresets\": [";
  for (size_t i = 0; i < presets.camPresets.size(); ++i)
    text += (i ? ",\n  " : "\n  ") + (presets.camPresets[i] ? ToJsonText(*presets.camPresets[i]) : "null");
  if (!Files::WriteText(PresetFile(), text + "\n]}\n"))
    Log::Error("the camera presets cannot be written to " + PresetFile());
}

void CostumeToolManager::LoadCameraPreset(int slot) {
  if (slot < 0 || slot >= PresetCount) return;
  Log::Warning(Format("load at {0}, {1}", slot, SlotName(slot)));
  CostumeCamPresetData& presets = CostumeCamPresetData::Instance();
  presets.camPresets.resize(PresetCount);
  const std::optional<CamTransformInfo>& preset = presets.camPresets[slot];
  // An empty slot leaves the camera where it is.
  if (!preset) return Log::Warning("no cam transform saved!!!");
  stage->camera().transform().SetPosition(preset->pos);
  stage->camera().transform().SetRotation(preset->rot);
}

// The placement file.

std::string CostumeToolManager::PlacementFile() {
  return Assets::Path("catalogue/CostumeData/placements.json").string();
}

// One part to a line, as the file is kept, in the order of the parts' keys, with only the placements.
std::string CostumeToolManager::PlacementText(bool bodiesFromMemory) const {
  std::vector<const CostumePartData*> parts;
  // Pointers are sorted instead of the records, so the catalogue keeps its order and the pointers
  // held in costumePartList stay good.
  for (const CostumePartData& part : CostumeData::Instance().costumePartList) parts.push_back(&part);
  std::ranges::stable_sort(parts, {}, &CostumePartData::name);
  std::string text = "{\n  \"costumePartList\": [\n";
  for (size_t i = 0; i < parts.size(); ++i) {
    text += "    {\"name\": " + ToJsonText(parts[i]->name) +
            ", \"targetNameCatListPairs\": " + ToJsonText(parts[i]->targetNameCatListPairs) + "}";
    // The last part gets no comma, as JSON does not allow a trailing one.
    text += i + 1 < parts.size() ? ",\n" : "\n";
  }
  text += "  ]";
  // The map of bodies is kept as the file has it, unless the meshes were fixed.
  if (bodiesFromMemory) {
    std::string bodies;
    for (const auto& [kind, mesh] : CostumeData::Instance().catNameMeshMap)
      bodies += (bodies.empty() ? "\n    " : ",\n    ") + ToJsonText(kind) + ": " + ToJsonText(mesh);
    text += ",\n  \"catNameMeshMap\": {" + bodies + "\n  }";
  } else if (const auto file = Files::ReadText(PlacementFile())) {
    const Json old = Json::Parse(*file);
    // If the file cannot be read or has no such map, the key is left out of the new text.
    if (const Json* bodies = old.Find("catNameMeshMap")) text += ",\n  \"catNameMeshMap\": " + bodies->Dump();
  }
  return text + "\n}\n";
}

}  // namespace pt
