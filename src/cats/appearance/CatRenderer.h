#pragma once

// Gives a cat the skin of its kind.

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace pt {

class Animator;

class CatRenderer : public Component {
 public:
  // The skin's root, which the slope check tilts, and its body mesh.
  Ref<SceneObject> targetTransform;
  Ref<SceneObject> catMesh;
  Ref<Animator> animator;

  // Throws for a kind that has no skin.
  void Init(const std::string& key);
  // Starts reading the skin of that kind of cat, for an Init to come.
  static void ReadAhead(const std::string& key);
  void ChangeCatMaterials(Shader shader);
  // The coat, for the hair that the cat sheds.
  TexturePtr BodyTexture() const;
  // The coat's average colour.
  Color CoatColor() const;
};

}  // namespace pt
