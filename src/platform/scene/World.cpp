/*
 * Holds the one World, which owns the top-level objects and takes components through starting,
 * updating and destruction. Its component lists hold Refs, not owners, so entries can go empty and
 * each pass checks them before use. Destruction is mostly put off: Doom records a request,
 * DestroyDoomed carries it out, and the graveyard holds destroyed objects until that call ends.
 * Hooks may create or destroy objects while a list is being walked, which is why loops here go by
 * index, work on a detached list or start their search again.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"

namespace pt {
namespace {

ProcessState<World> world;

}  // namespace

std::vector<Ref<Component>> detail::FindComponents(bool (*isWanted)(const Component&), Search search) {
  return world->Find(isWanted, search);
}

World& World::Instance() { return *world; }

World::~World() { DestroyAll(); }

std::vector<Ref<SceneObject>> World::topLevel() const {
  std::vector<Ref<SceneObject>> list;
  for (const auto& root : roots) list.emplace_back(root.get());
  return list;
}

std::vector<Ref<Component>> World::Find(bool (*isWanted)(const Component&), Search search) {
  std::vector<Ref<Component>> found;
  for (auto& [type, components] : componentsByType) {
    // All in one list have the same type, so one of them answers for the rest.
    while (!components.empty() && !components.back()) components.pop_back();
    // The popping above leaves a live component at the back, so one question settles the whole
    // type.
    if (components.empty() || !isWanted(*components.back())) continue;
    for (const Ref<Component>& component : components) {
      if (component && (search == Search::All || component->object().activeInHierarchy())) {
        found.push_back(component);
      }
    }
  }
  // The map has no useful order, so the results are put in order of registration by serial.
  std::ranges::sort(found, {}, [](const Ref<Component>& component) { return component->serial; });
  return found;
}

// Works in separate passes over all the trees: build, bind, then enable. Running a tree's first
// hooks before the others are bound would stop the trees from finding each other.
void World::BuildTogether(const std::vector<SceneObject::Builder>& builders) {
  std::vector<Ref<SceneObject>> built;
  for (const SceneObject::Builder& builder : builders) {
    SceneObject& object = SceneObject::CreateUnborn("", nullptr);
    built.emplace_back(&object);
    Guard("a scene", [&] { builder(object); });
  }
  for (const Ref<SceneObject>& object : built) {
    object->unborn = false;
    object->BindComponents();
  }
  std::vector<Ref<Component>> activated;
  for (const Ref<SceneObject>& object : built) object->CollectActiveChanges(activated);
  // Enabling one component may destroy another in the list, so each is checked when its turn
  // comes.
  for (const Ref<Component>& component : activated) {
    if (component) component->RefreshEnabled();
  }
}

void World::DestroyScene() {
  // Newest first, so that what a manager made goes before the manager. Hooks may leave new objects behind.
  const auto inScene = [](const auto& root) { return !root->persistent; };
  // The search starts afresh each round because hooks may change roots. It relies on
  // DestroyImmediately taking the object out of roots.
  while (true) {
    const auto last = std::find_if(roots.rbegin(), roots.rend(), inScene);
    if (last == roots.rend()) break;
    (*last)->DestroyImmediately();
  }
  DestroyDoomed();
}

// Objects kept across scenes go last, so they are still there while the scene's own objects are
// destroyed.
void World::DestroyAll() {
  DestroyScene();
  while (!roots.empty()) roots.back()->DestroyImmediately();
  DestroyDoomed();
}

void World::Add(Component& component) {
  component.serial = ++componentCount;
  // The key is the component's actual type, so Add must not be called from a base class
  // constructor, where typeid would still give the base. Find relies on each list having one type.
  auto& list = componentsByType[typeid(component)];
  // Empty entries are cleared only when the list would have to grow, which keeps most additions
  // cheap.
  if (list.size() == list.capacity()) EraseMissing(list);
  list.emplace_back(&component);
}

void World::AddCreated(Component& component) {
  if (component.hasUpdate) updating.emplace_back(&component);
  if (component.hasLateUpdate) lateUpdating.emplace_back(&component);
}

void World::StartNewComponents() {
  while (!starting.empty()) {
    // The batch is detached first because OnStart may queue more components; the outer loop starts
    // those in the same call.
    for (const Ref<Component>& component : std::exchange(starting, {})) {
      // A component that is not running leaves the queue unstarted. The started flag is set before
      // the hook, so one queued twice starts once.
      if (!component || !component->running || std::exchange(component->started, true)) continue;
      component->CallHook(&Component::OnStart);
    }
  }
}

void World::Update() { RunHook(updating, &Component::OnUpdate); }
void World::LateUpdate() { RunHook(lateUpdating, &Component::OnLateUpdate); }

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
  EraseMissing(list);
  // The count is fixed beforehand, so components added by a hook wait for the next pass. The
  // started check keeps updates from coming before OnStart.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (component && component->running && component->started) component->CallHook(hook);
  }
}

void World::Doom(Ref<SceneObject> object, float seconds) {
  doomedObjects.push_back({object, Time::SinceStart() + seconds});
}

void World::DestroyDoomed() {
  // Destruction hooks may doom more; those go in the same frame.
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    // A copy, because a hook that dooms more may reallocate the list.
    const auto [object, at] = doomedObjects[i];
    if (object && at <= Time::SinceStart()) object->DestroyImmediately();
  }
  // Entries whose time has not come stay for a later call; those whose object is gone are dropped,
  // whatever destroyed it.
  std::erase_if(doomedObjects, [](const DoomedObject& entry) { return !entry.object; });
  // Components doomed during this loop go into the fresh list and wait for the next call.
  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (component) Remove(*component);
  }
  while (!graveyard.empty()) std::exchange(graveyard, {});
}

void World::Remove(Component& component) {
  component.BeginDestruction();
  auto& list = component.object().components_;
  // Looked up after BeginDestruction, since an iterator taken earlier would not survive a change
  // to the list.
  const auto place = std::ranges::find(list, &component, &std::unique_ptr<Component>::get);
  // Ownership moves out first, so the component is freed at the end of the function, when the list
  // no longer has an entry for it.
  const std::unique_ptr<Component> removed = std::move(*place);
  list.erase(place);
}

void World::TellCreated(const char* what, const std::function<void(Component&)>& tell) {
  // Find returns a separate list, so hooks may add or remove components during the walk. Inactive
  // objects are told too.
  for (const Ref<Component>& component : Find([](const Component&) { return true; }, Search::All)) {
    if (component && component->created) Guard(what, [&] { tell(*component); });
  }
}

void World::SetPaused(bool paused) {
  TellCreated("a pause hook", [paused](Component& component) { component.OnPause(paused); });
}

void World::SetFocused(bool focused) {
  TellCreated("a focus hook", [focused](Component& component) { component.OnFocus(focused); });
}

void World::Quit() {
  TellCreated("a quit hook", [](Component& component) { component.OnQuit(); });
}

}  // namespace pt
