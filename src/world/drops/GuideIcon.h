#pragma once

#include <string>

#include "platform/base/Record.h"
#include "platform/scene/Component.h"
#include "quests/GuideManager.h"

namespace pt {

// A mark on a button. Its child "guideIcon" shows while the guide is about that button and the button can
// help.
class GuideIcon : public Component {
 public:
  GuideType guideType = GuideType::none;
  GuideType guideType2 = GuideType::none;
  // Empty, "freechuru", or "marina" or "resource" followed by a slot's number.
  std::string id;
  RECORD_FIELDS(guideType, guideType2, id)

  bool IsWanted(GuideType guide) const;

 protected:
  void OnEnable() override;

 private:
  void Refresh();

  Bound<SceneObject> icon{this, "guideIcon"};
  RoutineHandle refreshing;
};

}  // namespace pt
