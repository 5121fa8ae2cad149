/*
 * Wraps a button with its price, icon, caption and two state markers, which the owning screen sets
 * through small setters.
 */
#pragma once

// The price button of a lucky box. Its screen handles the click.

#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

class RandomBoxBuyButton : public Component {
 public:
  Bound<Button> button{this, ""};

  // The marker shows the opposite state, hence the negation: ready hides it.
  void SetReady(bool ready) { notReady.SetActive(!ready); }
  void SetCompleted(bool complete) { completed.SetActive(complete); }
  void SetPriceText(std::string_view text) { priceText->SetText(text); }
  void SetPriceIcon(Sprite sprite) { priceIcon->SetSprite(std::move(sprite)); }
  void SetButtonText(std::string_view text);

 protected:
  void OnBuilt() override;

 private:
  // A layout may lack this label, so SetButtonText tests it first.
  Bound<Text> buttonText{this, "ButtonText", Need::Optional};
  Bound<Text> priceText{this, "costText"};
  Bound<Image> priceIcon{this, "costIcon"};
  Bound<SceneObject> notReady{this, "notReady"};
  Bound<SceneObject> completed{this, "completed"};
};

}  // namespace pt
