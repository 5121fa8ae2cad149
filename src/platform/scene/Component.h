#pragma once

// Behaviour attached to a scene object. The engine calls its hooks, each inside a guard:
//
//   OnCreate      once, when its object is first active; inside the call that makes or activates the object,
//                 after the hooks of the object's descendants
//   OnEnable      whenever it becomes enabled on an active object; OnDisable undoes it
//   OnStart       once, later in the same frame or early in the next, before its first update
//   OnUpdate      every frame while enabled; OnLateUpdate after animation and physics
//   OnDestroy     if OnCreate ran
//
// A component finds its parts by name, through Bound members. To be named in a scene, template or layout file
// it needs REGISTER_COMPONENT; the fields that a file may set are listed with RECORD_FIELDS.

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/Action.h"
#include "platform/base/RecordFields.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace pt {

class Binding;

// A type's name without its namespace.
std::string TypeName(const std::type_info& type);

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  template <class T>
  static std::unique_ptr<Component> Make();

  SceneObject& object() const { return *object_; }
  Transform& transform() const { return *object_; }
  const std::string& name() const { return object_->name(); }
  void SetActive(bool active) const { object_->SetActive(active); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return object_->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return object_->GetComponentsInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }

  // The nearest descendant with the name, or its T. Throws, naming both objects, when there is none.
  template <class T = SceneObject>
  Ref<T> Bind(std::string_view path) const;

  // On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine that the slot holds, and fills the slot before the new one's first step.
  void StartRoutine(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();
  // Routines for a delayed or repeated call, in scaled seconds. A delay of 0 means the next frame.
  RoutineHandle After(double seconds, std::function<void()> call);
  RoutineHandle Every(double seconds, std::function<void()> call);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // These reach every created component, also on objects that are hidden now.
  virtual void OnPause(bool paused) {}
  virtual void OnFocus(bool focused) {}
  virtual void OnQuit() {}

  // Runs once the whole tree is built, active or not, before any creation hook.
  virtual void OnBuilt() {}
  // Runs on a clone, after its listed fields were copied, for state that is not among them.
  virtual void CopyFrom(const Component& original) {}

 private:
  friend class Binding;
  friend class SceneObject;
  friend class World;

  Ref<SceneObject> FindRequired(std::string_view path) const;
  void CallHook(void (Component::*hook)());
  void ResolveBindings();
  void RefreshEnabled();
  void BeginDestruction();
  void Forget() { Expire(); }

  SceneObject* object_ = nullptr;
  std::unique_ptr<Component> (*makeAnother)() = nullptr;
  std::vector<Binding*> bindings;
  std::vector<RoutineHandle> routines;
  uint64_t serial = 0;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
  bool enabled_ = true;
  bool built = false;
  bool created = false;
  bool running = false;
  bool started = false;
  bool destroyed = false;
};

// Marks a Bound member whose object may be missing.
enum class Need { Required, Optional };

class Binding {
 public:
  Binding(Component* owner, const char* path, Need need = Need::Required);
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  // The named object, whatever the bound type is.
  SceneObject& object() const { return *found; }
  // Shows or hides the object, if there is one.
  void SetActive(bool active) const {
    if (found) found->SetActive(active);
  }

 protected:
  Ref<SceneObject> found;

 private:
  friend class Component;

  const char* path;
  Need need;
};

// A member that refers to the owner's nearest descendant with a name (or to a component on it), active or
// not. The empty name means the owner's own object. A missing required name is an error when the tree is
// built.
//
//   Bound<Text> costText{this, "costText"};
//   Bound<Button> closeButton{this, "CloseButton", Need::Optional};
//   Bound<SceneObject> seats{this, "seats"};
template <class T>
class Bound : public Binding {
 public:
  using Binding::Binding;

  Ref<T> ref() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return found;
    } else {
      if (!component && found) component = found->GetComponent<T>();
      return component;
    }
  }
  operator Ref<T>() const { return ref(); }
  explicit operator bool() const { return static_cast<bool>(ref()); }
  T* get() const { return ref().get(); }
  T* operator->() const {
    if constexpr (!std::is_same_v<T, SceneObject>) {
      if (!component && found) component = found->RequireComponent<T>();
    }
    return ref().operator->();
  }
  T& operator*() const { return *operator->(); }

 private:
  mutable Ref<T> component;
};

namespace detail {
std::vector<Ref<Component>> FindComponents(bool (*isWanted)(const Component&), Search search);
}

// Every T in the scene, oldest first.
template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
  const auto isWanted = [](const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  };
  std::vector<Ref<T>> found;
  for (const Ref<Component>& component : detail::FindComponents(isWanted, search)) {
    found.push_back(component.As<T>());
  }
  return found;
}

template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
  const std::vector<Ref<T>> found = FindAllOfType<T>(search);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::unique_ptr<Component> Component::Make() {
  std::unique_ptr<Component> component = std::make_unique<T>();
  component->makeAnother = &Make<T>;
  // A hook that is out of reach from here has been overridden.
  using Hook = void (Component::*)();
  component->hasUpdate = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Hook>; };
  component->hasLateUpdate = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Hook>; };
  return component;
}

template <class T>
Ref<T> Component::Bind(std::string_view path) const {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return FindRequired(path);
  } else {
    return FindRequired(path)->RequireComponent<T>();
  }
}

template <class T>
Ref<T> SceneObject::AddComponent() {
  return static_cast<T*>(AddComponent(Component::Make<T>()).get());
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* wanted = dynamic_cast<T*>(component.get())) return wanted;
  }
  return nullptr;
}

template <class T>
Ref<T> SceneObject::RequireComponent() const {
  const Ref<T> component = GetComponent<T>();
  if (!component) ThrowMissingComponent(typeid(T));
  return component;
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
  const Ref<T> component = GetComponent<T>();
  return component ? component : AddComponent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Search search) const {
  if (const Ref<T> own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (search == Search::ActiveOnly && !child->activeSelf_) continue;
    if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Search search) const {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& object : const_cast<SceneObject*>(this)->Descendants(search)) {
    for (const auto& component : object->components_) {
      if (T* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
    }
  }
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  const Ref<T> own = GetComponent<T>();
  return own || !parent_ ? own : parent_->GetComponentInParent<T>();
}

}  // namespace pt
