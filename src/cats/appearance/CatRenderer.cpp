/*
 * Looks up the skin of a kind in the catalogue, instantiates it under this object and keeps its
 * root, animator and body mesh. Init has to run first: the shader and coat methods all go through
 * catMesh, which is set only when catNameMeshMap has an entry for the key.
 */
#include "cats/appearance/CatRenderer.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"

namespace pt {

REGISTER_COMPONENT(CatRenderer);

namespace {

const std::string* SkinOf(const std::string& key) {
  // The key is the last part of the path: "a/b/tom" matches "tom". Without a slash, npos + 1 wraps
  // to 0 and the whole path is compared.
  return FindRow(GameData::Instance().catSkins, [&](const std::string& path) {
    return std::string_view(path).substr(path.rfind('/') + 1) == key;
  });
}

}  // namespace

void CatRenderer::ReadAhead(const std::string& key) {
  if (const std::string* skin = SkinOf(key)) Model::ReadAhead(*skin);
}

void CatRenderer::Init(const std::string& key) {
  const std::string* skin = SkinOf(key);
  if (!skin) throw std::runtime_error("there is no skin for the cat " + key);
  targetTransform = Templates::Instantiate(*skin, &object());
  animator = targetTransform->RequireComponent<Animator>();
  if (const std::string* meshName = CostumeData::Instance().catNameMeshMap.Find(key)) {
    catMesh = targetTransform->FindChild(*meshName);
  }
}

void CatRenderer::ChangeCatMaterials(Shader shader) {
  for (const Ref<MeshRenderer>& renderer : catMesh->GetComponentsInChildren<MeshRenderer>(Search::All)) {
    renderer->SetShader(shader);
  }
}

TexturePtr CatRenderer::BodyTexture() const {
  return catMesh->RequireComponent<MeshRenderer>()->sharedMaterials().at(0)->mainTexture();
}

Color CatRenderer::CoatColor() const {
  const TexturePtr coat = BodyTexture();
  if (!coat) return White;
  // Scaling to a single pixel does the averaging. Its bytes are then brought to the range 0 to 1,
  // so 51 becomes 0.2.
  const auto pixel = coat->MakePicture().Scaled(1, 1).rgba;
  return {Vec3(pixel.at(0), pixel.at(1), pixel.at(2)) / 255.0f, 1};
}

}  // namespace pt
