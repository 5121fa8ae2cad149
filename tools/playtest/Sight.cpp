/*
 * Finds the object that a name in a script means, reads its text and works out where a tap would
 * reach it. Names are looked up first among the widgets under the stage's canvas, front to back,
 * and then among the active objects of the world, by depth on the screen. AimAt asks the pointer
 * router what lies at the object's point, so an object that is found may still be out of reach.
 * Nothing is kept between calls.
 */
#include "playtest/Sight.h"

#include <private/qquickitem_p.h>

#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/items/LabelItem.h"
#include "playtest/Registry.h"

namespace pt::Sight {
namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

// A hidden item ends the walk for its whole subtree. A parent comes before its children and
// siblings come in paint order, which gives the list its order from back to front.
void CollectWidgets(QQuickItem& item, std::vector<Ref<Widget>>& found) {
  if (!item.isVisible()) return;
  if (const auto* node = qobject_cast<NodeItem*>(&item); node && Ref(node->widget))
    found.emplace_back(node->widget);
  for (QQuickItem* child : QQuickItemPrivate::get(&item)->paintOrderChildItems())
    CollectWidgets(*child, found);
}

std::vector<Ref<Widget>> ActiveWidgets() {
  std::vector<Ref<Widget>> found;
  CollectWidgets(Stage::Get().canvas(), found);
  return found;
}

// Takes one suffix off at a time and stops at a match, so "Cat(Clone)(Clone)" answers to "Cat" and
// to "Cat(Clone)".
bool IsCalled(const SceneObject& object, std::string_view segment) {
  std::string_view name = object.name();
  while (name != segment && name.ends_with(CloneSuffix)) name.remove_suffix(CloneSuffix.size());
  // An object without a nickname yields an empty one, which an empty segment must not match.
  return name == segment || std::ranges::any_of(Nickname::All(), [&](const auto& of) {
           return !segment.empty() && of(object) == segment;
         });
}

// Reads the path from its end: for "Panel/OK" the object is OK and its direct parent Panel,
// whatever lies above that.
bool Matches(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is the segment.
  if (!IsCalled(object, path.substr(slash + 1))) return false;
  return slash == path.npos || (object.parent() && Matches(*object.parent(), path.substr(0, slash)));
}

bool IsOnScreen(Vec2 point) {
  return Rect{0, 0, 1.0f * Screen::Width(), 1.0f * Screen::Height()}.Contains(point);
}

// An object's origin is at its feet; a player aims at its body.
Vec3 TouchPoint(SceneObject& object) {
  const Ref<SceneObject> touchArea = object.FindDescendant("TouchCollider", Search::ActiveOnly);
  for (const Ref<Collider>& collider :
       (touchArea ? *touchArea : object).GetComponentsInChildren<Collider>()) {
    if (collider->enabled()) return collider->bounds().center();
  }
  return object.position();
}

// With the depth as z. None when it is off the screen.
std::optional<Vec3> Project(SceneObject& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(TouchPoint(object));
  // A point behind the camera has no positive depth, though its x and y may fall on the screen.
  return point.z > 0 && IsOnScreen(point) ? std::optional(point) : std::nullopt;
}

Ref<SceneObject> FindInWorld(const std::string& name) {
  constexpr float OffScreen = std::numeric_limits<float>::max();
  Ref<SceneObject> nearest;
  float nearestDepth = OffScreen;
  for (const Ref<SceneObject>& root : World::Instance().topLevel()) {
    if (!root->activeSelf()) continue;
    for (const Ref<SceneObject>& object : root->Descendants(Search::ActiveOnly)) {
      if (!Matches(*object, name) || object->GetComponent<Widget>()) continue;
      // An object off the screen gets the greatest depth, so it is returned only if no match is on
      // the screen; among equals the first found stays.
      const float depth = Project(*object).value_or(Vec3(OffScreen)).z;
      if (nearest && depth >= nearestDepth) continue;
      nearest = object;
      nearestDepth = depth;
    }
  }
  return nearest;
}

}  // namespace

std::vector<Ref<Widget>> VisibleWidgets() {
  std::vector<Ref<Widget>> widgets = ActiveWidgets();
  std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget->IsVisible(); });
  return widgets;
}

Ref<SceneObject> FindWidget(const std::string& name) {
  const std::vector<Ref<Widget>> widgets = ActiveWidgets();
  for (const Ref<Widget>& widget : widgets | std::views::reverse) {
    if (Matches(widget->object(), name) && widget->IsVisible()) return &widget->object();
  }
  return nullptr;
}

Ref<SceneObject> Find(const std::string& name) {
  const Ref<SceneObject> widget = FindWidget(name);
  return widget ? widget : FindInWorld(name);
}

std::string OwnText(const SceneObject& object) {
  if (const Ref<TextInput> field = object.GetComponent<TextInput>()) return field->text();
  const Ref<Widget> widget = object.GetComponent<Widget>();
  const auto* label = widget ? qobject_cast<LabelItem*>(&widget->item()) : nullptr;
  return label && label->drawn() ? label->PlainText().toStdString() : std::string();
}

std::string AllText(SceneObject& object) {
  std::string text;
  // Joins the parts by line breaks and adds none for an empty part.
  const auto add = [&text](const std::string& part) {
    text += text.empty() || part.empty() ? part : "\n" + part;
  };
  const std::function<void(QQuickItem&)> addLabels = [&](QQuickItem& item) {
    if (!item.isVisible() || item.opacity() == 0) return;
    const auto* node = qobject_cast<NodeItem*>(&item);
    // A widget speaks through OwnText, which also covers input fields; a bare label item has no
    // widget to ask.
    if (node && Ref(node->widget)) {
      add(OwnText(node->widget->object()));
    } else if (const auto* label = qobject_cast<LabelItem*>(&item)) {
      add(label->PlainText().toStdString());
    }
    for (QQuickItem* child : item.childItems()) addLabels(*child);
  };
  if (const Ref<Widget> widget = object.GetComponentInChildren<Widget>()) addLabels(widget->item());
  return text;
}

Aim AimAt(SceneObject& object) {
  const Ref<Widget> widget = object.GetComponent<Widget>();
  const std::optional<Vec2> point = widget ? widget->ScreenPosition() : std::optional<Vec2>(Project(object));
  if (!point || !IsOnScreen(*point)) return {.obstacle = "it is off the screen"};

  const Ref<Widget> hit = PointerRouter::WidgetAt(*point);
  // A label or an icon is tapped through the button around it; a button has to be met itself.
  const bool passive = widget && !widget->item().solid();
  // A hit on something inside the object counts as a hit on it. With nothing hit, a world object
  // or a passive widget is still met, but a solid widget is not.
  const bool met = hit ? hit->object().IsChildOf(object) || (passive && object.IsChildOf(hit->object()))
                       : passive || !widget;
  if (met) return {point};
  return {.obstacle = hit ? "it is covered by " + hit->object().path() : "it lets touches through"};
}

}  // namespace pt::Sight
