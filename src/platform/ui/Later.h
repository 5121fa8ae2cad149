#pragma once

// On the object that a layout's `Later` names. The object stands empty and hidden; the item inside the Later
// is made, as a child of the same name, the first time the object is shown or the game asks for it.
//
//   Bound<Later> travelTimer{this, "travelTimer"};
//   travelTimer.SetActive(true);  // made now, if it was not yet
//   travelTimer->Made().FindNearest("travelTimerText");

#include <functional>

#include "platform/scene/Component.h"

namespace pt {

class Later : public Component, public ObjectListener {
 public:
  // The object made from the item, made now if it has not been, even while hidden.
  SceneObject& Made();
  bool IsMade() const { return static_cast<bool>(made); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The made object is shown and hidden with this one, which has no item of its own that its item could hide
  // with.
  void OnActiveSelfChanged() override;

 private:
  friend class LayoutBuilder;

  std::function<Ref<SceneObject>(SceneObject& holder)> make;
  // Tells the layout whether the object is in sight.
  std::function<void(bool shown)> follow;
  Ref<SceneObject> made;
};

}  // namespace pt
