#pragma once

// Offers the airplane's gold for an ad or an ad ticket, while the camera follows the plane.

#include "ui/popups/Popup.h"
#include "ui/screenshot/CatPopupTitle.h"

namespace pt {

class AirplanePopup : public Popup {
 public:
  Bound<CatPopupTitle> popupTitle{this, "window"};

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  void UseTicket();
  void WatchAd();
  static void StartBonus();

  Bound<Text> goldText{this, "goldText"};
  Bound<Text> ticketText{this, "ticketText"};
  Bound<Button> useTicketButton{this, "useTicketButton"};
  Bound<Button> watchAdButton{this, "watchAdButton"};
  bool hadTicket = false;
};

}  // namespace pt
