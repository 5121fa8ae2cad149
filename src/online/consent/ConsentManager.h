#pragma once

// The player's consent to personalised ads, and the system's permission to track. Neither blocks anything:
// the ad networks decide for themselves what they may show.

#include <string>

#include "platform/base/Action.h"

namespace pt {

class ConsentManager {
 public:
  static bool CanRequestAds();
  static void CheckAndShowGoogleCMP();
  // `onDismissed` gets the form's error, or an empty text. It does not run when the form fails to load.
  static void LoadAndShowConsentFormIfRequired(Action<const std::string&> onDismissed);

  static void ShowATTRequestPopup();
  // The place for the game's own explanation before the system's question. This game gives none.
  static void ShowATTInternalPopup() {}
  static void AuthorizationTrackingReceived(int status);
};

}  // namespace pt
