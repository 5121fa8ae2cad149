#pragma once

// The ad network's consent service. The desktop's stand-in ads collect nothing, so no consent is required
// unless the setting "consent" is "required"; the answer is then kept on the device. An empty error is a
// success.

#include <string>

#include "platform/base/Action.h"

namespace pt::Consent {

enum class Status { Unknown, Required, NotRequired, Obtained };

Status CurrentStatus();
void Update(Action<const std::string&> onDone);

void LoadForm(Action<const std::string&> onLoaded);
void ShowForm(Action<const std::string&> onDismissed);

// The game draws the stand-in form, and runs its argument when the player has dismissed it.
void SetStandInForm(Action<Action<>> showForm);

// The system's question whether the app may track. Answers with the status, of which 2 is a refusal: a
// desktop has no advertising identifier to offer.
void RequestTrackingPermission(Action<int> onAnswer);

}  // namespace pt::Consent
