#pragma once

// An invisible cover that swallows touches for a few frames, so that one tap cannot press a button twice.

#include "platform/ui/Widget.h"

namespace pt {

class TouchBlocker : public Component {
 public:
  // Ends after the frames, or after the time that they would take at a poor frame rate, whichever is first.
  void Block(int frames);
  bool isBlocking() const { return leftPreventTouchFrame > 0; }
  // What the player sees at that point of the screen: the cover shows nothing, so it is what lies under it.
  static Ref<Widget> SeenAt(Vec2 position);

 protected:
  void OnUpdate() override;

 private:
  Bound<SceneObject> cover{this, "preventTouchCanvas"};
  int leftPreventTouchFrame = 0;
  float leftPreventTouchTime = 0;
};

}  // namespace pt
