/*
 * Turns a layout's tree of items into a tree of scene objects. Load makes the items of a file and
 * Build walks them: an object gets its Widget and controls first, then its children, then its
 * controls' OnAttach and the game's components. A Prototype and a Later leave behind functions
 * that call Build again, for a copy or for an item made late. Those functions hold the layout's
 * item through a QPointer and check it before use, because the layout may be gone by then.
 */
#include "platform/ui/LayoutBuilder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QVector3D>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Later.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldCover.h"
#include "platform/ui/WorldLabel.h"
#include "platform/ui/items/PrototypeItem.h"

namespace pt {
namespace {

// Runs as the program's statics are set up, which hands Load to Templates; the value itself is not
// read.
[[maybe_unused]] const bool registered = Templates::RegisterLayoutLoader(&LayoutBuilder::Load);

template <class T>
Ref<Control> AddControl(SceneObject& object) {
  return object.AddComponent<T>();
}

// The names that an item's widgets text may hold, each with the function that adds its control.
// AddControl returns a Ref<Control> whatever the type, so that all of them fit one table.
const std::map<QString, Ref<Control> (*)(SceneObject&)>& ControlKinds() {
  static const std::map<QString, Ref<Control> (*)(SceneObject&)> kinds{
      {"Button", AddControl<Button>},
      {"Canvas", AddControl<Canvas>},
      {"Image", AddControl<Image>},
      {"ModelView", AddControl<ModelView>},
      {"ScrollView", AddControl<ScrollView>},
      {"Slider", AddControl<Slider>},
      {"Text", AddControl<Text>},
      {"TextInput", AddControl<TextInput>},
      {"Toggle", AddControl<Toggle>},
      {"ToggleGroup", AddControl<ToggleGroup>},
      {"WorldCover", AddControl<WorldCover>},
      {"WorldLabel", AddControl<WorldLabel>}};
  return kinds;
}

// The item belongs to `parent`. A hidden one is hidden before its bindings first run, so that they need not
// run again for it to hide.
NodeItem& Make(QQmlComponent& design, QQuickItem& parent, bool hidden = false) {
  // The context in which the design was declared lets its bindings see the names around it; a
  // design without one gets the engine's root context.
  QQmlContext* context = design.creationContext() ? design.creationContext() : design.engine()->rootContext();
  std::unique_ptr<QObject> made(design.beginCreate(context));
  if (!made) throw std::runtime_error(design.errorString().trimmed().toStdString());
  auto* item = qobject_cast<NodeItem*>(made.get());
  // With its parent in place before its bindings first run, the item is laid out only once.
  if (item) item->setParentItem(&parent);
  if (item && hidden) item->setVisible(false);
  design.completeCreate();
  if (!item)
    throw std::runtime_error(design.url().toString().toStdString() + " has to start with an item of the kit");
  // The parent item set above places the item but does not own it. Until this line `made` deletes
  // it if anything throws; from here the QObject parent does, when it goes itself.
  made.release()->setParent(&parent);
  return *item;
}

void AddComponent(SceneObject& object, const QVariantMap& fields, const QString& type) {
  // Most components take no fields, and skip the trip through JSON text that a long list would otherwise make
  // for each of them on every row.
  Json description = fields.isEmpty() ? Json::EmptyObject()
                                      : Json::Parse(QJsonDocument(QJsonObject::fromVariantMap(fields))
                                                        .toJson(QJsonDocument::Compact)
                                                        .toStdString());
  if (!type.isEmpty()) description.Set("type", type.toStdString());
  ComponentRegistry::AddTo(object, description);
}

void AddGameComponents(const NodeItem& item, SceneObject& object) {
  if (!item.component().isEmpty()) AddComponent(object, item.fields(), item.component());
  // An entry is either a bare type name or a map of fields. A text gives an empty map here and a
  // map gives an empty text, so "Spin" becomes {"type": "Spin"}, while a map keeps the type that
  // it carries.
  for (const QVariant& entry : item.components()) AddComponent(object, entry.toMap(), entry.toString());
}

void RefuseToClone(SceneObject& copy) {
  throw std::logic_error("\"" + copy.path() +
                         "\" cannot be made: wrap the item in a Prototype in its layout");
}

// A Spot is a place on the stage of its parent's ModelView: its object goes under that stage,
// takes its layer and gets no Widget.
void BuildSpot(const NodeItem& item, SceneObject& parent) {
  SceneObject& stage = parent.RequireComponent<ModelView>()->stage();
  const Ref<SceneObject> spot = SceneObject::Create(item.objectName().toStdString(), &stage);
  const auto at = item.property("at").value<QVector3D>();
  spot->SetLayer(stage.layer());
  spot->SetLocalPose({at.x(), at.y(), at.z()}, FromEuler({0, item.property("turn").toFloat(), 0}));
  spot->SetActive(item.active());
  AddGameComponents(item, *spot);
}

}  // namespace

void LayoutBuilder::Load(const std::string& file, SceneObject& root) {
  UiSystem::Start();
  Build(Make(Stage::Get().Layout(file), Widget::ItemAround(root)), root);
  // Has to follow Build, which leaves RefuseToClone on the object. A copy of the root loads the
  // file afresh.
  root.SetCloner([file](SceneObject& copy) { Load(file, copy); });
  root.GetComponent<Widget>()->RefreshVisibility();
}

void LayoutBuilder::Build(NodeItem& item, SceneObject& object) {
  Widget& widget = *object.AddComponent<Widget>();
  widget.Attach(item);
  object.SetCloner(RefuseToClone);
  // Before the children, because a Spot among them looks for the ModelView on this object.
  AddControls(widget);

  // Children marked as last wait here until their siblings are built: A (last), B, C are built as
  // B, C, A.
  std::vector<NodeItem*> last;
  BuildChildren(item, object, last);
  for (NodeItem* child : last) BuildChild(*child, object);

  // Only now do the controls find every child in place, and the game's components after them find
  // the controls attached.
  for (const Ref<Control>& control : widget.controls) control->OnAttach();
  AddGameComponents(item, object);
}

void LayoutBuilder::BuildChildren(QQuickItem& item, SceneObject& parent, std::vector<NodeItem*>& last) {
  // childItems() returns a list of its own, so the items that a Prototype or a Later adds beside
  // itself during the walk are not visited by it and built twice.
  for (QQuickItem* child : item.childItems()) {
    auto* node = qobject_cast<NodeItem*>(child);
    if (auto* later = qobject_cast<LaterItem*>(child)) {
      BuildLater(*later, parent);
    } else if (auto* prototype = qobject_cast<PrototypeItem*>(child)) {
      BuildPrototype(*prototype, parent);
    } else if (!node || (node->objectName().isEmpty() && node->component().isEmpty())) {
      // An item with neither name nor component makes no object. Its children hang from the same
      // parent, and they share `last`, so one marked so inside it still waits for the whole
      // parent.
      BuildChildren(*child, parent, last);
    } else if (node->last()) {
      last.push_back(node);
    } else {
      BuildChild(*node, parent);
    }
  }
}

void LayoutBuilder::BuildChild(NodeItem& item, SceneObject& parent) {
  if (item.widgets() == u"Spot") return BuildSpot(item, parent);
  // An unnamed item gets here only if it has a component, which then names the object.
  const QString name = item.objectName().isEmpty() ? item.component() : item.objectName();
  Build(item, *SceneObject::Create(name.toStdString(), &parent));
}

void LayoutBuilder::BuildPrototype(PrototypeItem& prototype, SceneObject& parent) {
  if (!prototype.design) throw std::logic_error("\"" + parent.path() + "\" holds an empty Prototype");
  NodeItem& first = Make(*prototype.design, *prototype.parentItem());
  // A new item stands last among its siblings. With A, Prototype, B this gives A, first,
  // Prototype, B.
  first.stackBefore(&prototype);
  const Ref<SceneObject> object = SceneObject::Create(first.objectName().toStdString(), &parent);
  Build(first, *object);
  // Replaces the refusal that Build has just set, so it has to come after it.
  object->SetCloner([source = QPointer(&prototype), home = Ref(&parent)](SceneObject& copy) {
    if (!source) throw MissingReference("The layout that \"" + copy.name() + "\" came from has gone");
    // Unnamed items may stand between the parent object's item and the place where the rows go. A copy that
    // stays hidden for now, as a list's new row does, is made hidden.
    Build(Make(*source->design, copy.parent() == home ? *source->parentItem() : Widget::ItemAround(copy),
               !copy.activeSelf()),
          copy);
  });
}

void LayoutBuilder::BuildLater(LaterItem& later, SceneObject& parent) {
  if (!later.design) throw std::logic_error("\"" + parent.path() + "\" holds an empty Later");
  if (later.objectName().isEmpty())
    throw std::logic_error("\"" + parent.path() + "\" holds a Later without a name");
  const Ref<SceneObject> holder = SceneObject::Create(later.objectName().toStdString(), &parent);
  // Inactive until `follow` and `make` are set: enabling a Later calls Made, which throws while it
  // has no maker.
  holder->SetActive(false);
  const Ref<Later> part = holder->AddComponent<Later>();
  holder->SetListener(part.get());
  part->follow = [item = QPointer(&later)](bool shown) {
    if (item) item->SetShown(shown);
  };
  part->make = [source = QPointer(&later)](SceneObject& owner) -> Ref<SceneObject> {
    // With nothing returned, Later::Made throws that the layout has gone.
    if (!source || !source->parentItem()) return nullptr;
    return SceneObject::Create(owner.name(), &owner, [&](SceneObject& made) {
      NodeItem& item = Make(*source->design, *source->parentItem(), !owner.activeSelf());
      // Where the Later stands among its siblings.
      item.stackBefore(source);
      Build(item, made);
      // The holder may be hidden when the game asks for the item, so the made object starts with
      // the holder's own flag.
      made.SetActive(owner.activeSelf());
    });
  };
  // Shown with what holds it, it is made as soon as that is in sight, which may be now.
  holder->SetActive(later.active);
}

void LayoutBuilder::AddControls(Widget& widget) {
  for (const QString& kind : widget.item().widgets().split(u' ', Qt::SkipEmptyParts)) {
    const auto found = ControlKinds().find(kind);
    if (found == ControlKinds().end()) {
      throw std::logic_error("\"" + widget.object().path() + "\" asks for the unknown widget " +
                             kind.toStdString());
    }
    const Ref<Control> control = found->second(widget.object());
    // Set before OnAttach can run, since a control reaches its item through this. Controls attach
    // in the order the text names them: for "Image Button" the Image comes first.
    control->widget_ = &widget;
    widget.controls.push_back(control);
  }
}

}  // namespace pt
