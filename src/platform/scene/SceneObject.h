#pragma once

// A named node of the scene, with a pose, components and children. It owns its components and children;
// everything else holds a Ref.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Layer.h"
#include "platform/scene/Transform.h"

namespace pt {

class Component;

// Whether a search also visits inactive objects.
enum class Search { ActiveOnly, All };
// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

// For a component that mirrors its object into another tree, as a widget does.
class ObjectListener {
 public:
  virtual ~ObjectListener() = default;
  virtual void OnLocalPoseChanged() {}
  virtual void OnActiveSelfChanged() {}
  virtual void OnParentChanged() {}
  virtual void OnSiblingIndexChanged() {}
  virtual void OnNameChanged() {}
};

class SceneObject final : public Transform {
  // Lets make_unique reach the constructor, and nobody else.
  struct Token {};

 public:
  // Fills an empty, not yet active object with components and children.
  using Builder = std::function<void(SceneObject&)>;

  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  // Makes a whole tree: no hook runs until the builder has returned and every Bound member has its object.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent, const Builder& builder);

  // Searches of the whole scene, among active objects. They walk every object, so keep what they give.
  static Ref<SceneObject> FindInScene(std::string_view name);
  static std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

  explicit SceneObject(Token);
  ~SceneObject() override;

  // A copy of the whole tree, named "<name>(Clone)", with the same local pose and active flag.
  Ref<SceneObject> Clone(Ref<SceneObject> parent) const;
  // Takes effect at the end of the frame, or of the frame `seconds` from now.
  void Destroy(float seconds = 0);
  void DestroyImmediately();
  // True from Destroy until the object is gone.
  bool isDoomed() const { return doomed; }
  // Keeps this object's whole top-level tree when a scene is loaded.
  void KeepAcrossScenes();

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // The names from the top of the scene down, joined by slashes.
  std::string path() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer layer() const { return layer_; }
  void SetLayer(Layer layer);
  // Changes whenever any object changes its layer, for systems that keep lists by layer.
  static uint64_t layerVersion();
  void SetLayerRecursively(Layer layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return *this; }
  Ref<SceneObject> parent() const { return parent_; }
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  // Also true for the object itself.
  bool IsChildOf(const SceneObject& ancestor) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws for a bad index.
  Ref<SceneObject> child(int index) const { return children_.at(index).get(); }
  // A snapshot, so the loop over it may change the children.
  std::vector<Ref<SceneObject>> children() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A direct child, or a path of them ("a/b"), active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  // The first with the name in tree order, starting with this object.
  Ref<SceneObject> FindDescendant(std::string_view name, Search search = Search::All);
  // The shallowest descendant with the name, active or not; for a path, each step is searched that way.
  Ref<SceneObject> FindNearest(std::string_view path);
  // This object and all below it, in tree order.
  std::vector<Ref<SceneObject>> Descendants(Search search = Search::All);

  // On an active object, the component's creation hook has run by the time this returns.
  template <class T>
  Ref<T> AddComponent();
  Ref<Component> AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  Ref<T> GetComponent() const;
  // Throws, naming the object, when there is none.
  template <class T>
  Ref<T> RequireComponent() const;
  template <class T>
  Ref<T> GetOrAddComponent();
  // These include this object.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

  // The listener must take itself away again before it is destroyed.
  void SetListener(ObjectListener* objectListener) { listener = objectListener; }
  // For trees that cannot be copied piece by piece: a clone is made by running this builder.
  void SetCloner(Builder builder) { cloner = std::move(builder); }
  // Makes this empty object a copy of the original, apart from the name.
  void CopyFrom(const SceneObject& original);
  // Makes this empty object clone as the original does, without building a tree of its own: it takes the
  // original's cloner, pose, tag, layer and active flag. False, and nothing taken, if the original has no
  // cloner.
  bool CopyClonerFrom(const SceneObject& original);

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  static SceneObject& CreateUnborn(std::string name, SceneObject* parent);
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  std::vector<std::unique_ptr<SceneObject>>& siblings() const;
  std::unique_ptr<SceneObject> Detach();
  bool IsBeingBuilt() const;
  void BindComponents();
  // The tag, layer, local pose and active flag.
  void CopyStateFrom(const SceneObject& original);
  void RefreshActive();
  void CollectActiveChanges(std::vector<Ref<Component>>& changed);
  void CollectComponents(std::vector<Ref<Component>>& found) const;
  void ExpireTree();

  std::string name_;
  std::string tag_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  ObjectListener* listener = nullptr;
  Builder cloner;
  Layer layer_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // While a tree is being built or torn down, it counts as inactive.
  bool unborn = true;
  bool dying = false;
  bool doomed = false;
  bool persistent = false;
};

}  // namespace pt

// The component templates above are defined there.
#include "platform/scene/Component.h"
