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
  // Whether a shorter wait is offered here for an ad.
  virtual bool OffersSkip() const = 0;

 private:
  Bound<SceneObject> notiIcon{this, "notiIcon"};
  Bound<SceneObject> visitReady{this, "visitReady"};
  Bound<SceneObject> travelReturn{this, "travelReturn", Need::Optional};
  Bound<SceneObject> searchReady{this, "searchReady"};
  Bound<SceneObject> canSkip{this, "canSkip"};
};

// The HUD refreshes it once a second. It offers the shorter wait when that is the offer of the moment.
class MarinaShortcutButton : public MarinaBadge {
 protected:
  bool OffersSkip() const override;
};

// The balloon over the pier tells what waits for the player there, and leaves the offer of a shorter wait to
// the HUD's button, so that one offer is not made twice over.
class MarinaNotificationUI : public MarinaBadge {
 protected:
  void OnUpdate() override;
  bool OffersSkip() const override { return false; }

 private:
  CooldownChecker refresh;
};

}  // namespace pt
