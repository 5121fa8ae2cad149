#pragma once

// The badge on a button. It starts hidden.

#include <string>

#include "platform/scene/Component.h"

namespace pt {

class NotificationIcon : public Component {
 public:
  std::string id;

  RECORD_FIELDS(id)

  void ShowNotiIcon(bool visible) { notiObject.SetActive(visible); }

 protected:
  void OnBuilt() override { ShowNotiIcon(false); }

 private:
  Bound<SceneObject> notiObject{this, "notiObject", Need::Optional};
};

}  // namespace pt
