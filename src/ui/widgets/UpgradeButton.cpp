/*
 * Turns pointer events on one button into purchases: a short press runs the onHold action once, a
 * longer one runs it repeatedly from OnUpdate at a shrinking interval. Press resets the clocks
 * that OnUpdate and Tap read, so it has to come before either. Purchases that must not repeat go
 * through the button's own onClick instead. Separately, the grey state follows the player's gold,
 * the last cost and an extra condition.
 */
#include "ui/widgets/UpgradeButton.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float HintSeconds = 2;
constexpr float HintBottomMargin = 800;
// Between the hint and the HUD's side buttons, in layout units.
constexpr float GapBesideSideButtons = 24;

// How far in from the edges of the screen the HUD's side buttons reach, where they are out, in layout units.
float SideButtonsReach() {
  const Ref<MainUI> hud = MainUI::Instance();
  if (!hud) return 0;
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  const float width = static_cast<float>(Screen::Width());
  float reach = 0;
  for (const bool isLeft : {true, false}) {
    const Ref<SceneObject> menus = hud->Bind(isLeft ? "leftMenus" : "rightMenus");
    if (!menus) continue;
    for (const Ref<SceneObject>& part : menus->children()) {
      const Ref<Widget> button = part->GetComponent<Widget>();
      if (!button || !button->IsVisible()) continue;
      const Rect rect = button->ScreenRect();
      // Each side measures inward from its own edge: with a width of 1080 pixels and 2 pixels per
      // unit, a right button at x = 960 reaches 120 pixels, which is 60 units, or 84 with the gap.
      const float fromEdge = isLeft ? rect.x + rect.width : width - rect.x;
      reach = std::max(reach, fromEdge * unitsPerPixel + GapBesideSideButtons);
    }
  }
  return reach;
}

}  // namespace

REGISTER_COMPONENT(UpgradeButton);

void UpgradeButton::OnCreate() {
  PointerHandler& pointer = button->pointer();
  pointer.onEnter.Add(this, [this] { isFingerOnButton = true; });
  pointer.onLeave.Add(this, [this] { isFingerOnButton = false; });
  pointer.onDown.Add(this, &UpgradeButton::Press);
  pointer.onUp.Add(this, &UpgradeButton::Release);
  pointer.onClick.Add(this, &UpgradeButton::Tap);
  PlayData::Golds().Subscribe(this, &UpgradeButton::RefreshEnabledState);
}

void UpgradeButton::OnUpdate() {
  // Sliding off the button only pauses the hold; both clocks go on from where they stopped when
  // the finger returns.
  if (!pressed || !isFingerOnButton) return;
  timer += Time::Delta();
  holdTime += Time::Delta();
  if (timer <= upgradeInterval) return;
  timer = 0;
  onHold();
  // With the defaults the first repeat comes just after 1 second, when floor(1 / 0.2) = 5 steps
  // give 0.8^5, about 0.33 seconds. From 11 steps on, a hold of 2.2 seconds, minInterval keeps it
  // at 0.1.
  upgradeInterval = std::max(std::pow(upgradeTimeMod, std::floor(holdTime / speedUpTime)), minInterval);
}

void UpgradeButton::AddOnClickListener(const Action<>& onClick) {
  // The assignment drops the earlier listeners, the touch block included, so the block has to be
  // added again each time.
  button->onClick = onClick;
  button->onClick.Add([] { MainUI::PreventTouchUntil(); });
}

void UpgradeButton::RemoveAllListeners() {
  RemoveOnClickListener();
  RemoveOnHoldListener();
}

void UpgradeButton::UpdateCost(double price) {
  cost_ = price;
  if (costText) costText->SetText(Numbers::NumberFormat(price));
  RefreshEnabledState();
}

void UpgradeButton::SetAddtionalEnableCondition(bool condition) {
  enableConditon = condition;
  button->SetEnabled(condition);
}

void UpgradeButton::RefreshEnabledState() {
  button->SetEnabled(enableConditon && PlayData::Golds().Value() >= cost_);
}

void UpgradeButton::Press() {
  if (!enabled()) return;
  timer = 0;
  holdTime = 0;
  upgradeInterval = defaultUpgradeInterval;
  pressed = true;
  buttonClickHitTimeStamp = Time::SinceStart();
}

void UpgradeButton::Tap() {
  // A longer press has bought through its repeats.
  if (!enabled() || Time::SinceStart() - buttonClickHitTimeStamp >= defaultUpgradeInterval) return;
  buttonClickHitTimeStamp = 0;
  onHold();
}

void UpgradeButton::Release() {
  pressed = false;
  holdTime = 0;
  if (onHold) OfferHoldHint();
}

void UpgradeButton::OnFocus(bool focused) {
  if (!focused && pressed && isFingerOnButton) Release();
}

// A player who taps again and again is told that holding works too.
void UpgradeButton::OfferHoldHint() {
  const GameData& game = GameData::Instance();
  const double now = Time::SinceStart();
  // The window opens at the first counted release and does not slide with later ones.
  if (buttonHitCount == 0 || now > buttonHoldHitTimeStamp + game.upgradeButtonHitExamineDuration) {
    buttonHitCount = 0;
    buttonHoldHitTimeStamp = now;
  }
  // With a required count of 3, two releases return here and the third opens the hint. A message
  // already on screen only defers it, since the count is kept.
  if (++buttonHitCount < game.upgradeButtonHitCount || FindOfType<MessagePopup>()) return;
  const Ref<MessagePopup> hint = PopupManager::Instance()->OpenMessagePopup(
      Locale::Get("ui.upgradebutton.hold"), HintSeconds, 0, HintBottomMargin);
  // It stands between the HUD's side buttons rather than over them.
  if (hint) hint->SetSideRoom(SideButtonsReach());
  buttonHitCount = 0;
}

}  // namespace pt
