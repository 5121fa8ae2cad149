#pragma once

// Leaves a ripple and a paw print wherever a finger lands.

#include <string_view>
#include <vector>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/ui/Widget.h"

namespace pt {

class TouchFeedback : public PersistentSingleton<TouchFeedback> {
 public:
  static constexpr std::string_view Template = "ui/TouchFeedback";

  // Ripples that are playing finish.
  void SetOn(bool on) { isOn = on; }
  void AddEffect(Vec2 screenPosition);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Bound<SceneObject> effectTemplate{this, "ripple"};
  std::vector<Ref<Widget>> effectPool;
  bool isOn = true;
};

}  // namespace pt
