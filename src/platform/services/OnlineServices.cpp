/*
 * Checks the environment's name in a posted job and remembers a valid one for the process; an
 * unknown name reports an error and leaves the earlier environment in place.
 */
#include "platform/services/OnlineServices.h"

#include "platform/base/ProcessState.h"
#include "platform/scene/Jobs.h"

namespace pt::OnlineServices {

namespace {

ProcessState<std::string> startedIn;

}  // namespace

void Initialize(const std::string& environment, Action<const std::string&> onDone) {
  Jobs::Post([environment, onDone = std::move(onDone)] {
    if (environment != "development" && environment != "production")
      return onDone("Unknown environment \"" + environment + "\"");
    *startedIn = environment;
    onDone("");
  });
}

const std::string& Environment() { return *startedIn; }

}  // namespace pt::OnlineServices
