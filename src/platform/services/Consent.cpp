/*
 * Answers the questions about consent and tracking from a setting, a stored preference and a form
 * that the game supplies. Update and LoadForm only check the network; ShowForm is what records a
 * consent, and CurrentStatus reads that record.
 */
#include "platform/services/Consent.h"

#include "platform/base/ProcessState.h"
#include "platform/scene/Jobs.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace pt::Consent {

namespace {

constexpr char ObtainedKey[] = "adConsentObtained";
constexpr int TrackingRefused = 2;

ProcessState<Action<Action<>>> standInForm;

void AnswerIfOnline(Action<const std::string&> onAnswer) {
  Jobs::Post([onAnswer = std::move(onAnswer)] {
    // The network is looked at when the job runs, not when the question is asked.
    onAnswer(Device::IsNetworkReachable() ? "" : "There is no network");
  });
}

}  // namespace

Status CurrentStatus() {
  if (Settings::Get("consent") != "required") return Status::NotRequired;
  // Only the key's presence counts, not the value stored under it.
  return Preferences::HasKey(ObtainedKey) ? Status::Obtained : Status::Required;
}

void Update(Action<const std::string&> onDone) { AnswerIfOnline(std::move(onDone)); }
void LoadForm(Action<const std::string&> onLoaded) { AnswerIfOnline(std::move(onLoaded)); }

void ShowForm(Action<const std::string&> onDismissed) {
  // Without a form nothing is stored, so the status stays as it was.
  if (!*standInForm)
    return Jobs::Post([onDismissed] { onDismissed("There is no screen to show the form on"); });
  (*standInForm)(Unowned{[onDismissed] {
    Preferences::SetInt(ObtainedKey, 1);
    onDismissed("");
  }});
}

void SetStandInForm(Action<Action<>> showForm) { *standInForm = std::move(showForm); }

void RequestTrackingPermission(Action<int> onAnswer) {
  Jobs::Post([onAnswer = std::move(onAnswer)] { onAnswer(TrackingRefused); });
}

}  // namespace pt::Consent
