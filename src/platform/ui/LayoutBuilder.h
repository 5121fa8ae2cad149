#pragma once

// Makes scene objects of a layout's named items. Templates calls it for every path that names a layout.

#include <string>

#include "platform/scene/SceneObject.h"

class QQuickItem;

namespace pt {

class Control;
class LaterItem;
class NodeItem;
class PrototypeItem;
class Widget;

class LayoutBuilder {
 public:
  // `file` is relative to the assets, or absolute.
  static void Load(const std::string& file, SceneObject& root);

 private:
  static void Build(NodeItem& item, SceneObject& object);
  static void BuildChildren(QQuickItem& item, SceneObject& parent, std::vector<NodeItem*>& last);
  static void BuildChild(NodeItem& item, SceneObject& parent);
  static void BuildPrototype(PrototypeItem& prototype, SceneObject& parent);
  static void BuildLater(LaterItem& later, SceneObject& parent);
  static void AddControls(Widget& widget);
};

}  // namespace pt
