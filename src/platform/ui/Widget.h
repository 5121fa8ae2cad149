#pragma once

// The rectangle of a layout's named item, and the fade and input switches for everything inside it. The item
// follows its scene object: active flag, parent, sibling order, scale, turn about z, and local position.
//
// The layout decides where an item rests. Its anchored position, which is the x and y of the object's local
// position, is an offset from there in layout units, with y up. Screen positions are pixels from the bottom
// left.

#include <memory>
#include <string>
#include <variant>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class QJSEngine;

namespace pt {

class Control;
class NodeItem;

enum class Alignment { Start, Center, End };

class Widget : public Component, private ObjectListener {
 public:
  using Property = std::variant<bool, int, double, std::string, Color>;

  Widget();
  ~Widget() override;

  // Brings every layout up to date. It runs before drawing, and whenever a size or a place is asked for.
  static void RebuildLayouts();
  static float PixelsPerUnit();
  // In layout units: at least 1080 by 1920.
  static Vec2 CanvasSize();

  Vec2 size() const;
  // From then on the size no longer follows the contents. Anchors that stretch the item still win.
  void SetSize(Vec2 size);
  Vec2 anchoredPosition() const { return transform().localPosition(); }
  void SetAnchoredPosition(Vec2 position) { transform().SetLocalPosition({position, 0}); }
  Tween AnchoredMoveTo(Vec2 position, float seconds) {
    return transform().LocalMoveTo({position, 0}, seconds);
  }

  Rect ScreenRect() const;
  // Of the rectangle's middle.
  Vec2 ScreenPosition() const { return ScreenRect().center(); }
  void SetScreenPosition(Vec2 position);
  // In the other widget's units, from its top left corner, with y down.
  Rect RectIn(const Widget& other) const;
  // Active, not faded out, and at least partly on the screen and inside every list around it.
  bool IsVisible() const;

  float alpha() const;
  void SetAlpha(float alpha);
  Tween FadeTo(float alpha, float seconds);
  // When off, the controls inside take no presses but still stop touches.
  bool interactable() const;
  void SetInteractable(bool interactable);
  bool IsInteractableInHierarchy() const;
  // When off, touches pass through everything inside.
  bool blocksInput() const;
  void SetBlocksInput(bool blocks);
  // Both at once: whether the widget takes touches at all.
  void SetTouchable(bool touchable) {
    SetInteractable(touchable);
    SetBlocksInput(touchable);
  }
  void KillTweens() { Tweens::Kill(this); }
  void CompleteTweens() { Tweens::Complete(this); }

  // Where a Box puts its children.
  void SetChildAlignment(Alignment horizontal, Alignment vertical);
  // Any property of the item, including those that its layout declares. Throws for an unknown name.
  void SetProperty(const char* name, const Property& value);
  double NumberProperty(const char* name) const;

  // For the toolkit. Throws once the item has gone with the layout that made it.
  NodeItem& item() const;
  // The engine that made the item, if it is still there.
  QJSEngine* scriptEngine() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Canvas;
  friend class LayoutBuilder;
  friend class WorldLabel;
  struct Link;

  // The item that the items of this object's children go into.
  static NodeItem& ItemAround(const SceneObject& object);
  void Attach(NodeItem& item);
  // Hangs the item under one of the stage's own, whatever the object's parent is.
  void Detach(NodeItem& root, bool placedByOwner);
  void RefreshVisibility();

  void OnLocalPoseChanged() override;
  void OnActiveSelfChanged() override { RefreshVisibility(); }
  void OnParentChanged() override;
  void OnSiblingIndexChanged() override;

  std::unique_ptr<Link> link;
  std::vector<Ref<Control>> controls;
  bool detached = false;
  bool placedByOwner = false;
};

}  // namespace pt
