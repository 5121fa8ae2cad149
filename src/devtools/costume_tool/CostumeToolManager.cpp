#include "devtools/costume_tool/CostumeToolManager.h"

#include "devtools/costume_tool/CostumeToolUI.h"

#include <algorithm>
#include <set>

#include "cats/Cat.h"
#include "cats/CatData.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimState.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/MinTransform.h"
#include "foundation/scene/CameraPresets.h"
#include "platform/animation/Animator.h"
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
#include "platform/render/QuadRenderers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

constexpr float PositionTolerance = 0.001f;
constexpr float RotationDot = 0.999999f;
constexpr const char* CostumeTemplateDataPath = "Costume/";
constexpr const char* DummyPrefix = "[0]0";
constexpr int PresetCount = CostumeToolUI::PresetCount;
constexpr CostumeCategory WornCategories[] = {CostumeCategory::Back,    CostumeCategory::Bracelet,
                                              CostumeCategory::Glasses, CostumeCategory::Hat,
                                              CostumeCategory::Mask,    CostumeCategory::Necklace};

Vec3 Axis(int axis) {
  Vec3 direction(0);
  direction[axis] = 1;
  return direction;
}

// Stepping wraps round both ends; an entry not in the list counts as one before the first.
int Stepped(int index, int step, int count) {
  const int next = (index + step) % count;
  return next < 0 ? count - 1 : next;
}

std::string SlotName(int slot) {
  return slot <= static_cast<int>(CostumeCategory::Necklace) ? EnumName(static_cast<CostumeCategory>(slot))
                                                             : std::to_string(slot);
}

std::string TemplateName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

REGISTER_COMPONENT(CostumeToolManager);

void CostumeToolManager::OnCreate() {
  // The tool's scene opens without the game's loading, so it readies the catalogue itself.
  static bool catalogueReady = false;
  if (!std::exchange(catalogueReady, true)) GameData::Instance().Initialize();
  for (const std::string& skin : GameData::Instance().catSkins) catKeys.push_back(TemplateName(skin));
  animNames.push_back("rebind");
  for (const CatAnimState state : EnumValues<CatAnimState>())
    if (state != CatAnimState::None) animNames.push_back(EnumName(state));
  animNames.push_back(EnumName(CatAnimState::None));
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) equippedCostumeMap[category] = "";

  ui = FindOfType<CostumeToolUI>(Search::All);
}

void CostumeToolManager::OnStart() {
  Camera& camera = stage->camera();
  camera.orthographic = true;
  camera.orthographicSize = 1.3f;
  cameraController.targetPosition = stage->stage().transform().position() + WorldUp * 1.1f;
  ui->Init();
  InitCats();
  ui->InitCatButtons();
  ShowCat();
  ui->ShowCategoryMenu(CostumeCategory::All, "");
}

void CostumeToolManager::OnUpdate() {
  if (Input::KeyDown(Key::LeftArrow)) ChangeAnim(-1);
  if (Input::KeyDown(Key::RightArrow)) ChangeAnim(1);
  if (Input::KeyDown(Key::UpArrow)) ChangeCat(-1);
  if (Input::KeyDown(Key::DownArrow)) ChangeCat(1);
  if (Input::KeyDown(Key::B) && cat) cat->animator->animator->SetTrigger("blink");

  const Rect view = stage->widget().ScreenRect();
  cameraController.Attach(stage->camera(), view);
  const Vec2 pointer = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
  cameraController.Update(!view.Contains(pointer) || ui->OverMenus(pointer));
  // The preview follows the view a few times a second while the thumbnail controls are out.
  if (!ui->thumbnailShown)
    previewFrames = 0;
  else if (++previewFrames % 10 == 1)
    UpdateThumbnailPreview();
}

void CostumeToolManager::UpdateThumbnailPreview() {
  Camera& camera = stage->camera();
  const Color background = camera.backgroundColor;
  camera.backgroundColor = Color(0, 0, 0, 0);
  Picture picture = Renderer::Instance().Capture(camera, PreviewWidth, PreviewWidth);
  camera.backgroundColor = background;
  ui->SetThumbnailPreview(std::move(picture));
}

// Cats.

void CostumeToolManager::ChangeCat(int step) {
  if (catKeys.empty()) return;
  catIndex = Stepped(catIndex, step, static_cast<int>(catKeys.size()));
  ShowCat();
}

void CostumeToolManager::OnCatButtonClick(int index) {
  if (index < 0 || index >= std::ssize(catKeys)) return;
  if (cat) cat->animator->animator->Rebind();
  catIndex = index;
  ShowCat();
}

// A copy of every cat kind, each hidden until it is shown.
void CostumeToolManager::InitCats() {
  for (const std::string& key : catKeys) {
    const Ref<Cat> copy = CatManager::SpawnRenderOnlyCat(std::make_shared<CatData>(key), catSpot, true);
    if (copy) copy->object().SetActive(false);
    cats.push_back(copy);
  }
}

void CostumeToolManager::ShowCat() {
  if (cat) cat->object().SetActive(false);
  cat = catIndex < std::ssize(cats) ? cats[catIndex] : nullptr;
  if (!cat) return;
  cat->object().SetActive(true);
  ReassignCostumeParts();
  ui->InitAnimButtons();
  SetCurrentCatText(MeshName() + " - " + catKeys[catIndex]);
  SetCurrentAnimText("none");
  OnAnimationButtonClick(currentAnimName);
}

Ref<CatCostume> CostumeToolManager::Costume() const {
  return cat ? cat->object().GetComponentInChildren<CatCostume>(Search::All) : nullptr;
}

std::string CostumeToolManager::MeshName() const {
  const Ref<CatCostume> costume = Costume();
  return costume ? costume->GetMeshNameFromCat() : "";
}

// Each category's part, placed by the shown cat's own body's placements.
void CostumeToolManager::ReassignCostumeParts() {
  const Ref<CatCostume> costume = Costume();
  if (!costume) return;
  for (const CostumeCategory category : WornCategories) {
    costume->RemoveCostume(category);
    if (!equippedCostumeMap[category].empty()) costume->ApplyCostume(category, equippedCostumeMap[category]);
  }
  UpdateSelectedObjectTexts();
}

// Animations.

void CostumeToolManager::OnAnimationButtonClick(const std::string& name) {
  if (!cat) return;
  Animator& animator = *cat->animator->animator;
  if (Strings::Trim(name).empty()) return animator.Rebind();
  // A state the cats don't have leaves the cat as it was.
  animator.CrossFade(name, AnimationFadeSeconds);
  currentAnimName = name;
  SetCurrentAnimText(name);
}

void CostumeToolManager::ChangeAnim(int step) {
  if (!cat || animNames.empty()) return;
  const auto found = std::ranges::find(animNames, currentAnimName);
  const int index = found == animNames.end() ? -1 : static_cast<int>(found - animNames.begin());
  currentAnimName = animNames[Stepped(index, step, static_cast<int>(animNames.size()))];
  cat->animator->animator->CrossFade(currentAnimName, AnimationFadeSeconds);
  SetCurrentAnimText(currentAnimName);
}

void CostumeToolManager::RebindAnimation() {
  if (cat) cat->animator->animator->Rebind();
  currentAnimName.clear();
}

// The part list.

void CostumeToolManager::OnClickItem(const std::string& partKey) {
  const CostumePartData* part = CostumeData::Instance().Find(partKey);
  if (!part) return;
  ui->SelectRow(selectedPart, false);
  equippedCostumeMap[part->category] = partKey;
  selectedPart = partKey;
  selectedObjectsKey = partKey;
  ui->SelectRow(partKey, true);
  ReassignCostumeParts();
}

void CostumeToolManager::RemoveCostume(CostumeCategory category) {
  if (category == CostumeCategory::None) return;
  if (category == CostumeCategory::All) {
    for (const CostumeCategory each : WornCategories) RemoveCostume(each);
    selectedObjectsKey.clear();
    return UpdateSelectedObjectTexts();
  }
  const std::string dummy = DummyPrefix + EnumName(category);
  equippedCostumeMap[category] = dummy;
  selectedObjectsKey = dummy;
  ReassignCostumeParts();
}

std::vector<Ref<SceneObject>> CostumeToolManager::Instances(const std::string& partKey) const {
  std::vector<Ref<SceneObject>> instances;
  if (!cat || partKey.empty()) return instances;
  std::vector<Ref<SceneObject>> stack{&cat->object()};
  while (!stack.empty()) {
    const Ref<SceneObject> next = stack.back();
    stack.pop_back();
    if (next->name() == partKey && next != &cat->object()) instances.push_back(next);
    for (const Ref<SceneObject>& child : next->children()) stack.push_back(child);
  }
  return instances;
}

std::vector<Ref<SceneObject>> CostumeToolManager::SelectedObjects() const {
  return Instances(selectedObjectsKey);
}

// The handles.

void CostumeToolManager::Move(int axis, float steps) {
  for (const Ref<SceneObject>& instance : SelectedObjects()) {
    Transform& transform = instance->transform();
    transform.SetLocalPosition(transform.localPosition() + Axis(axis) * (MoveStep * steps));
  }
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::Turn(int axis, float steps) {
  for (const Ref<SceneObject>& instance : SelectedObjects())
    instance->transform().Rotate(Axis(axis) * (TurnStep * steps));
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::Scale(float factor) {
  for (const Ref<SceneObject>& instance : SelectedObjects())
    instance->transform().SetLocalScale(instance->transform().localScale() * factor);
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::UpdateSelectedObjectTexts() {
  const auto instances = SelectedObjects();
  ui->SetSelectedCostumeObjectText(instances.empty()
                                       ? ""
                                       : selectedObjectsKey + " " +
                                             MinTransform::From(instances.front()->transform()).ToString());
}

// Saving.

bool CostumeToolManager::CheckChanged(const MinTransform& stored, const Transform& current) {
  const Vec3 position = current.localPosition();
  const Vec3 scale = current.localScale();
  const Quat rotation = current.localRotation();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(position[i] - stored.position[i]) > PositionTolerance) return true;
    if (std::abs(scale[i] - stored.scale[i]) > PositionTolerance) return true;
  }
  const float dot = rotation.x * stored.rotation.x + rotation.y * stored.rotation.y +
                    rotation.z * stored.rotation.z + rotation.w * stored.rotation.w;
  return !(dot > RotationDot);
}

std::optional<MinTransform> CostumeToolManager::TemplatePose(const std::string& templatePath) const {
  if (!Templates::Exists(templatePath)) return std::nullopt;
  const Ref<SceneObject> copy = Templates::Instantiate(templatePath);
  const MinTransform pose = MinTransform::From(copy->transform());
  copy->DestroyImmediately();
  return pose;
}

void CostumeToolManager::CreateOrOverWriteCostumeTransform(const Ref<SceneObject>& instance) {
  CostumePartData* part = CostumeData::Instance().Find(instance->name());
  if (!part) {
    const std::string line = "no data found, check selected object: " + instance->name();
    Log::Error(line);
    AddLog(line);
    return;
  }
  const std::string bone = instance->parent()->name();
  const std::string mesh = MeshName();
  Log::Warning(Format("currentMesh: {0}, data.name: {1}, part: {2}, parent: {3}", mesh, part->name,
                      instance->name(), bone));
  if (MinTransform* stored = part->GetCostumeTransform(mesh, bone)) {
    if (!CheckChanged(*stored, instance->transform())) return;
    Log::Warning("overwrite " + catKeys[catIndex] + "'s " + instance->name());
    AddLog("overwrite: " + mesh + " - " + instance->name());
    *stored = MinTransform::From(instance->transform());
    return;
  }
  // A part still where its template has it needs no placement of its own.
  const std::string& templatePath = part->GetCostumeTemplate(bone);
  const std::optional<MinTransform> pose = TemplatePose(templatePath);
  if (pose && !CheckChanged(*pose, instance->transform())) return;
  Log::Warning("create " + catKeys[catIndex] + "'s " + TemplateName(templatePath));
  AddLog("create: " + mesh + " - " + TemplateName(templatePath));
  part->SetCostumeTransform(mesh, bone, MinTransform::From(instance->transform()));
}

void CostumeToolManager::Save(bool force) {
  const auto selected = SelectedObjects();
  if (!force && selected.empty()) {
    Log::Error("No Selected object!");
    return ShowLog();
  }
  for (const Ref<SceneObject>& instance : selected) CreateOrOverWriteCostumeTransform(instance);
  WriteCatalogue();
}

void CostumeToolManager::SaveAll(bool force) {
  if (!force && SelectedObjects().empty()) {
    Log::Error("No Selected object!");
    return ShowLog();
  }
  for (const CostumeCategory category : WornCategories)
    for (const Ref<SceneObject>& instance : Instances(equippedCostumeMap[category]))
      CreateOrOverWriteCostumeTransform(instance);
  WriteCatalogue();
}

void CostumeToolManager::WriteCatalogue() {
  Log::Warning("CostumeManager Save complete.");
  if (!Files::WriteText(PlacementFile(), PlacementText(meshesFixed)))
    Log::Error("the placements cannot be written to " + PlacementFile());
  isDirty = false;
  ShowLog();
}

void CostumeToolManager::ResetCostumeTransform() {
  const std::string mesh = MeshName();
  for (const Ref<SceneObject>& instance : SelectedObjects()) {
    if (selectedPart.empty()) return;
    if (instance->name() != selectedPart)
      return Log::Error("selected is not the same: " + instance->name() + ", " + selectedPart);
    const Ref<SceneObject> bone = instance->parent();
    CostumePartData* part = CostumeData::Instance().Find(instance->name());
    const std::optional<MinTransform> pose =
        part ? TemplatePose(part->GetCostumeTemplate(bone->name())) : std::nullopt;
    if (!pose) return Log::Error("no template for " + instance->name() + sep + bone->name());
    instance->transform().SetLocalPose(pose->position, pose->rotation, pose->scale);
    if (!part->GetCostumeTransform(mesh, bone->name())) part->SetCostumeTransform(mesh, bone->name(), {});
    *part->GetCostumeTransform(mesh, bone->name()) = MinTransform::From(instance->transform());
    equippedCostumeMap[part->category] = part->name;
  }
  if (selectedPart.empty()) return;
  Save(false);
  Log::Warning("Reset and removed costume part data of " + selectedPart + ".");
}

void CostumeToolManager::AddLog(const std::string& line) { changedParts.push_back(line); }
void CostumeToolManager::SetCurrentCatText(const std::string& text) { ui->SetCurrentCatText(text); }
void CostumeToolManager::SetCurrentAnimText(const std::string& text) { ui->SetCurrentAnimText(text); }
void CostumeToolManager::SetLogText(const std::string& text) { ui->SetLogText(text); }

void CostumeToolManager::ShowLog() {
  std::string text = "saved:\n";
  for (size_t i = 0; i < changedParts.size(); ++i) text += (i ? "\n" : "") + changedParts[i];
  SetLogText(text);
  changedParts.clear();
}

// Templates.

bool CostumeToolManager::IsTemplateNameValid(const std::string& name) {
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
  std::string rest =
      path.starts_with(CostumeTemplateDataPath) ? path.substr(std::strlen(CostumeTemplateDataPath)) : path;
  if (const size_t at = rest.rfind(name); at != std::string::npos) rest.erase(at);
  std::erase(rest, '/');
  for (const CostumeCategory category : EnumValues<CostumeCategory>())
    if (Strings::ToLower(EnumName(category)) == Strings::ToLower(rest)) return category;
  return CostumeCategory::None;
}

// Every part's template for each of its bones: the name must hold the part and the bone, and the folder the
// part's category. A cat body with no placement at a bone gets the template's own pose.
void CostumeToolManager::Load() {
  sourceCostumeTemplates.clear();
  std::set<std::string> meshes;
  for (const auto& [kind, mesh] : CostumeData::Instance().catNameMeshMap) meshes.insert(mesh);
  int filled = 0;
  for (CostumePartData& part : CostumeData::Instance().costumePartList) {
    for (TargetNameCatListPair& bone : part.targetNameCatListPairs) {
      const std::string name = TemplateName(bone.costumeTemplate);
      if (!IsTemplateNameValid(name)) continue;
      if (name.substr(0, name.find(sep)) != part.name) {
        Log::Error("no data found!: " + name);
        continue;
      }
      if (GetCategoryFromPath(bone.costumeTemplate, name) != part.category)
        Log::Error("the template " + bone.costumeTemplate + " is not in the folder of " +
                   EnumName(part.category));
      const std::optional<MinTransform> pose = TemplatePose(bone.costumeTemplate);
      if (!pose) {
        Log::Error("there is no template " + bone.costumeTemplate);
        continue;
      }
      sourceCostumeTemplates.push_back(name);
      for (const std::string& mesh : meshes) {
        if (bone.GetCatCostumeTransform(mesh)) continue;
        bone.SetCatCostumeTransform(mesh, *pose);
        ++filled;
        isDirty = true;
      }
    }
  }
  SetLogText(
      Format("loaded: {0} templates, {1} placements from templates", sourceCostumeTemplates.size(), filled));
  ReassignCostumeParts();
}

// Thumbnails.

std::filesystem::path CostumeToolManager::ThumbnailFile(const std::string& spriteKey) {
  return DataFolder::Root() / "thumbnails" / (spriteKey + ".png");
}

void CostumeToolManager::Capture(const std::string& spriteKey) {
  Camera& camera = stage->camera();
  const Color background = camera.backgroundColor;
  camera.backgroundColor = Color(0, 0, 0, 0);
  const Picture picture = Renderer::Instance().Capture(camera, ThumbnailWidth, ThumbnailWidth);
  camera.backgroundColor = background;
  const std::filesystem::path file = ThumbnailFile(spriteKey);
  if (!Files::Write(file, picture.EncodePng()))
    return Log::Error("the icon cannot be written to " + file.string());
  Log::Info("SaveThumbnail() done: " + file.string());
  SetLogText("icon: " + file.filename().string());
}

void CostumeToolManager::OnSaveCatThumbnailButtonClick() {
  if (cat) Capture("Cat." + catKeys[catIndex]);
}

// What the cat wears, without the cat: every part shown, and none of the body.
void CostumeToolManager::OnSaveCostumeThumbnailButtonClick() {
  if (selectedPart.empty()) return Log::Error("selectedCostumePartListItem is null");
  if (!CostumeData::Instance().Find(selectedPart))
    return Log::Error("selectedCostumePartListItem.Data is null");
  std::set<const SceneObject*> parts;
  for (const CostumeCategory category : WornCategories)
    for (const Ref<SceneObject>& instance : Instances(equippedCostumeMap[category])) parts.insert(&*instance);
  std::vector<Ref<MeshRenderer>> hidden;
  for (const Ref<MeshRenderer>& renderer : cat->object().GetComponentsInChildren<MeshRenderer>(Search::All)) {
    bool onPart = false;
    for (const SceneObject* at = &renderer->object(); at && !onPart; at = at->parent().get())
      onPart = parts.contains(at);
    if (onPart || !renderer->enabled()) continue;
    renderer->SetEnabled(false);
    hidden.push_back(renderer);
  }
  std::vector<Ref<BlobShadow>> shadows;
  for (const Ref<BlobShadow>& shadow : cat->object().GetComponentsInChildren<BlobShadow>(Search::All))
    if (shadow->enabled()) shadows.push_back(shadow);
  for (const Ref<BlobShadow>& shadow : shadows) shadow->SetEnabled(false);
  Capture("Costume." + selectedPart);
  for (const Ref<MeshRenderer>& renderer : hidden) renderer->SetEnabled(true);
  for (const Ref<BlobShadow>& shadow : shadows) shadow->SetEnabled(true);
}

// Cat bodies.

// Each cat kind's body mesh, put in the map of bodies; the distinct meshes in the order first seen.
std::vector<std::string> CostumeToolManager::GetMeshNameFromCats() {
  StringStringMap& bodies = CostumeData::Instance().catNameMeshMap;
  bodies.Clear();
  std::vector<std::string> meshes;
  for (size_t i = 0; i < cats.size() && i < catKeys.size(); ++i) {
    const Ref<CatCostume> costume =
        cats[i] ? cats[i]->object().GetComponentInChildren<CatCostume>(Search::All) : nullptr;
    const std::string mesh = costume ? costume->GetMeshNameFromCat() : "";
    Log::Warning("x: " + catKeys[i] + ", meshName: " + mesh);
    bodies[catKeys[i]] = mesh;
    if (std::ranges::find(meshes, mesh) == meshes.end()) meshes.push_back(mesh);
  }
  return meshes;
}

// Gives every body mesh that lacks a placement at a part's bone the placement of the reference body.
void CostumeToolManager::FixCatMeshes() {
  const std::vector<std::string> meshes = GetMeshNameFromCats();
  std::string listed;
  for (const std::string& mesh : meshes) listed += mesh + "\n";
  Log::Warning(Format("catMeshes:\n{0}", listed));
  int added = 0;
  for (CostumePartData& part : CostumeData::Instance().costumePartList) {
    for (TargetNameCatListPair& bone : part.targetNameCatListPairs) {
      Log::Warning("dataKey: " + part.name + ", targetTransformName: " + bone.targetTransformName);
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
      const MinTransform copy = *reference;
      for (const std::string& mesh : missing) bone.catCostumeTransformPairs.push_back({mesh, copy});
      std::ranges::stable_sort(bone.catCostumeTransformPairs, {}, &CatCostumeTransformPair::catMeshName);
      added += static_cast<int>(missing.size());
    }
  }
  meshesFixed = true;
  if (!Files::WriteText(PlacementFile(), PlacementText(meshesFixed)))
    Log::Error("the placements cannot be written to " + PlacementFile());
  SetLogText(Format("meshes: {0} bodies, {1} meshes, {2} placements added",
                    CostumeData::Instance().catNameMeshMap.size(), meshes.size(), added));
}

// Camera presets.

std::string CostumeToolManager::PresetFile() {
  return Assets::Path("catalogue/CostumeCamPresetData/presets.json").string();
}

void CostumeToolManager::SaveCameraPreset(int slot) {
  if (slot < 0 || slot >= PresetCount) return;
  Log::Warning(Format("save at {0}, {1}", slot, SlotName(slot)));
  CostumeCamPresetData& presets = CostumeCamPresetData::Instance();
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
  if (!preset) return Log::Warning("no cam transform saved!!!");
  stage->camera().transform().SetPosition(preset->pos);
  stage->camera().transform().SetRotation(preset->rot);
}

// The placement file.

std::string CostumeToolManager::PlacementFile() {
  return Assets::Path("catalogue/CostumeData/placements.json").string();
}

// One part to a line, as the file is kept, in the order of the parts' keys, with only the placements.
std::string CostumeToolManager::PlacementText(bool bodiesFromMemory) {
  std::vector<const CostumePartData*> parts;
  for (const CostumePartData& part : CostumeData::Instance().costumePartList) parts.push_back(&part);
  std::ranges::stable_sort(parts, {}, &CostumePartData::name);
  std::string text = "{\n  \"costumePartList\": [\n";
  for (size_t i = 0; i < parts.size(); ++i) {
    text += "    {\"name\": " + ToJsonText(parts[i]->name) +
            ", \"targetNameCatListPairs\": " + ToJsonText(parts[i]->targetNameCatListPairs) + "}";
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
    if (const Json* bodies = old.Find("catNameMeshMap")) text += ",\n  \"catNameMeshMap\": " + bodies->Dump();
  }
  return text + "\n}\n";
}

}  // namespace pt
