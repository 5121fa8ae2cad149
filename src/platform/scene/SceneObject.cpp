/*
 * Builds, copies, moves and destroys the objects of the scene tree. A parent owns its children and
 * the world owns the roots, so moving an object means taking its owning pointer from one list and
 * putting it in another. A builder's subtree stays unborn, and so inactive, until its components
 * are bound. Changes of activity go through RefreshActive, which updates the flags of the tree
 * before it runs hooks. Hooks may destroy objects, so Refs are held across them and tested again
 * afterwards.
 */
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace pt {
namespace {

uint64_t layerChanges = 0;

}  // namespace

SceneObject::SceneObject(Token) {}

SceneObject::~SceneObject() {
  // Components may still look at the children and at each other as they go.
  while (!components_.empty()) {
    // The component leaves the list before it is destroyed, so its destructor finds only the
    // others there. The last one added goes first.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

SceneObject& SceneObject::CreateUnborn(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(Token{});
  object->name_ = std::move(name);
  // siblings() chooses the list by parent_, so the parent must be set first.
  object->parent_ = parent;
  auto& list = object->siblings();
  return *list.emplace_back(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = CreateUnborn(std::move(name), parent.get());
  object.unborn = false;
  object.RefreshActive();
  return &object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent, const Builder& builder) {
  const Ref<SceneObject> object = &CreateUnborn(std::move(name), parent.get());
  try {
    builder(*object);
  } catch (...) {
    // The builder may have destroyed the object itself before it threw, hence the test.
    if (object) object->DestroyImmediately();
    throw;
  }
  object->unborn = false;
  // Inside a larger build, the outermost one does the rest.
  if (object->IsBeingBuilt()) return object;
  // Binding and the OnBuilt hooks come before activation, so enable hooks find a finished object.
  // An OnBuilt hook may destroy it, which the next line allows for.
  object->BindComponents();
  if (object) object->RefreshActive();
  return object;
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
  return Create(name_ + "(Clone)", parent, [this](SceneObject& copy) { copy.CopyFrom(*this); });
}

void SceneObject::CopyFrom(const SceneObject& original) {
  // An original with a cloner is rebuilt by that function, not copied part by part. The cloner may
  // rename the copy, so the name it had is put back. The copy takes the cloner too and can be
  // cloned in the same way.
  if (original.cloner) {
    const std::string name = name_;
    // The cloner may then build a hidden copy hidden from the start.
    SetActive(original.activeSelf_);
    original.cloner(*this);
    SetName(name);
    CopyClonerFrom(original);
    return;
  }
  // children() returns a separate list, so adding to the tree does not disturb the loop. When the
  // clone is a child of its original it appears in that list, and without the test it would copy
  // itself endlessly.
  for (const Ref<SceneObject>& child : original.children()) {
    // A clone may be made inside its own original.
    if (child.get() != this) Create(child->name_, this)->CopyFrom(*child);
  }
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> copy = component->makeAnother();
    // The fields and the enabled flag are set before the component is added, because outside a
    // build AddComponent runs its hooks at once.
    ComponentRegistry::CopyFields(*component, *copy);
    copy->enabled_ = component->enabled_;
    AddComponent(std::move(copy))->CopyFrom(*component);
  }
  // The active flag is copied last, when children and components are in place.
  CopyStateFrom(original);
}

bool SceneObject::CopyClonerFrom(const SceneObject& original) {
  if (!original.cloner) return false;
  cloner = original.cloner;
  CopyStateFrom(original);
  return true;
}

void SceneObject::CopyStateFrom(const SceneObject& original) {
  tag_ = original.tag_;
  layer_ = original.layer_;
  SetLocalPose(original.localPosition(), original.localRotation(), original.localScale());
  SetActive(original.activeSelf_);
}

void SceneObject::Destroy(float seconds) {
  // Without a delay the object counts as doomed at once, and a later call with a delay does not
  // take that back. The destruction itself is left to the world.
  doomed = doomed || seconds <= 0;
  World::Instance().Doom(this, seconds);
}

void SceneObject::DestroyImmediately() {
  // The hooks below may ask for this object's destruction again; the flag turns such calls into
  // no-ops.
  if (!alive() || std::exchange(dying, true)) return;
  const Ref<SceneObject> self = this;
  // With `dying` set the subtree counts as inactive, so disable hooks run before destruction
  // begins.
  RefreshActive();
  std::vector<Ref<Component>> all;
  CollectComponents(all);
  for (const Ref<Component>& component : all) {
    if (component) component->BeginDestruction();
  }
  // A hook may have destroyed an ancestor, and this object with it.
  if (!self) return;
  ExpireTree();
  // Detach finds the list through parent_, so the parent is cleared only afterwards. Bury receives
  // the owning pointer, and the object must outlive that call because the lines below still use
  // it.
  World::Instance().Bury(Detach());
  parent_ = nullptr;
  if (listener) listener->OnParentChanged();
}

void SceneObject::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Forget();
  for (const auto& child : children_) child->ExpireTree();
}

void SceneObject::KeepAcrossScenes() {
  persistent = true;
  // A parent owns its children and would take them along when destroyed, so every ancestor must
  // persist too.
  if (parent_) parent_->KeepAcrossScenes();
}

void SceneObject::SetName(std::string name) {
  name_ = std::move(name);
  if (listener) listener->OnNameChanged();
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void SceneObject::SetLayer(Layer layer) {
  // Setting the same layer again leaves the version unchanged.
  if (std::exchange(layer_, layer) != layer) ++layerChanges;
}

uint64_t SceneObject::layerVersion() { return layerChanges; }

void SceneObject::SetLayerRecursively(Layer layer) {
  SetLayer(layer);
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  if (listener) listener->OnActiveSelfChanged();
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // All the flags change before any hook runs, so a hook never sees half a tree.
  std::vector<Ref<Component>> changed;
  // The hooks run from a list of Refs, because one hook may destroy components that come later in
  // it.
  CollectActiveChanges(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->RefreshEnabled();
  }
}

void SceneObject::CollectActiveChanges(std::vector<Ref<Component>>& changed) {
  const bool active =
      activeSelf_ && !unborn && !dying && alive() && (!parent_ || parent_->activeInHierarchy_);
  // If this flag stays the same, nothing below it changes either, so the walk ends here. Setting a
  // child active under an inactive parent therefore runs no hooks. The flag is stored before the
  // children are visited, because they read it.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& child : children_) child->CollectActiveChanges(changed);
  for (const auto& component : components_) {
    // Routines are stopped during the walk, before any disable hook runs. Children are collected
    // before the object's own components, so their hooks run first.
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
}

void SceneObject::CollectComponents(std::vector<Ref<Component>>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(found);
}

bool SceneObject::IsBeingBuilt() const { return unborn || (parent_ && parent_->IsBeingBuilt()); }

void SceneObject::BindComponents() {
  std::vector<Ref<Component>> all;
  CollectComponents(all);
  // Bindings are resolved for the whole subtree before the first OnBuilt hook, so a hook can use
  // other components whatever their order. The `built` flag keeps the hook from running twice for
  // one component.
  for (const Ref<Component>& component : all) component->ResolveBindings();
  for (const Ref<Component>& component : all) {
    if (component && !std::exchange(component->built, true)) component->CallHook(&Component::OnBuilt);
  }
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
  const Ref<Component> added = component.get();
  added->object_ = this;
  components_.push_back(std::move(component));
  World::Instance().Add(*added);
  // During a build, BindComponents does the steps below once the whole tree is there.
  if (IsBeingBuilt()) return added;

  added->ResolveBindings();
  added->built = true;
  added->CallHook(&Component::OnBuilt);
  // The hook may have destroyed the component.
  if (added) added->RefreshEnabled();
  return added;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
  throw MissingReference(fmt::format("\"{}\" has no {}", path(), TypeName(type)));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
  return parent_ ? parent_->children_ : World::Instance().roots;
}

// Gives the caller ownership and leaves parent_ as it was. To move the object elsewhere, the
// caller must set the new parent after this call and before it asks siblings() for the new list.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& list = siblings();
  const auto place = list.begin() + siblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  list.erase(place);
  return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.get() == parent_ || dying) return;
  // IsChildOf also counts the object itself, so making it its own parent throws too.
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(path() + " cannot be its own ancestor");
  // The world pose depends on the parent, so it is read before the object is detached.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();

  std::unique_ptr<SceneObject> self = Detach();
  parent_ = parent.get();
  siblings().push_back(std::move(self));
  InvalidatePose();
  if (listener) listener->OnParentChanged();

  if (keep == Keep::WorldPose) {
    const Vec3 inherited = parent ? parent->worldScale() : Vec3(1);
    // An object of world scale 6 under a parent of scale 2 gets local scale 3. If the parent's
    // scale is 0 on some axis the division is impossible, and the local scale stays as it is.
    if (inherited.x * inherited.y * inherited.z != 0)
      SetLocalScale(glm::sign(localScale()) * oldScale / inherited);
    SetPosition(oldPosition);
    SetRotation(oldRotation);
  }
  // The new parent may differ in activity. This comes after the pose is set, so hooks see the
  // object in its final place.
  RefreshActive();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
  std::vector<Ref<SceneObject>> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.emplace_back(child.get());
  return list;
}

int SceneObject::siblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (dying) return;
  std::unique_ptr<SceneObject> self = Detach();
  auto& list = siblings();
  // The index applies to the list without this object: moving A to 1 in A, B, C gives B, A, C.
  // SetAsLastSibling passes the old size, here 3, which is clamped to 2, the end of the shortened
  // list.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
  if (listener) listener->OnSiblingIndexChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

}  // namespace pt
