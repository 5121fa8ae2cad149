#pragma once

// Takes over the log, and turns an error line that nobody allowed into a failure.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace pt {

class ErrorWatch {
 public:
  // With `echo`, every line also goes to standard error.
  explicit ErrorWatch(bool echo);
  ~ErrorWatch();

  void Allow(std::string text);
  // While offline, the failures that a cut line brings are allowed.
  void SetOffline(bool offline);
  // From then on nothing fails here: every line goes to the log's earlier sink, the allowed errors as
  // warnings.
  void PassOn() { passesOn = true; }
  // Throws the first error since the last call.
  void Check();

 private:
  void Hear(LogLevel level, std::string_view line);

  std::mutex mutex;
  Log::Sink previous;
  std::vector<std::string> allowed;
  std::optional<std::string> failure;
  bool echo;
  bool offline = false;
  bool passesOn = false;
};

}  // namespace pt
