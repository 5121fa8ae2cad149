#pragma once

// Makes a placed decoration tappable: to pick it up in edit mode, and to look at a super-special one
// otherwise.

#include "world/input/InputBehaviour.h"

namespace pt {

struct DecoItem;

class DecoCollider : public InputBehaviour {
 public:
  // Null unless the decoration is super-special.
  const DecoItem* ssDecoItem = nullptr;

  // Makes a decoration's object at the origin; empty when it has no template.
  static Ref<SceneObject> CreateDecoration(const DecoItem& item, Ref<SceneObject> parent);
  // Edit mode looks for taps on a layer that only decorations are on.
  void SetEditMode(bool editing);

 protected:
  void OnCreate() override;

 private:
  void OnClick();
  void ShowInfo();
};

}  // namespace pt
