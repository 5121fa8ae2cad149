#pragma once

// Makes object trees from assets. A template path, such as "Island/pebblemere01", names the first of
// templates/<path>.json, models/<path>.glb and layouts/<path>.qml that exists.
//
// A template file holds one node:
//   {"name", "template", "position", "rotation", "scale", "active", "layer", "tag",
//    "standIn", "components": [{"type", fields...}], "children": [nodes], "parts": {"name of a descendant":
//    node}}
// With "template", the node is that template's root, and the rest is laid over it. "parts" does the same to
// descendants that are already there, which is how game components get onto the nodes of a model.
// "standIn" names a template to build on when the "template" is missing or damaged, so that what the node
// adds still works; the damage is logged and reported all the same.

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace pt {

class Json;

class Templates {
 public:
  // Fills the root from the file, whose name is relative to the assets.
  using Loader = void (*)(const std::string& file, SceneObject& root);

  // The object is named "<last part of the path>(Clone)". Throws when there is no such template.
  static Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);
  // Gives the T on the new root, which is added if the template has none.
  template <class T>
  static Ref<T> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr) {
    return Instantiate(path, parent, [](SceneObject& root) { root.GetOrAddComponent<T>(); })
        ->template GetComponent<T>();
  }
  // `prepare` may place the tree and add to it before any hook runs.
  static Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent,
                                      const SceneObject::Builder& prepare);

  static bool Exists(std::string_view path);

  // For loaders. A file may name its own path as its "template", to build on the model or layout of that
  // name.
  static void Fill(std::string_view path, SceneObject& root);
  static void ApplyNode(const Json& node, SceneObject& object);
  // Call from a namespace-scope initialiser.
  static bool RegisterModelLoader(Loader loader);
  static bool RegisterLayoutLoader(Loader loader);
};

}  // namespace pt
