#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace pt {

// `Prototype` in a layout: stands for the one item inside it, and lets the game clone that item's scene
// object.
class PrototypeItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* design MEMBER design)
  Q_CLASSINFO("DefaultProperty", "design")

 public:
  explicit PrototypeItem(QQuickItem* parent = nullptr);

  QQmlComponent* design = nullptr;
};

}  // namespace pt
