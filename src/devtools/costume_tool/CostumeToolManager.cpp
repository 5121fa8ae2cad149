#include "devtools/costume_tool/CostumeToolManager.h"

#include <glm/gtc/quaternion.hpp>

#include "cats/Cat.h"
#include "cats/CatData.h"
#include "cats/CatManager.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/MinTransform.h"
#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"

namespace pt {
namespace {

constexpr float PositionTolerance = 0.001f;
constexpr float RotationDot = 0.999999f;

Vec3 Axis(int axis) {
  Vec3 direction(0);
  direction[axis] = 1;
  return direction;
}

}  // namespace

REGISTER_COMPONENT(CostumeToolManager);

void CostumeToolManager::OnCreate() {
  // The tool's scene opens without the game's loading, so it readies the catalogue itself.
  static bool catalogueReady = false;
  if (!std::exchange(catalogueReady, true)) GameData::Instance().Initialize();
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas()) catKeys.push_back(kind->key);
  for (const CostumePartData* part : CostumeData::Instance().All()) partKeys.push_back(part->name);
  const std::pair<const char*, std::function<void(CostumeToolManager&)>> buttons[] = {
      {"prevCatButton", [](CostumeToolManager& t) { t.ChangeCat(-1); }},
      {"nextCatButton", [](CostumeToolManager& t) { t.ChangeCat(1); }},
      {"prevPartButton", [](CostumeToolManager& t) { t.ChangePart(-1); }},
      {"nextPartButton", [](CostumeToolManager& t) { t.ChangePart(1); }},
      {"moveXPlus", [](CostumeToolManager& t) { t.Move(0, 1); }},
      {"moveXMinus", [](CostumeToolManager& t) { t.Move(0, -1); }},
      {"moveYPlus", [](CostumeToolManager& t) { t.Move(1, 1); }},
      {"moveYMinus", [](CostumeToolManager& t) { t.Move(1, -1); }},
      {"moveZPlus", [](CostumeToolManager& t) { t.Move(2, 1); }},
      {"moveZMinus", [](CostumeToolManager& t) { t.Move(2, -1); }},
      {"turnXPlus", [](CostumeToolManager& t) { t.Turn(0, 1); }},
      {"turnXMinus", [](CostumeToolManager& t) { t.Turn(0, -1); }},
      {"turnYPlus", [](CostumeToolManager& t) { t.Turn(1, 1); }},
      {"turnYMinus", [](CostumeToolManager& t) { t.Turn(1, -1); }},
      {"turnZPlus", [](CostumeToolManager& t) { t.Turn(2, 1); }},
      {"turnZMinus", [](CostumeToolManager& t) { t.Turn(2, -1); }},
      {"scaleUp", [](CostumeToolManager& t) { t.Scale(ScaleStep); }},
      {"scaleDown", [](CostumeToolManager& t) { t.Scale(1 / ScaleStep); }},
      {"saveButton", [](CostumeToolManager& t) { t.Save(); }},
      {"resetButton", [](CostumeToolManager& t) { t.ResetCostumeTransform(); }},
  };
  for (const auto& [name, run] : buttons) Bind<Button>(name)->onClick.Add(this, [this, run] { run(*this); });
}

void CostumeToolManager::OnStart() { ShowCat(); }

void CostumeToolManager::ChangeCat(int step) {
  if (catKeys.empty()) return;
  catIndex = static_cast<int>((catIndex + step + std::ssize(catKeys)) % std::ssize(catKeys));
  ShowCat();
}

void CostumeToolManager::ChangePart(int step) {
  if (partKeys.empty()) return;
  partIndex = static_cast<int>((partIndex + step + std::ssize(partKeys)) % std::ssize(partKeys));
  WearPart();
}

void CostumeToolManager::ShowCat() {
  if (cat) cat->object().DestroyImmediately();
  cat = nullptr;
  if (catKeys.empty()) return;
  auto record = std::make_shared<CatData>(catKeys[catIndex]);
  cat = CatManager::SpawnRenderOnlyCat(record, catSpot, true);
  WearPart();
}

void CostumeToolManager::WearPart() {
  if (!cat || partKeys.empty()) return;
  const CostumePartData* part = CurrentPart();
  if (!part) return;
  const Ref<CatCostume> costume = cat->object().GetComponentInChildren<CatCostume>(Search::All);
  if (!costume) return Log::Error("the cat has no costume slots");
  for (const CostumeCategory category :
       {CostumeCategory::Back, CostumeCategory::Bracelet, CostumeCategory::Glasses, CostumeCategory::Hat,
        CostumeCategory::Mask, CostumeCategory::Necklace})
    costume->RemoveCostume(category);
  costume->ApplyCostume(part->category, part->name);
  currentCatText->SetText("CurrentCat: " + costume->GetMeshNameFromCat() + " - " + catKeys[catIndex]);
  currentPartText->SetText("Part: " + part->name);
  const auto instances = PartInstances();
  selectedCostumeObjectText->SetText(
      instances.empty() ? "" : MinTransform::From(instances.front()->transform()).ToString());
}

CostumePartData* CostumeToolManager::CurrentPart() const {
  return partKeys.empty() ? nullptr : CostumeData::Instance().Find(partKeys[partIndex]);
}

// The part's models on the shown cat: one for each bone, each named by the part's key.
std::vector<Ref<SceneObject>> CostumeToolManager::PartInstances() const {
  std::vector<Ref<SceneObject>> instances;
  const CostumePartData* part = CurrentPart();
  if (!cat || !part) return instances;
  std::vector<Ref<SceneObject>> stack{&cat->object()};
  while (!stack.empty()) {
    const Ref<SceneObject> next = stack.back();
    stack.pop_back();
    if (next->name() == part->name && next != &cat->object()) instances.push_back(next);
    for (const Ref<SceneObject>& child : next->children()) stack.push_back(child);
  }
  return instances;
}

void CostumeToolManager::Move(int axis, float steps) {
  for (const Ref<SceneObject>& instance : PartInstances()) {
    Transform& transform = instance->transform();
    transform.SetLocalPosition(transform.localPosition() + Axis(axis) * (MoveStep * steps));
  }
  WearPartText();
}

void CostumeToolManager::Turn(int axis, float steps) {
  for (const Ref<SceneObject>& instance : PartInstances())
    instance->transform().Rotate(Axis(axis) * (TurnStep * steps));
  WearPartText();
}

void CostumeToolManager::Scale(float factor) {
  for (const Ref<SceneObject>& instance : PartInstances())
    instance->transform().SetLocalScale(instance->transform().localScale() * factor);
  WearPartText();
}

void CostumeToolManager::WearPartText() {
  const auto instances = PartInstances();
  selectedCostumeObjectText->SetText(
      instances.empty() ? "" : MinTransform::From(instances.front()->transform()).ToString());
}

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

void CostumeToolManager::Save() {
  CostumePartData* part = CurrentPart();
  const auto instances = PartInstances();
  if (!part || instances.empty()) {
    Log::Error("No Selected object!");
    return ShowLog();
  }
  const Ref<CatCostume> costume = cat->object().GetComponentInChildren<CatCostume>(Search::All);
  const std::string mesh = costume->GetMeshNameFromCat();
  for (const Ref<SceneObject>& instance : instances) {
    const std::string bone = instance->parent()->name();
    const MinTransform* stored = part->GetCostumeTransform(mesh, bone);
    if (stored && !CheckChanged(*stored, instance->transform())) continue;
    part->SetCostumeTransform(mesh, bone, MinTransform::From(instance->transform()));
    changedParts.push_back((stored ? "overwrite: " : "create: ") + mesh + " - " + part->name + "@" + bone);
  }
  if (!Files::WriteText(PlacementFile(), PlacementText()))
    Log::Error("the placements cannot be written to " + PlacementFile());
  Log::Warning("CostumeManager Save complete.");
  ShowLog();
}

void CostumeToolManager::ResetCostumeTransform() {
  CostumePartData* part = CurrentPart();
  if (!part || !cat) return;
  const Ref<CatCostume> costume = cat->object().GetComponentInChildren<CatCostume>(Search::All);
  for (const std::string& bone : part->GetTargetTransformNames())
    part->RemoveCatCostumeTransformPair(costume->GetMeshNameFromCat(), bone);
  WearPart();
  Log::Warning("Reset and removed costume part data of " + part->name + ".");
}

void CostumeToolManager::ShowLog() {
  std::string text = "saved:\n";
  for (size_t i = 0; i < changedParts.size(); ++i) text += (i ? "\n" : "") + changedParts[i];
  logText->SetText(text);
  changedParts.clear();
}

std::string CostumeToolManager::PlacementFile() {
  return Assets::Path("catalogue/CostumeData/placements.json").string();
}

// One part to a line, as the file is kept, with only the placements.
std::string CostumeToolManager::PlacementText() {
  std::string text = "{\n  \"costumePartList\": [\n";
  const auto& parts = CostumeData::Instance().costumePartList;
  for (size_t i = 0; i < parts.size(); ++i) {
    text += "    {\"name\": " + ToJsonText(parts[i].name) +
            ", \"targetNameCatListPairs\": " + ToJsonText(parts[i].targetNameCatListPairs) + "}";
    text += i + 1 < parts.size() ? ",\n" : "\n";
  }
  text += "  ]";
  // The map of bodies is kept as the file has it: the tool changes only placements.
  if (const auto file = Files::ReadText(PlacementFile())) {
    const Json old = Json::Parse(*file);
    if (const Json* bodies = old.Find("catNameMeshMap")) text += ",\n  \"catNameMeshMap\": " + bodies->Dump();
  }
  return text + "\n}\n";
}

}  // namespace pt
