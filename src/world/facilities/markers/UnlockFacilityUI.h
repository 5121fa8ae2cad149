#pragma once

// The marker over the next facility to unlock, with its picture and price. A tap opens the unlock screen.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

class Facility;

class UnlockFacilityUI : public Component {
 public:
  Bound<Button> button{this, "unlockMarker"};
  Bound<Widget> canvasGroup{this, ""};
  Ref<Facility> facility;

  // Does nothing on a friend's island.
  void Show(Ref<Facility> locked);
  void SetInteractable(bool value);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void OpenUnlockScreen();
  void ShowSavings();

  Bound<Text> costText{this, "costText"};
  Bound<Image> icon{this, "icon"};
};

}  // namespace pt
