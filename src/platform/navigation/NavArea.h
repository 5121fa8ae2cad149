#pragma once

// What the navigation mesh is built from.

#include <string>

#include "platform/scene/Component.h"

namespace pt {

class NavSource : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Its object's mesh is ground when the area is "Walkable". A "Not Walkable" mesh cuts out the ground under
// it, and any other names that ground's area; of two such, the later holds.
class NavArea : public NavSource {
 public:
  std::string area = "Walkable";

  RECORD_FIELDS(area)
};

// A gap that agents may jump, both ways.
class NavLink : public NavSource {
 public:
  Bound<SceneObject> start{this, "start"};
  Bound<SceneObject> end{this, "end"};
};

}  // namespace pt
