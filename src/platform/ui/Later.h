#pragma once

// On the object that a layout's `Later` names. The object stands empty and hidden (or shown, with `active:
// true`); the item inside the Later is made, as a child of the same name, the first time the object is in
// sight or the game asks for it.
//
//   Bound<Later> travelTimer{this, "travelTimer"};
//   travelTimer.SetActive(true);  // made now, if it was not yet
//   travelTimer->Made().FindNearest("travelTimerText");
//
// A screen that wires the parts inside does so once they are made, and names them with LaterPart:
//
//   LaterPart<Text> timerText{travelTimer, "travelTimerText"};
//   travelTimer->WhenMade([this] { timerText->SetText(""); });

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace pt {

class Later : public Component, public ObjectListener {
 public:
  // The object made from the item, made now if it has not been, even while hidden.
  SceneObject& Made();
  bool IsMade() const { return static_cast<bool>(made); }
  // Runs once the item is made, right after it is, or now if it has been.
  void WhenMade(std::function<void()> hook);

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
  std::vector<std::function<void()>> madeHooks;
};

// A named part inside a Later, found when first used; using it makes the Later if it was not yet. Hiding a
// part that is not made yet makes nothing: it is made as its layout has it, and whatever shows the Later
// sets up what it shows.
template <class T>
class LaterPart {
 public:
  LaterPart(const Bound<Later>& later, std::string name) : later(later), name(std::move(name)) {}
  LaterPart(const LaterPart&) = delete;
  LaterPart& operator=(const LaterPart&) = delete;

  Ref<T> ref() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &object();
    } else {
      if (!component) component = object().template RequireComponent<T>();
      return component;
    }
  }
  operator Ref<T>() const { return ref(); }
  T* operator->() const { return ref().operator->(); }
  T& operator*() const { return *ref(); }
  bool IsMade() const { return later && later->IsMade(); }
  void SetActive(bool active) const {
    if (active || IsMade()) object().SetActive(active);
  }
  // The empty name is the made object itself.
  SceneObject& object() const {
    if (!found) {
      SceneObject& made = later->Made();
      found = name.empty() ? Ref<SceneObject>(&made) : made.FindNearest(name);
      if (!found) throw MissingReference("\"" + made.path() + "\" holds no \"" + name + "\"");
    }
    return *found;
  }

 private:
  const Bound<Later>& later;
  std::string name;
  mutable Ref<SceneObject> found;
  mutable Ref<T> component;
};

}  // namespace pt
