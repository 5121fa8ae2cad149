#pragma once

// Offers an ad's reward for an ad ticket, or for watching the ad.

#include "ui/popups/ConfirmPopup.h"

namespace pt {

class AdConfirmPopup : public ConfirmPopup {
 public:
  // Fills the dialog and shows it. `onSuccess` is the caller's way with a ticket.
  void Offer(std::string_view title, std::string_view message, const Action<>& onSuccess,
             const Action<>& onWatchAd);

  void AddConfirmCallback(const Action<>& onSuccess) { onConfirm.Add(onSuccess); }
  // Replaces what the button did before.
  void AddWatchAdButtonCallback(const Action<>& onWatchAd);

 protected:
  void OnShow() override;

 private:
  Bound<Text> adTicketCount{this, "adTicketCount"};
  Bound<Button> watchAdButton{this, "watchAdButton"};
};

}  // namespace pt
