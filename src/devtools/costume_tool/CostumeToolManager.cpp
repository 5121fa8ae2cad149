#include "devtools/costume_tool/CostumeToolManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "cats/animation/CatAnimState.h"
#include "cats/talk/CatSound.h"
#include "devtools/costume_tool/CostumePartListItem.h"
#include "devtools/costume_tool/CostumeToolUI.h"
#include "devtools/costume_tool/ThumbnailCamera.h"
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
namespace {

constexpr float PositionTolerance = 0.001f;
constexpr float RotationDot = 0.999999f;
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

// A template's part key and bone: "rabbit@HatSocket" is the rabbit ears on the hat socket.
std::string KeyOf(const std::string& templateName) {
  return templateName.substr(0, templateName.find(CostumeToolManager::sep));
}
std::string BoneOf(const std::string& templateName) {
  const size_t at = templateName.find(CostumeToolManager::sep);
  return at == std::string::npos ? "" : templateName.substr(at + 1);
}

}  // namespace

REGISTER_COMPONENT(CostumeToolManager);

// A marker that the tool's scene carries; it does nothing.
class CostumeTest : public Component {};
REGISTER_COMPONENT(CostumeTest);

void CostumeToolManager::OnCreate() {
  // The tool's scene opens without the game's loading, so it readies the catalogue itself.
  static bool catalogueReady = false;
  if (!std::exchange(catalogueReady, true)) GameData::Instance().Initialize();
  animNames.push_back("rebind");
  for (const CatAnimState state : EnumValues<CatAnimState>())
    if (state != CatAnimState::None) animNames.push_back(EnumName(state));
  animNames.push_back(EnumName(CatAnimState::None));
  ui = FindOfType<CostumeToolUI>(Search::All);
}

void CostumeToolManager::OnStart() {
  Camera& camera = stage->camera();
  camera.orthographic = true;
  // The whole cat, from the tips of its ears to its paws.
  camera.orthographicSize = 1.45f;
  cameraController.targetPosition = stage->stage().transform().position() + WorldUp * 1.1f;
  // The thumbnail camera rides on the view's camera and sees what it sees.
  thumbnailCamera = SceneObject::Create("thumbnailCamera", &camera.object())->AddComponent<ThumbnailCamera>();
  cameraController.thumbnailCam = thumbnailCamera;
  LoadCostumePartDatasFromPath(CostumeTemplateDataPath, costumePartList);
  InitCats();
  InitEquipments();
  ui->costumeList->onClickItem.Set(this, [this](Ref<CostumePartListItem> row) { OnClickItem(row); });
  ui->Init();
  ui->ShowCategoryMenu(CostumeCategory::All, "");
  ShowCatAt(0);
}

void CostumeToolManager::OnUpdate() {
  if (Input::KeyDown(Key::LeftArrow)) ChangeAnim(-1);
  if (Input::KeyDown(Key::RightArrow)) ChangeAnim(1);
  if (Input::KeyDown(Key::UpArrow)) ChangeCat(-1);
  if (Input::KeyDown(Key::DownArrow)) ChangeCat(1);
  if (Input::KeyDown(Key::B) && currentAnimator) currentAnimator->SetTrigger("blink");

  const Rect view = stage->widget().ScreenRect();
  cameraController.Attach(stage->camera(), view);
  const Vec2 pointer = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
  cameraController.Update(!view.Contains(pointer) || ui->OverMenus(pointer));
  // The preview follows the view a few times a second while the thumbnail camera is out.
  if (!thumbnailCamera->object().activeSelf())
    previewFrames = 0;
  else if (++previewFrames % 10 == 1)
    UpdateThumbnailPreview();
}

void CostumeToolManager::UpdateThumbnailPreview() {
  Camera& camera = *thumbnailCamera->cam;
  const Color background = camera.backgroundColor;
  camera.backgroundColor = Color(0, 0, 0, 0);
  Picture preview{PreviewWidth, PreviewWidth, {}};
  ThumbnailCamera::Capture(camera, preview);
  camera.backgroundColor = background;
  ui->SetThumbnailPreview(std::move(preview));
}

const std::vector<std::string>& CostumeToolManager::SourceCats() const {
  return GameData::Instance().catSkins;
}

// Cats.

// A copy of every cat kind's model, each hidden but the first, with its animations and voice.
void CostumeToolManager::InitCats() {
  if (currentCat) currentCat->DestroyImmediately();
  const Ref<SceneObject> root = SceneObject::Create("cats", catSpot);
  const GameData& game = GameData::Instance();
  for (const std::string& skin : SourceCats()) {
    const std::string name = TemplateName(skin);
    const Ref<SceneObject> copy = Templates::Instantiate(skin, root);
    copy->SetName(name);
    copy->transform().SetLocalRotation(catInstanceRotation);
    copy->transform().SetLocalScale(catInstanceScale);
    copy->SetLayerRecursively(Layer::Named("UI"));
    if (const Ref<Animator> animator = copy->GetComponentInChildren<Animator>(Search::All)) {
      if (!game.catAnimatorController.empty()) animator->SetController(game.catAnimatorController);
      const Ref<CatSound> sound = animator->object().GetOrAddComponent<CatSound>();
      const Ref<AudioSource> source = animator->object().AddComponent<AudioSource>();
      const auto kind = std::ranges::find(game.catBaseDatas, name, &CatBaseData::key);
      if (kind != game.catBaseDatas.end())
        sound->Init(source, source, kind->catSoundType);
      else
        Log::Warning("catBaseData not setting yet: " + name);
    }
    cats.push_back(copy);
    CacheCatChildTransforms(*copy);
  }
  for (const Ref<SceneObject>& cat : cats) cat->SetActive(false);
  if (cats.empty()) return;
  currentCat = cats.front();
  currentCat->SetActive(true);
  ui->InitCatButtons();
}

void CostumeToolManager::InitEquipments() {
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) equippedCostumeMap[category] = "";
}

void CostumeToolManager::ChangeCat(int step) {
  if (cats.empty()) return;
  const auto found = std::ranges::find(cats, currentCat);
  const int index = found == cats.end() ? -1 : static_cast<int>(found - cats.begin());
  ShowCatAt(Stepped(index, step, static_cast<int>(cats.size())));
}

void CostumeToolManager::OnCatButtonClick(const SceneObject& button) {
  if (currentAnimator) currentAnimator->Rebind();
  const std::string name = button.name().substr(button.name().find('.') + 1);
  const auto found =
      std::ranges::find_if(cats, [&](const Ref<SceneObject>& cat) { return cat->name() == name; });
  if (found != cats.end()) ShowCatAt(static_cast<int>(found - cats.begin()));
}

void CostumeToolManager::ShowCatAt(int index) {
  if (index < 0 || index >= std::ssize(cats)) return;
  for (const Ref<SceneObject>& cat : cats) cat->SetActive(false);
  currentCat = cats[index];
  currentCat->SetActive(true);
  ReassignCostumeParts(*currentCat);
  ui->InitAnimButtons();
  ui->SetCurrentCatText(ui->CatButtonLabel(index));
  ui->SetCurrentAnimText("none");
  OnAnimationButtonClick(currentAnimName);
}

bool CostumeToolManager::IsShown(const std::string& partKey) const {
  return std::ranges::any_of(EquippedCostumeMap(),
                             [&](const auto& entry) { return entry.second == partKey; });
}

std::string CostumeToolManager::CurrentCatName() const { return currentCat ? currentCat->name() : ""; }

std::string CostumeToolManager::MeshName() const { return currentCat ? GetMeshNameFromCat(*currentCat) : ""; }

// Every instance moves to the same bone of the cat just shown, where that cat's body's placement puts it,
// or the template's own pose where its body has none; only what a category shows stays in sight.
void CostumeToolManager::ReassignCostumeParts(SceneObject& target) {
  for (const Ref<SceneObject>& instance : costumeInstances) instance->SetActive(false);
  const std::string mesh = GetMeshNameFromCat(target);
  for (const Ref<SceneObject>& instance : costumeInstances) {
    const std::string bone = instance->parent()->name();
    const auto part = std::ranges::find(costumePartList, instance->name(), &CostumePartData::name);
    const Ref<SceneObject> to = FindTargetTransform(bone);
    if (part == costumePartList.end() || !to) {
      Log::Error("no part or bone for " + instance->name() + sep + bone);
      continue;
    }
    instance->SetParent(to, Keep::LocalPose);
    if (const MinTransform* placement = (*part)->GetCostumeTransform(mesh, bone)) {
      SetTRS(instance->transform(), *placement);
    } else {
      const Ref<SceneObject> source = FindTemplate(instance->name(), bone);
      if (!source) return Log::Error(std::string("there is no template ") + instance->name() + sep + bone);
      SetTRS(instance->transform(), MinTransform::From(source->transform()));
    }
    instance->SetActive(IsShown(instance->name()));
  }
  UpdateSelectedObjectTexts();
}

// Animations.

void CostumeToolManager::OnAnimationButtonClick(const std::string& name) {
  if (!currentAnimator) return;
  if (Strings::Trim(name).empty()) return currentAnimator->Rebind();
  // A state the cats don't have leaves the cat as it was.
  currentAnimator->CrossFade(name, AnimationFadeSeconds);
  currentAnimName = name;
  ui->SetCurrentAnimText(name);
}

void CostumeToolManager::ChangeAnim(int step) {
  if (!currentAnimator || animNames.empty()) return;
  const auto found = std::ranges::find(animNames, currentAnimName);
  const int index = found == animNames.end() ? -1 : static_cast<int>(found - animNames.begin());
  currentAnimName = animNames[Stepped(index, step, static_cast<int>(animNames.size()))];
  currentAnimator->CrossFade(currentAnimName, AnimationFadeSeconds);
  ui->SetCurrentAnimText(currentAnimName);
}

// The part list.

std::string CostumeToolManager::SelectedKey() const {
  return selectedCostumePartListItem ? selectedPartKey : "";
}

std::vector<Ref<SceneObject>> CostumeToolManager::Instances(const std::string& partKey) const {
  std::vector<Ref<SceneObject>> instances;
  for (const Ref<SceneObject>& instance : costumeInstances)
    if (!partKey.empty() && instance->name() == partKey) instances.push_back(instance);
  return instances;
}

Ref<SceneObject> CostumeToolManager::FindTemplate(const std::string& partKey, const std::string& bone) const {
  const std::string name = partKey + sep + bone;
  const auto found = std::ranges::find_if(
      sourceCostumeTemplates, [&](const Ref<SceneObject>& source) { return source->name() == name; });
  return found == sourceCostumeTemplates.end() ? nullptr : *found;
}

void CostumeToolManager::OnClickItem(Ref<CostumePartListItem> item) {
  if (selectedCostumePartListItem) {
    selectedCostumePartListItem->IsSelected = false;
    selectedCostumePartListItem->Select(false);
  }
  if (!item || !item->Data) return;
  const std::string& shown = equippedCostumeMap[item->category];
  if (!Strings::Trim(shown).empty())
    for (const Ref<SceneObject>& instance : Instances(shown)) instance->SetActive(false);
  selectedCostumeObjects = Instances(item->name);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) instance->SetActive(true);
  equippedCostumeMap[item->category] = item->name;
  item->IsSelected = true;
  item->Select(true);
  selectedCostumePartListItem = item;
  // The list hands its rows to other parts when it is filled again; the choice stays with this part.
  selectedPartKey = item->name;
  SyncEditorCostumeObject();
}

void CostumeToolManager::RemoveCostume(CostumeCategory category) {
  if (category == CostumeCategory::None) return;
  if (category == CostumeCategory::All) {
    for (const CostumeCategory each : WornCategories) RemoveCostume(each);
    selectedCostumeObjects.clear();
    return SyncEditorCostumeObject();
  }
  for (const Ref<SceneObject>& instance : Instances(equippedCostumeMap[category])) instance->SetActive(false);
  const std::string dummy = DummyPrefix + EnumName(category);
  selectedCostumeObjects = Instances(dummy);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) instance->SetActive(true);
  equippedCostumeMap[category] = dummy;
  SyncEditorCostumeObject();
}

// The handles.

void CostumeToolManager::Move(int axis, float steps) {
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().SetLocalPosition(instance->transform().localPosition() +
                                           Axis(axis) * (MoveStep * steps));
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::Turn(int axis, float steps) {
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().Rotate(Axis(axis) * (TurnStep * steps));
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::Scale(float factor) {
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().SetLocalScale(instance->transform().localScale() * factor);
  UpdateSelectedObjectTexts();
}

// The handles take the chosen instances; the texts then say what is chosen and what the handles hold.
void CostumeToolManager::SyncEditorCostumeObject() {
  editorObjects = selectedCostumeObjects;
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::UpdateSelectedObjectTexts() {
  const auto names = [](const std::vector<Ref<SceneObject>>& instances) {
    std::string text;
    for (const Ref<SceneObject>& instance : instances)
      text += (text.empty() ? "" : ", ") + instance->name() + " @ " + instance->parent()->name();
    return text;
  };
  const std::string key = SelectedKey();
  std::string chosen;
  for (const Ref<SceneObject>& instance : selectedCostumeObjects)
    chosen += (chosen.empty() ? "" : "\n") + instance->name() + " @ " + instance->parent()->name() + " " +
              MinTransform::From(instance->transform()).ToString();
  // A part chosen before the templates are loaded has nothing to show yet.
  if (chosen.empty() && !key.empty() && costumeInstances.empty()) chosen = key + ": Load the templates first";
  ui->SetSelectedCostumeObjectText(chosen);
  ui->SetSelectedEditorObjectText(editorObjects.empty() ? "" : "handles: " + names(editorObjects));
  ui->UpdateSelectedEditorObjectTextColor(editorObjects == selectedCostumeObjects);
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

void CostumeToolManager::SetTRS(Transform& target, const MinTransform& source) {
  target.SetLocalScale(source.scale);
  target.SetLocalRotation(source.rotation);
  target.SetLocalPosition(source.position);
}

void CostumeToolManager::ShowCostumeParts(bool visible) {
  for (const Ref<SceneObject>& instance : costumeInstances) instance->SetActive(visible);
}

void CostumeToolManager::RecordCostumeParent() {
  equippedPartParentMap.clear();
  for (const Ref<SceneObject>& instance : costumeInstances)
    equippedPartParentMap[&*instance] = instance->parent();
}

void CostumeToolManager::BeforeSave() {
  ShowCostumeParts(true);
  RecordCostumeParent();
}

void CostumeToolManager::AfterSave() {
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
  const std::string bone =
      (recorded != equippedPartParentMap.end() ? recorded->second : instance->parent())->name();
  const std::string mesh = MeshName();
  Log::Warning(Format("currentMesh: {0}, data.name: {1}, part: {2}, parent: {3}", mesh, part.name,
                      instance->name(), bone));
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

bool CostumeToolManager::SaveTransform(bool force) {
  if (!force && selectedCostumeObjects.empty()) {
    Log::Error("No Selected object!");
    return false;
  }
  ShowCostumeParts(true);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) CreateOrOverWriteCostumeTransform(instance);
  return true;
}

bool CostumeToolManager::SaveAllTransforms(bool force) {
  if (!force && selectedCostumeObjects.empty()) {
    Log::Error("No Selected object!");
    return false;
  }
  ShowCostumeParts(true);
  for (const Ref<SceneObject>& instance : costumeInstances) CreateOrOverWriteCostumeTransform(instance);
  return true;
}

void CostumeToolManager::Save(bool force) { RunSave(&CostumeToolManager::SaveTransform, force); }

void CostumeToolManager::SaveAll(bool force) { RunSave(&CostumeToolManager::SaveAllTransforms, force); }

void CostumeToolManager::RunSave(bool (CostumeToolManager::*record)(bool), bool force) {
  BeforeSave();
  if ((this->*record)(force)) {
    std::ranges::stable_sort(costumePartList, {}, &CostumePartData::name);
    Log::Warning("CostumeManager Save complete.");
    SaveData();
  }
  AfterSave();
}

void CostumeToolManager::SaveData() {
  if (!Files::WriteText(PlacementFile(), PlacementText(meshesFixed)))
    Log::Error("the placements cannot be written to " + PlacementFile());
  isDirty = false;
}

void CostumeToolManager::ResetCostumeTransform() {
  const std::string key = SelectedKey();
  const std::string mesh = MeshName();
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
    if (!(*part)->GetCostumeTransform(mesh, parent->name()))
      (*part)->SetCostumeTransform(mesh, parent->name(), {});
    *(*part)->GetCostumeTransform(mesh, parent->name()) = MinTransform::From(instance->transform());
    equippedCostumeMap[(*part)->category] = (*part)->name;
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

// The catalogue's own part records, in its order, of every part whose templates lie under the folder.
void CostumeToolManager::LoadCostumePartDatasFromPath(const std::string& rootPath,
                                                      std::vector<CostumePartData*>& list) {
  list.clear();
  for (CostumePartData& part : CostumeData::Instance().costumePartList) {
    const bool under = std::ranges::all_of(
        part.targetNameCatListPairs,
        [&](const TargetNameCatListPair& bone) { return bone.costumeTemplate.starts_with(rootPath); });
    if (under) list.push_back(&part);
  }
}

// One template for each part and bone, its name and folder checked, and then the part instances made.
void CostumeToolManager::Load() {
  for (const Ref<SceneObject>& instance : costumeInstances) instance->DestroyImmediately();
  costumeInstances.clear();
  selectedCostumeObjects.clear();
  editorObjects.clear();
  if (templateRoot) templateRoot->DestroyImmediately();
  sourceCostumeTemplates.clear();
  templateRoot = SceneObject::Create("templates", &stage->stage());
  templateRoot->SetActive(false);
  for (const CostumePartData* part : costumePartList) {
    for (const TargetNameCatListPair& bone : part->targetNameCatListPairs) {
      const std::string name = TemplateName(bone.costumeTemplate);
      if (!IsTemplateNameValid(name)) continue;
      if (GetCategoryFromPath(bone.costumeTemplate, name) != part->category)
        Log::Error("the template " + bone.costumeTemplate + " is not in the folder of " +
                   EnumName(part->category));
      if (!Templates::Exists(bone.costumeTemplate)) {
        Log::Error("there is no template " + bone.costumeTemplate);
        continue;
      }
      const Ref<SceneObject> source = Templates::Instantiate(bone.costumeTemplate, templateRoot);
      source->SetName(name);
      sourceCostumeTemplates.push_back(source);
    }
  }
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
  SyncEditorCostumeObject();
}

// Each template copied onto the shown cat's bone, where the cat's body's placement puts it. A bone that the
// body has no placement for takes the template's own pose, and so does every other body without one there.
void CostumeToolManager::CreateCostumeParts() {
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
    if (const MinTransform* placement = (*part)->GetCostumeTransform(meshes[&*currentCat], boneName)) {
      SetTRS(instance->transform(), *placement);
    } else {
      const MinTransform pose = MinTransform::From(source->transform());
      SetTRS(instance->transform(), pose);
      for (const Ref<SceneObject>& cat : cats) {
        const std::string& mesh = meshes[&*cat];
        if ((*part)->GetCostumeTransform(mesh, boneName)) continue;
        (*part)->SetCostumeTransform(mesh, boneName, pose);
        AddLog("copied: " + mesh + " - " + source->name());
      }
      isDirty = true;
    }
    instance->SetName(key);
    instance->SetLayerRecursively(currentCat->layer());
    instance->SetActive(false);
    costumeInstances.push_back(instance);
  }
}

// Moving the instances as a group, for the part icon.

void CostumeToolManager::DetachCostumesFromParents() {
  RecordCostumeParent();
  for (const Ref<SceneObject>& instance : costumeInstances)
    instance->SetParent(&stage->stage(), Keep::WorldPose);
}

void CostumeToolManager::AttachCostumesToParents() {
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

Ref<SceneObject> CostumeToolManager::FindTargetTransform(const std::string& name) const {
  if (!currentCat) return nullptr;
  for (const Ref<SceneObject>& transform : GetChildTransforms(*currentCat))
    if (transform && transform->name() == name) return transform;
  return nullptr;
}

// Each cat kind's body mesh, put in the map of bodies; the distinct meshes in the order first seen.
std::vector<std::string> CostumeToolManager::GetMeshNameFromCats() {
  StringStringMap& bodies = CostumeData::Instance().catNameMeshMap;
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
    const MinTransform copy = *reference;
    for (const std::string& mesh : missing) bone.catCostumeTransformPairs.push_back({mesh, copy});
    std::ranges::stable_sort(bone.catCostumeTransformPairs, {}, &CatCostumeTransformPair::catMeshName);
    added += static_cast<int>(missing.size());
  }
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
std::string CostumeToolManager::PlacementText(bool bodiesFromMemory) const {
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
