/*
 * Shows one of three badges for a grade's reward and passes a tap on to the action given to Init.
 * Init can run again on the same button, as it does after a claim, so it resets the action, the
 * touch state and the badges before it applies the new status.
 */
#include "cat_screens/grades/GradeRewardButton.h"

#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"

namespace pt {

REGISTER_COMPONENT(GradeRewardButton);

void GradeRewardButton::OnCreate() {
  HideAll();
  rewardButton->onClick.Add(this, &GradeRewardButton::OnClick);
}

void GradeRewardButton::Init(GradeRewardStatus status, int resourceAmount,
                             const Action<>& onRewardButtonClick) {
  rewardText->SetText(Format("x{0}", resourceAmount));
  // Without this, each new Init would stack another action and one tap would run them all.
  onReceiveReward.Clear();
  onReceiveReward.Add(onRewardButtonClick);
  // Locked until proven ready: the Available case alone turns the button on again.
  rewardButton->SetInteractable(false);
  // A reward just taken must not look ready as well.
  HideAll();
  switch (status) {
    case GradeRewardStatus::Available:
      rewardReady.SetActive(true);
      rewardButton->SetInteractable(true);
      break;
    case GradeRewardStatus::Received: rewardReceived.SetActive(true); break;
    case GradeRewardStatus::GradeNotMet: rewardLocked.SetActive(true); break;
    // Leaves the amount visible with no badge.
    case GradeRewardStatus::None: break;
    default: throw std::out_of_range("status");
  }
}

void GradeRewardButton::HideAll() {
  rewardLocked.SetActive(false);
  rewardReady.SetActive(false);
  rewardReceived.SetActive(false);
}

void GradeRewardButton::OnClick() {
  MainUI::PreventTouchUntil();
  onReceiveReward();
}

}  // namespace pt
