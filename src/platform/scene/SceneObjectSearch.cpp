/*
 * Finds objects by name, path or tag by walking the lists of children. The scene-wide searches run
 * the per-object walks from each top-level object. FindDescendant and Descendants go depth first,
 * FindNearest goes level by level, and both path searches cut one name off the path per step.
 */
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace pt {
namespace {

// Cuts the first name off a path.
std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  // For "a/b" the step is "a" and two characters go, leaving "b". For "b" alone the minimum is
  // one, which leaves the path empty and so marks the last step.
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

}  // namespace

Ref<SceneObject> SceneObject::FindInScene(std::string_view name) {
  for (const Ref<SceneObject>& root : World::Instance().topLevel()) {
    if (!root->activeInHierarchy_) continue;
    if (const Ref<SceneObject> found = root->FindDescendant(name, Search::ActiveOnly)) return found;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::FindWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& root : World::Instance().topLevel()) {
    for (const Ref<SceneObject>& object : root->Descendants(Search::ActiveOnly)) {
      // Descendants does not test the object it starts from, so an inactive root has to be caught
      // here.
      if (object->activeInHierarchy_ && object->tag_ == tag) found.push_back(object);
    }
  }
  return found;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::string_view step = TakeStep(path);
  for (const auto& child : children_) {
    if (child->name_ == step) return path.empty() ? child.get() : child->FindChild(path);
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name, Search search) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    if (search == Search::ActiveOnly && !child->activeSelf_) continue;
    if (const Ref<SceneObject> found = child->FindDescendant(name, search)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindNearest(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = TakeStep(path);
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->name_ == step) return child->FindNearest(path);
      // Appending may move the queue's storage, so the outer loop counts by index. The inner loop
      // holds an object's own list, not the queue's.
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Descendants(Search search) {
  std::vector<Ref<SceneObject>> found;
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* object = stack.back();
    stack.pop_back();
    found.emplace_back(object);
    // Pushed last to first, as the stack gives back the newest: with children A and B, A and all
    // below it come out before B.
    for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child) {
      if (search == Search::All || (*child)->activeSelf_) stack.push_back(child->get());
    }
  }
  return found;
}

}  // namespace pt
