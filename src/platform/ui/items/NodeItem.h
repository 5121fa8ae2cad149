#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

// Declares a property that layouts can set and bind to. `effect` runs after each change.
#define ITEM_PROPERTY(Type, name, Setter, initial, effect)          \
  Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed) \
 public:                                                            \
  const Type& name() const { return name##Value; }                  \
  void Setter(const Type& newValue) {                               \
    if (name##Value == newValue) return;                            \
    name##Value = newValue;                                         \
    effect;                                                         \
    Q_EMIT name##Changed();                                         \
  }                                                                 \
  Q_SIGNAL void name##Changed();                                    \
                                                                    \
 private:                                                           \
  Type name##Value = initial;

namespace pt {

class Widget;

// What a scene object's transform adds to the place that the layout gave its item.
struct Placement {
  QPointF offset;
  QPointF scale{1, 1};
  qreal degrees = 0;

  bool operator==(const Placement&) const = default;
};

// `Node` in a layout: the base of every item of the kit. One with a `name` becomes a scene object.
class NodeItem : public QQuickItem {
  Q_OBJECT

  // What the scene object is made of.
  ITEM_PROPERTY(QString, name, SetName, {}, setObjectName(newValue))
  ITEM_PROPERTY(bool, active, SetActive, true, ApplyActive())
  ITEM_PROPERTY(bool, last, SetLast, false, )  // Its object follows its siblings, wherever it is declared.
  ITEM_PROPERTY(QString, widgets, SetWidgets, {}, )
  ITEM_PROPERTY(QString, component, SetComponent, {}, )
  ITEM_PROPERTY(QVariantMap, fields, SetFields, {}, )
  ITEM_PROPERTY(QVariantList, components, SetComponents, {}, )

  // How a Box around it treats it.
  ITEM_PROPERTY(qreal, grow, SetGrow, 0, InvalidateParent())
  ITEM_PROPERTY(bool, stretch, SetStretch, true, InvalidateParent())
  ITEM_PROPERTY(bool, floating, SetFloating, false, InvalidateParent())
  ITEM_PROPERTY(qreal, minWidth, SetMinWidth, 0, Invalidate())
  ITEM_PROPERTY(qreal, maxWidth, SetMaxWidth, 1e6, Invalidate())
  ITEM_PROPERTY(qreal, minHeight, SetMinHeight, 0, Invalidate())

  // Pointers. `solid` is about this rectangle, which `reach` widens; the other two cover the descendants too.
  ITEM_PROPERTY(bool, solid, SetSolid, false, )
  ITEM_PROPERTY(qreal, reach, SetReach, 0, )
  ITEM_PROPERTY(bool, blocksInput, SetBlocksInput, true, )
  ITEM_PROPERTY(bool, interactable, SetInteractable, true, )

  // The item's own graphic.
  ITEM_PROPERTY(QColor, color, SetColor, Qt::transparent, Repaint())
  ITEM_PROPERTY(bool, drawn, SetDrawn, true, Repaint())
  ITEM_PROPERTY(qreal, fill, SetFill, 1, Repaint())
  // Drawn into a picture of its own at the window's pixels and shown as that one picture while nothing in it
  // moves, for a part that stands still for seconds at a time. It is drawn again whenever something in it
  // changes, and drawn as usual while something in it keeps moving or it is not fully opaque.
  ITEM_PROPERTY(bool, kept, SetKept, false, Keep())

  // Written by the widgets, for the kit to show.
  ITEM_PROPERTY(bool, pressed, SetPressed, false, )
  ITEM_PROPERTY(bool, available, SetAvailable, true, )
  ITEM_PROPERTY(bool, checked, SetChecked, false, )
  ITEM_PROPERTY(qreal, value, SetValue, 0, )

 public:
  explicit NodeItem(QQuickItem* parent = nullptr);

  // Arranges every visible item whose contents or size have changed, outermost first.
  static void ArrangeAll();
  // Asks for Arrange to run before the next drawing.
  void Invalidate();

  // Whether the layout or the game chose the size, as opposed to a Box or the contents.
  bool HasOwnWidth() const;
  bool HasOwnHeight() const;
  qreal NaturalWidth() const { return HasOwnWidth() ? width() : implicitWidth(); }
  qreal NaturalHeight() const { return HasOwnHeight() ? height() : implicitHeight(); }
  void SetOwnSize(QSizeF size);
  // For the Box around it. A size of its own is left alone.
  void OfferWidth(qreal offered);
  void OfferHeight(qreal offered);

  void SetPlacement(const Placement& placement);
  // A row that has scrolled out of sight is neither drawn nor turned into textures.
  void SetOutOfSight(bool outOfSight);

  // Before each frame's nodes are made: takes every kept item into its own picture or out of it, by what
  // changed in it since the last frame.
  static void WatchKept(QQuickWindow& window);
  // Draws every kept item as usual again, letting go of its picture, until it has stood still anew.
  static void DropKept();
  // Whether the item is drawn from its own picture at present.
  bool IsShownKept() const;

  Widget* widget = nullptr;

 protected:
  virtual void Arrange() {}
  void Repaint();
  void SetContentSize(qreal contentWidth, qreal contentHeight);
  bool IsOutOfSight() const;

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  class PlacementTransform;
  void ApplyActive();
  void InvalidateParent();
  void Keep();
  void ShowKept(bool shown);

  PlacementTransform* transform = nullptr;  // A child object, made on first use.
  bool stale = false;
  bool queued = false;
  bool widthOffered = false;
  bool heightOffered = false;
  bool outOfSight = false;
  int stillFrames = 0;
  int movingFrames = 0;
};

// Asks every item below `root` to draw itself again.
void RepaintTree(QQuickItem& root);
int ItemDepth(const QQuickItem& item);

}  // namespace pt
