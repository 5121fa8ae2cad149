#pragma once

// The purchase button that repeats, ever faster, while it is held. It greys out while the gold is short.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

class UpgradeButton : public Component {
 public:
  Bound<Button> button{this, ""};
  Bound<Text> costText{this, "costText", Need::Optional};
  float defaultUpgradeInterval = 1;
  float minInterval = 0.1f;
  float upgradeTimeMod = 0.8f;
  float speedUpTime = 0.2f;

  RECORD_FIELDS(defaultUpgradeInterval, minInterval, upgradeTimeMod, speedUpTime)

  // For a purchase that must not repeat. Replaces the earlier listener.
  void AddOnClickListener(const Action<>& onClick);
  // Runs for a tap and for each repeat, also while the button is grey: the purchase tests its own price.
  void AddOnHoldListener(const Action<>& step) { onHold = step; }
  void RemoveOnClickListener() { button->onClick.Clear(); }
  void RemoveOnHoldListener() { onHold.Clear(); }
  void RemoveAllListeners();

  double cost() const { return cost_; }
  void UpdateCost(double price);
  void SetAddtionalEnableCondition(bool condition);
  void UpdateStateByPoint(bool affordable) { SetAddtionalEnableCondition(affordable); }

  bool isPressed() const { return pressed; }
  void SetPressed(bool isDown) { pressed = isDown; }
  // Ends a hold as if the finger had lifted.
  void Release();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { pressed = false; }
  void OnFocus(bool focused) override;

 private:
  void Press();
  void Tap();
  void OfferHoldHint();
  void RefreshEnabledState();

  Action<> onHold;
  double cost_ = 0;
  double buttonClickHitTimeStamp = 0;
  double buttonHoldHitTimeStamp = 0;
  float upgradeInterval = 1;
  float timer = 0;
  float holdTime = 0;
  int buttonHitCount = 0;
  bool pressed = false;
  bool isFingerOnButton = false;
  bool enableConditon = true;
};

}  // namespace pt
