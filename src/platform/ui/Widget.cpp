/*
 * Ties a scene object to the QML item that shows it. Attach links the two both ways, and from then
 * on the listener hooks copy the object's active flag, pose, parent and sibling order onto the
 * item. Questions about size or place run RebuildLayouts first, so they answer from settled
 * layouts. The link turns null when the item is destroyed: item() then throws, while the hooks and
 * the destructor leave the item alone.
 */
#include "platform/ui/Widget.h"

#include <QQmlEngine>
#include <QQmlProperty>

#include "platform/ui/Control.h"
#include "platform/ui/Stage.h"
#include "platform/ui/items/BoxItem.h"

namespace pt {
namespace {

constexpr qreal FaintestVisible = 0.02;

Rect ToRect(const QRectF& rect) {
  const Vec4 sides(rect.x(), rect.y(), rect.width(), rect.height());
  return {sides[0], sides[1], sides[2], sides[3]};
}

QString NameOf(Alignment alignment) {
  // The enum's value is the index, so the names must stay in the order of Alignment.
  static const QString names[] = {QStringLiteral("start"), QStringLiteral("center"), QStringLiteral("end")};
  return names[static_cast<int>(alignment)];
}

QVariant ToVariant(const std::string& text) { return QString::fromStdString(text); }
QVariant ToVariant(const Color& color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
QVariant ToVariant(auto plain) { return plain; }

}  // namespace

struct Widget::Link {
  QPointer<NodeItem> item;
};

Widget::Widget() : link(std::make_unique<Link>()) {}

Widget::~Widget() {
  if (!link->item) return;
  // The item may outlive this call, so it must not keep a pointer to a widget that is gone.
  link->item->widget = nullptr;
  Stage::Get().Discard(*link->item);
}

void Widget::RebuildLayouts() { NodeItem::ArrangeAll(); }

float Widget::PixelsPerUnit() { return static_cast<float>(Stage::Get().pixelsPerUnit()); }

Vec2 Widget::CanvasSize() { return {Stage::Get().canvas().width(), Stage::Get().canvas().height()}; }

NodeItem& Widget::item() const {
  if (!link->item) throw MissingReference("\"" + name() + "\" has lost its item");
  return *link->item;
}

QJSEngine* Widget::scriptEngine() const { return link->item ? qmlEngine(link->item.data()) : nullptr; }

Vec2 Widget::size() const {
  RebuildLayouts();
  return {item().width(), item().height()};
}

void Widget::SetSize(Vec2 size) { item().SetOwnSize({size.x, size.y}); }

Rect Widget::ScreenRect() const {
  RebuildLayouts();
  const QRectF rect = item().mapRectToScene(item().boundingRect());
  // The window's y runs down and the screen's runs up, so the corner with the smallest screen y is
  // the bottom left one.
  const Vec2 corner = Stage::Get().WindowToScreen(rect.bottomLeft());
  return ToRect({corner.x, corner.y, rect.width(), rect.height()});
}

void Widget::SetScreenPosition(Vec2 position) {
  const Stage& stage = Stage::Get();
  const QQuickItem& around = *item().parentItem();
  // Both points are taken into the parent's units before they are subtracted, so its scale is
  // accounted for: where a unit shows as 2 pixels, a move of 100 pixels to the right adds 50.
  const QPointF step = around.mapFromScene(stage.ScreenToWindow(position)) -
                       around.mapFromScene(stage.ScreenToWindow(ScreenPosition()));
  SetAnchoredPosition(anchoredPosition() + Vec2(step.x(), -step.y()));
}

Rect Widget::RectIn(const Widget& other) const {
  RebuildLayouts();
  return ToRect(item().mapRectToItem(&other.item(), item().boundingRect()));
}

bool Widget::IsVisible() const {
  if (!link->item || !item().isVisible()) return false;
  RebuildLayouts();
  // An empty group or label has a place all the same.
  QRectF seen = item().mapRectToScene(item().boundingRect()).adjusted(0, 0, 0.01, 0.01);
  qreal opacity = 1;
  for (const QQuickItem* around = &item(); around; around = around->parentItem()) {
    // Opacities multiply up the tree: 0.1 inside 0.1 gives 0.01, which is below FaintestVisible
    // although neither item is that faint alone.
    opacity *= around->opacity();
    if (around->clip()) seen &= around->mapRectToScene(around->boundingRect());
  }
  return opacity >= FaintestVisible && seen.intersects(Stage::Get().screenArea());
}

float Widget::alpha() const { return static_cast<float>(item().opacity()); }
void Widget::SetAlpha(float alpha) { item().setOpacity(alpha); }

Tween Widget::FadeTo(float target, float seconds) {
  return Tween::To(
      this, [this] { return alpha(); }, [this](float value) { SetAlpha(value); }, target, seconds);
}

bool Widget::interactable() const { return item().interactable(); }
void Widget::SetInteractable(bool interactable) { item().SetInteractable(interactable); }
bool Widget::blocksInput() const { return item().blocksInput(); }
void Widget::SetBlocksInput(bool blocks) { item().SetBlocksInput(blocks); }

bool Widget::IsInteractableInHierarchy() const {
  for (const QQuickItem* around = &item(); around; around = around->parentItem()) {
    const auto* node = qobject_cast<const NodeItem*>(around);
    if (node && !node->interactable()) return false;
  }
  return true;
}

void Widget::SetChildAlignment(Alignment horizontal, Alignment vertical) {
  // Throws std::bad_cast when the item is not a Box.
  auto& box = dynamic_cast<BoxItem&>(item());
  // Align works across the box's direction and justify along it, so in a box that runs across, the
  // vertical choice goes to align and the horizontal one to justify.
  box.SetAlign(NameOf(box.across() ? vertical : horizontal));
  box.SetJustify(NameOf(box.across() ? horizontal : vertical));
}

void Widget::SetProperty(const char* property, const Property& value) {
  const QVariant variant = std::visit([](const auto& plain) { return ToVariant(plain); }, value);
  // The write fails for an unknown name and also for a value that the property's type cannot take.
  if (QQmlProperty::write(&item(), QString::fromUtf8(property), variant)) return;
  throw std::invalid_argument("\"" + object().path() + "\" cannot take the property " + property);
}

double Widget::NumberProperty(const char* property) const {
  RebuildLayouts();
  const QVariant value = QQmlProperty::read(&item(), QString::fromUtf8(property));
  if (!value.isValid())
    throw std::invalid_argument("\"" + object().path() + "\" has no property " + property);
  return value.toDouble();
}

NodeItem& Widget::ItemAround(const SceneObject& object) {
  // The search starts at the parent, since the object's own widget is not around it. Plain objects
  // on the way are passed over.
  const Ref<Widget> widget = object.parent() ? object.parent()->GetComponentInParent<Widget>() : nullptr;
  return widget ? widget->item() : Stage::Get().canvas();
}

void Widget::Attach(NodeItem& item) {
  link->item = &item;
  item.widget = this;
  object().SetActive(item.active());
  // The listener is set last, so the active flag copied from the item above does not come back
  // through OnActiveSelfChanged.
  object().SetListener(this);
}

void Widget::Detach(NodeItem& root, bool ownerPlaces) {
  detached = true;
  placedByOwner = ownerPlaces;
  item().setParentItem(&root);
  RefreshVisibility();
}

void Widget::OnEnable() {
  RefreshVisibility();
  // A control that was switched off while hidden gets no hook of its own.
  for (const Ref<Control>& control : controls) {
    if (control) control->Refresh();
  }
}

void Widget::OnDisable() { RefreshVisibility(); }

void Widget::OnDestroy() {
  if (link->item && detached) item().setVisible(false);
}

void Widget::RefreshVisibility() {
  if (!link->item) return;
  // An item hides with the item around it, but knows nothing of the plain objects in between.
  bool visible = object().activeSelf();
  for (Ref<SceneObject> above = object().parent(); visible && above; above = above->parent()) {
    // The nearest widget above hides its own item, and this one with it, so the walk can end
    // there. A detached item hangs elsewhere and has to check every object up to the root.
    if (!detached && above->GetComponent<Widget>()) break;
    visible = above->activeSelf();
  }
  item().setVisible(visible);
}

void Widget::OnLocalPoseChanged() {
  if (!link->item) return;
  // An owner that places the item keeps control of its position and turn; only the scale still
  // comes from the object.
  const Vec3 position = placedByOwner ? Vec3() : transform().localPosition();
  const Vec3 scale = transform().localScale();
  const bool turned = !placedByOwner && transform().localRotation() != NoRotation;
  // The item's y runs down, so y and the turn change sign: a position of (10, 20) turned by 30
  // becomes (10, -20) turned by -30.
  item().SetPlacement(
      {{position.x, -position.y}, {scale.x, scale.y}, turned ? -transform().localEulerAngles().z : 0});
}

void Widget::OnParentChanged() {
  if (!link->item) return;
  if (!alive()) return item().setVisible(false);
  NodeItem& around = ItemAround(object());
  // The QObject parent, which deletes its children with itself, follows the object even when
  // detached; the visual parent below does not.
  item().setParent(&around);
  if (!detached) item().setParentItem(&around);
  RefreshVisibility();
}

void Widget::OnSiblingIndexChanged() {
  if (!link->item || !object().parent()) return;
  bool passedSelf = false;
  const QQuickItem* before = nullptr;
  const QQuickItem* after = nullptr;
  for (const Ref<SceneObject>& sibling : object().parent()->children()) {
    const Ref<Widget> other = sibling->GetComponent<Widget>();
    // `before` is overwritten until this widget is reached and so ends as the nearest one ahead,
    // while `after` keeps the first one behind. Only items with the same visual parent count, as
    // Qt stacks an item only among its siblings.
    if (other.get() == this) {
      passedSelf = true;
    } else if (other && other->link->item && other->item().parentItem() == item().parentItem() && !after) {
      (passedSelf ? after : before) = &other->item();
    }
  }
  if (before) {
    item().stackAfter(before);
  } else if (after) {
    item().stackBefore(after);
  }
  if (auto* box = qobject_cast<NodeItem*>(item().parentItem())) box->Invalidate();
}

}  // namespace pt
