#pragma once

// The two signs that the marina wants the player: the HUD's button, and the balloon over the pier.

#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/Component.h"

namespace pt {

// Shows the most pressing piece of news, or none.
class MarinaBadge : public Component {
 public:
  void UpdateUI();

 protected:
  void OnBuilt() override { ShowOnly(nullptr); }
  void ShowOnly(const Bound<SceneObject>* badge);

 private:
  Bound<SceneObject> notiIcon{this, "notiIcon"};
  Bound<SceneObject> visitReady{this, "visitReady"};
  Bound<SceneObject> travelReturn{this, "travelReturn", Need::Optional};
  Bound<SceneObject> searchReady{this, "searchReady"};
  Bound<SceneObject> canSkip{this, "canSkip"};
};

// The HUD refreshes it once a second.
class MarinaShortcutButton : public MarinaBadge {};

class MarinaNotificationUI : public MarinaBadge {
 protected:
  void OnUpdate() override;

 private:
  CooldownChecker refresh;
};

}  // namespace pt
