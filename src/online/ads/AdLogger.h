#pragma once

// The trail of how ad requests ended, such as "r_r_s", which is sent with a success or after five failures.

#include <string>

namespace pt {

class AdLogger {
 public:
  // Each is its letter in the trail.
  enum class AdStatus : char { NotReady = 'r', NoFill = 'f', Success = 's' };

  static constexpr char Sep = '_';
  static constexpr int SendFailCount = 5;

  void LogAd(AdStatus status);
  void Test();

 private:
  void Send(const std::string& eventName);

  std::string trail;
  int failCount = 0;
};

}  // namespace pt
