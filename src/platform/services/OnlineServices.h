#pragma once

// The runtime that a phone's online services share, started once for each copy of the boot object. On a
// desktop the services are the game's own backend, which starts by itself, so the runtime only takes note of
// the environment it was started in and answers in a later frame. An empty error is a success.

#include <string>

#include "platform/base/Action.h"

namespace pt::OnlineServices {

// "development" or "production".
void Initialize(const std::string& environment, Action<const std::string&> onDone);

// The environment of the last successful start, or "" before one.
const std::string& Environment();

}  // namespace pt::OnlineServices
