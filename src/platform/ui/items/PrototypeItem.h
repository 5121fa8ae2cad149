#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <utility>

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

// `Later` in a layout: the one item inside it, which starts hidden, is made the first time the game shows the
// object named `name`, so that a screen or a list row does not build the parts that it seldom shows. The
// item takes the place of this one among its siblings; `shown` follows whether it is in sight, for the
// bindings of the items around it. With `active: true` the object starts shown with what holds it, and so the
// item is made the first time that what holds it is shown.
class LaterItem : public PrototypeItem {
  Q_OBJECT
  Q_PROPERTY(QString name READ objectName WRITE setObjectName)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(bool active MEMBER active)

 public:
  using PrototypeItem::PrototypeItem;

  bool active = false;

  bool shown() const { return isShown; }
  void SetShown(bool value) {
    if (std::exchange(isShown, value) != value) Q_EMIT shownChanged();
  }

 Q_SIGNALS:
  void shownChanged();

 private:
  bool isShown = false;
};

}  // namespace pt
