/*
 * Gathers the player's consent for ads and, on iPhone, asks for the tracking permission. The
 * consent status is updated first, and a form is loaded and shown only if that status does not yet
 * allow ads. The results are just logged here; CanRequestAds reads the current status afresh when
 * called.
 */
#include "online/consent/ConsentManager.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/services/Consent.h"
#include "platform/services/Device.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

void ShowStandInForm(const Action<>& onDismissed) {
  PopupManager::Instance()->Alert(Locale::Get("ui.consent.title"), Locale::Get("ui.consent.msg"),
                                  onDismissed);
}

void LogResult(const std::string& error) {
  error.empty() ? Log::Info("consent process complete")
                : Log::Error("Failed to gather the consent: " + error);
}

}  // namespace

bool ConsentManager::CanRequestAds() {
  return Consent::CurrentStatus() == Consent::Status::NotRequired ||
         Consent::CurrentStatus() == Consent::Status::Obtained;
}

void ConsentManager::CheckAndShowGoogleCMP() {
  Consent::Update([](const std::string& error) {
    // Without fresh consent info no form is attempted.
    if (!error.empty()) return Log::Error("Failed to get the consent info: " + error);
    LoadAndShowConsentFormIfRequired(LogResult);
  });
}

void ConsentManager::LoadAndShowConsentFormIfRequired(Action<const std::string&> onDismissed) {
  // An empty error means success, so a player who needs no form takes the same path as one who has
  // dismissed it without error.
  if (CanRequestAds()) return onDismissed("");
  Consent::SetStandInForm(ShowStandInForm);
  Consent::LoadForm(Unowned{[onDismissed](const std::string& error) {
    error.empty() ? Consent::ShowForm(onDismissed) : Log::Error("Failed to load the form: " + error);
  }});
}

void ConsentManager::ShowATTRequestPopup() {
  // On other platforms no request is made, and AuthorizationTrackingReceived is not called.
  if (Device::Platform() != DevicePlatform::IPhone)
    return Log::Info("The tracking status is not checked, because the platform is not iOS");
  Consent::RequestTrackingPermission(AuthorizationTrackingReceived);
}

void ConsentManager::AuthorizationTrackingReceived(int status) {
  Log::Info(Format("Tracking status received: {0}", status));
}

}  // namespace pt
