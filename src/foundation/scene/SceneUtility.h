#pragma once

#include "platform/scene/SceneObject.h"

namespace pt {

// Helpers over scene objects. An object shows, hides, tags and layers itself: see SceneObject.

// The children vanish at once, and are destroyed at the end of the frame.
void RemoveAllChild(SceneObject& parent);
void RemoveAllActiveChild(SceneObject& parent);

class Foreach {
 public:
  // Throws for a missing object.
  static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool show);
  static void SetActiveCheckNull(const std::vector<Ref<SceneObject>>& objects, bool show);
};

class BoundUtil {
 public:
  // Encloses every active mesh in and below the object, and always the world's origin.
  static Bounds GetBounds(SceneObject& object);
  // Shows the edges of the box for that many seconds.
  static void DrawBounds(const Bounds& bounds, float duration = 30);
};

}  // namespace pt
