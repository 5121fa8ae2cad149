#pragma once

// What the driver sees: which objects a script's NAME means, where they are and what they say.

#include <optional>
#include <string>

#include "platform/ui/Widget.h"

namespace pt::Sight {

// From the back to the front.
std::vector<Ref<Widget>> VisibleWidgets();

// The topmost visible match, or none. A name matches with or without its "(Clone)". An object of the world
// counts as visible while it is active; of several, the nearest on the screen wins.
Ref<SceneObject> Find(const std::string& name);
// The same, but only among the items of layouts.
Ref<SceneObject> FindWidget(const std::string& name);

// The text of this object alone, and of it and everything visible inside it.
std::string OwnText(const SceneObject& object);
std::string AllText(SceneObject& object);

// Where a player would tap it, or why they could not.
struct Aim {
  std::optional<Vec2> point;
  std::string obstacle;
};
Aim AimAt(SceneObject& object);

}  // namespace pt::Sight
