#pragma once

// Keeps its item over the world position of its object, as the main camera sees it: the item's pivot, which
// is the middle of its lower edge, lands on that point. Move the object in world units, as you would a model.
//
// Labels stand aside: once every label has found its point, each one that stands aside (the layout's
// `standsAside`, on by default) moves the shortest way that takes it off the areas kept clear (the HUD's bars
// and columns of buttons, a focused cat's face) and off the labels nearer to the camera, staying on the
// screen. One whose own point lies under an item kept clear, a part of the HUD, waits out of sight until it
// comes out from under it. A label painted on something, or one that only passes by, does not stand aside and
// is not in the others' way.

#include <utility>
#include <vector>

#include "platform/ui/Control.h"

namespace pt {

class WorldLabel : public Control {
 public:
  // No label is placed over this item while it is visible. It lasts as long as the item.
  static void KeepClearOf(Widget& area);
  // Nor, until the next call, over these discs of the world, each of its radius round its object as the main
  // camera sees it: the face of the cat that the camera is close on.
  using Disc = std::pair<Ref<SceneObject>, float>;
  static void KeepClearOfDiscs(std::vector<Disc> discs);
  // Moves the labels projected in this frame aside. The toolkit runs it after the layout has settled.
  static void StandAside();

 protected:
  void OnAttach() override;

 private:
  void Project();

  float nearDistance = 0;
  bool standsAside = true;
  float depth = 0;
  // How far it stood aside in the frame before, which it keeps while it still clears everything.
  Vec2 aside{0};
};

}  // namespace pt
