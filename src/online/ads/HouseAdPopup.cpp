/*
 * Runs the house ad on two clocks that OnShow starts together: delayed calls that change the tip,
 * and the Play routine that counts down and then pays. The close button and preventClose hold the
 * popup open until Play has reported the reward to the ad manager.
 */
#include "online/ads/HouseAdPopup.h"

#include "online/ads/AdManager.h"
#include "online/ads/TipView.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(HouseAdPopup);

Ref<HouseAdPopup> PopupManager::OpenHouseAdPopup() {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<HouseAdPopup>("online/HouseAdPopup");
  popup->Show();
  Track(CurrentHouseAdPopup, popup);
  return popup;
}

void HouseAdPopup::OnCreate() {
  DialogPopup::OnCreate();
  adCloseButton->onClick.Add(this, &HouseAdPopup::Close);
}

void HouseAdPopup::OnShow() {
  preventClose = true;
  adCloseButton->SetInteractable(false);
  // With 30 and 10 seconds this plans calls at 10 and 20 and stops short of 30, where the ad ends;
  // the first tip comes from the direct call below.
  for (float delay = TipSeconds; delay < AdSeconds; delay += TipSeconds) After(delay, [this] { NextTip(); });
  NextTip();
  StartRoutine(Play());
}

void HouseAdPopup::ConfirmClose() {
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"),
      Locale::Get("정말로 광고를 중단하면 보상을 받을 수 없습니다. 중단할까요?"), Locale::Get("ui.btn.yes"),
      Locale::Get("ui.btn.no"), {this, &HouseAdPopup::Close});
}

Routine HouseAdPopup::Play() {
  for (float timer = AdSeconds; timer >= 0; timer -= Time::Delta()) {
    timerText->SetText(Format("{0:0}", timer));
    // The bar fills as time runs out: with 7.5 seconds left it stands at 1 - 7.5 / 30 = 0.75.
    timerBar->SetFillAmount(1 - timer / AdSeconds);
    co_await NextFrame();
  }
  AdManager::Instance()->HandleUserEarnedRewardByHouseAd();
  // The waiting popup stays until this one closes, not just until the reward is reported.
  onClose.Add(AdManager::Instance().get(), &AdManager::CloseWaitingPopup);
  preventClose = false;
  adCloseButton->SetInteractable(true);
}

void HouseAdPopup::NextTip() {
  if (const std::string id = PickRandomTip(); !id.empty()) ShowTip(id, *adImage, *messageText);
}

}  // namespace pt
