#pragma once

// Greets a returning player: the title over the island, which slowly comes into focus behind it.

#include "foundation/singletons/Singleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace pt {

class LogoManager : public Singleton<LogoManager> {
 public:
  static constexpr float ShowDuration = 2.5f;
  static constexpr float FadeDuration = 1;

  // Set it to make the next load of the main scene skip the logo.
  static bool& needToHideLogo();

  // `onInit` runs when the logo has gone, and never while a save conflict is open.
  void StartLogoAnimation(Action<> onInit);
  void HideLogo() { back.SetActive(false); }
  void HideWhiteSpace() { whiteScreen.SetActive(false); }
  void FadeScreen(float alpha, float duration) { whiteScreen->FadeTo(alpha, duration); }

 private:
  Routine LogoSequence(Action<> onInit);
  void PlayLogoAni();
  void BlurIsland(float strength);

  Bound<SceneObject> back{this, "back"};
  Bound<Image> blurImage{this, "logoBlur"};
  Bound<Widget> logo{this, "logo"};
  Bound<Image> logoImage{this, "logoImage"};
  Bound<Image> whiteScreen{this, "whiteScreen"};
};

}  // namespace pt
