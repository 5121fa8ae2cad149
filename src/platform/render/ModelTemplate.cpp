// Makes models available as templates: each node becomes a scene object, with its extras applied.

#include "platform/animation/Animator.h"
#include "platform/base/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/scene/Templates.h"

namespace pt {
namespace {

// The renderer's mesh keeps the whole model loaded.
void AddRenderer(const std::shared_ptr<const Model>& model, const Model::Node& node, SceneObject& object,
                 const std::vector<Ref<SceneObject>>& objects) {
  const auto renderer = object.AddComponent<MeshRenderer>();
  renderer->SetMesh(std::shared_ptr<const Mesh>(model, node.mesh.get()), node.materials);
  if (!node.skin) return;
  std::vector<Ref<SceneObject>> joints;
  for (int joint : node.skin->joints) joints.push_back(objects[joint]);
  renderer->SetSkin(std::move(joints), {node.skin, &node.skin->inverseBinds});
}

void FillFromModel(const std::string& file, SceneObject& root) {
  const size_t start = file.find('/') + 1;
  const std::string path = file.substr(start, file.rfind('.') - start);
  const auto model = Model::Load(path);
  if (!model) throw DamagedAsset("There is no model " + path);

  std::vector<Ref<SceneObject>> objects;
  for (const Model::Node& node : model->nodes) {
    const NodePose& pose = node.pose;
    objects.push_back(node.parent < 0 ? Ref(&root) : SceneObject::Create(node.name, objects[node.parent]));
    // The root may already have been placed by the model or scene that holds it.
    SceneObject& object = *objects.back();
    object.SetLocalPose(
        object.localPosition() + object.localRotation() * (object.localScale() * pose.position),
        object.localRotation() * pose.rotation, object.localScale() * pose.scale);
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (model->nodes[i].mesh) AddRenderer(model, model->nodes[i], *objects[i], objects);
  }
  // Children first, so that a node's extras find everything below it in place.
  for (size_t i = objects.size(); i-- > 0;) {
    if (model->nodes[i].extras.isObject()) Templates::ApplyNode(model->nodes[i].extras, *objects[i]);
  }
  if (model->clips.empty()) return;
  const auto animator = root.GetOrAddComponent<Animator>();
  if (animator->controllerName().empty()) animator->SetController(path);
}

[[maybe_unused]] const bool registered = Templates::RegisterModelLoader(FillFromModel);

}  // namespace
}  // namespace pt
