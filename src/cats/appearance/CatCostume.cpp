/*
 * Dresses a cat by hanging models on its bones, and keeps the saved list of keys in step with what
 * is worn. equippedCostumeMap holds one part with its models for each category, while the shared
 * record holds the keys. ApplyCostume and RemoveCostume change both and then recompute the set
 * effect. Init has to supply the record before either is called.
 */
#include "cats/appearance/CatCostume.h"

#include "cats/appearance/CatRenderer.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/save/CatData.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"

namespace pt {
namespace {

// A part that the catalogue lacks comes from a save of a later version or from another player: it is kept,
// and told of once.
CostumePartData* FindPart(const std::string& key) {
  CostumePartData* part = CostumeData::Instance().Find(key);
  if (!part) Log::WarningOnce("no costume data with name: " + key);
  return part;
}

void SetShader(const SceneObject& model, Shader shader) {
  for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>(Search::All)) {
    renderer->SetShader(shader);
  }
}

}  // namespace

REGISTER_COMPONENT(CatCostume);

// Walks a copy of the saved keys, because ApplyCostume can remove from and add to that list. If
// two saved parts share a category, the later one stays and the earlier key leaves the record.
void CatCostume::Init(std::shared_ptr<CatData> record) {
  data = std::move(record);
  // A key that the catalogue lacks stays in the record: a later version may know it.
  for (const std::string& key : std::vector(data->equippedCostumes)) {
    const CostumePartData* part = FindPart(key);
    if (part) ApplyCostume(part->category, key);
  }
}

// The key is taken by value, so it survives RemoveCostume even when the caller passes a string
// held in the record.
void CatCostume::ApplyCostume(CostumeCategory category, std::string costumeDataKey) {
  // The old part goes before the new key is looked up, so an unknown key leaves the category bare.
  if (IsEquipped(category)) RemoveCostume(category);
  CostumePartData* part = FindPart(costumeDataKey);
  if (!part) return;

  WornPart& wornPart = equippedCostumeMap[category];
  wornPart.key = costumeDataKey;
  for (TargetNameCatListPair& placement : part->targetNameCatListPairs) {
    // A model that could not be made is skipped, yet the part still counts as worn and its key is
    // saved.
    if (const Ref<SceneObject> model = PutOnBone(costumeDataKey, placement)) wornPart.models.push_back(model);
  }
  // Init comes through here with keys that are already in the record, so a plain append would
  // double them.
  AddUnique(data->equippedCostumes, costumeDataKey);
  UpdateSSCatCostumeSet();
}

Ref<SceneObject> CatCostume::PutOnBone(const std::string& partKey, TargetNameCatListPair& placement) {
  const Ref<SceneObject> bone = object().FindDescendant(placement.targetTransformName);
  if (!bone) {
    Log::Error("no transform found: " + placement.targetTransformName);
    return nullptr;
  }

  // Every costume part has a model, so one that can't be read is damage: the cat goes without the part, which
  // stays in the save, and the player hears of the damaged files once.
  Ref<SceneObject> model;
  try {
    model = Templates::Instantiate(placement.costumeTemplate, bone);
  } catch (const DamagedAsset& error) {
    Log::Exception("dressing the cat in " + partKey + " on " + placement.targetTransformName, error);
    return nullptr;
  }
  model->SetName(partKey);
  model->SetLayerRecursively(object().layer());
  // Parts put on after ChangeCostumeMaterials must match those already worn, so the remembered
  // shader is applied to the new model as well.
  if (shader_ != Shader::standard) SetShader(*model, shader_);
  // The pose depends on the cat's mesh. Without one the model stays on the bone as the template
  // placed it.
  if (const MinTransform* pose = placement.GetCatCostumeTransform(GetMeshNameFromCat())) {
    model->SetLocalPose(pose->position, pose->rotation, pose->scale);
  } else {
    Log::Error("costume transform was not set: " + partKey);
  }
  return model;
}

void CatCostume::RemoveCostume(CostumeCategory category) {
  // The extracted node keeps the key and models alive after the map entry is gone. For an empty
  // category only the set effect is recomputed.
  if (auto removed = equippedCostumeMap.extract(category)) {
    for (const Ref<SceneObject>& model : removed.mapped().models) model->DestroyImmediately();
    std::erase(data->equippedCostumes, removed.mapped().key);
  }
  UpdateSSCatCostumeSet();
}

std::string CatCostume::GetEquippedCostumeKey(CostumeCategory category) const {
  const auto found = equippedCostumeMap.find(category);
  return found == equippedCostumeMap.end() ? std::string() : found->second.key;
}

bool CatCostume::IsEquipped(std::string_view costumeKey) const {
  // Asks the record and not the map, so a saved key that the catalogue lacks counts as equipped
  // although no model is shown.
  return Contains(data->equippedCostumes, costumeKey);
}

void CatCostume::UpdateSSCatCostumeSet() {
  if (!data->IsSuperSpecial()) return;
  if (!data->showCostumeSetEffect) return ssCostumeSetFx.SetActive(false);

  const SSCatCostumeSetPair* own =
      FindRow(GameData::Instance().ssCatCostumeSetPairList,
              [&](const SSCatCostumeSetPair& row) { return row.cat == data->key; });
  if (!own) return Log::Error("no " + data->key + " int sscat list!");
  ssCostumeSetFx.SetActive(
      std::ranges::all_of(CostumeData::Instance().All(), [&](const CostumePartData* part) {
        // Parts outside the cat's own set pass; each part of the set must be the one worn in its
        // category. With a set of two parts and only one worn, the effect stays off.
        return part->setName != own->costumeSet || GetEquippedCostumeKey(part->category) == part->name;
      }));
}

void CatCostume::ChangeCostumeMaterials(Shader shader) {
  // Remembered even when nothing is worn, for PutOnBone to use later.
  shader_ = shader;
  for (const auto& [category, part] : equippedCostumeMap) {
    for (const Ref<SceneObject>& model : part.models) SetShader(*model, shader);
  }
}

std::string CatCostume::GetMeshNameFromCat() const {
  // PutOnBone catches only DamagedAsset, so this error leaves ApplyCostume. The cat's mesh has to
  // be there before it is dressed.
  if (!catRenderer->catMesh) throw std::runtime_error("skinned mesh renderer not exist: " + name());
  return catRenderer->catMesh->name();
}

}  // namespace pt
