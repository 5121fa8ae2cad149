#pragma once

// Owns the top-level scene objects and runs their components' hooks. This is the engine's side of the scene;
// game code goes through SceneObject, Component and Scenes.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"

namespace pt {

class World {
 public:
  static World& Instance();
  ~World();

  std::vector<Ref<SceneObject>> topLevel() const;
  std::vector<Ref<Component>> Find(bool (*isWanted)(const Component&), Search search);

  // Makes several top-level trees that can all find each other from their first hook.
  void BuildTogether(const std::vector<SceneObject::Builder>& builders);
  // Destroys all but what is kept across scenes.
  void DestroyScene();
  void DestroyAll();

  void StartNewComponents();
  void Update();
  void LateUpdate();
  void DestroyDoomed();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();

 private:
  friend class Component;
  friend class SceneObject;

  struct DoomedObject {
    Ref<SceneObject> object;
    double at = 0;
  };

  void Add(Component& component);
  void AddCreated(Component& component);
  void QueueStart(Component& component) { starting.emplace_back(&component); }
  void Doom(Ref<SceneObject> object, float seconds);
  void Doom(Ref<Component> component) { doomedComponents.push_back(component); }
  void Bury(std::unique_ptr<SceneObject> object) { graveyard.push_back(std::move(object)); }
  void Remove(Component& component);
  void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)());
  void TellCreated(const char* what, const std::function<void(Component&)>& tell);

  std::vector<std::unique_ptr<SceneObject>> roots;
  // Destroyed, but not freed before the end of the frame: their code may still be running.
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  std::unordered_map<std::type_index, std::vector<Ref<Component>>> componentsByType;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> lateUpdating;
  std::vector<DoomedObject> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  uint64_t componentCount = 0;
};

}  // namespace pt
