#pragma once

// The engine log, and the guard that turns an exception into an error line. Safe to call from any thread.

#include <exception>
#include <functional>
#include <string_view>

namespace pt {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);
  // A warning that a process gives once, however often it is met, as for a row of the save that the
  // catalogue does not know, at every load of the island.
  static void WarningOnce(std::string_view line);

  // Logs "Exception in <where>: <what>" as an error.
  static void Exception(std::string_view where, const std::exception& error);

  // Sends lines to the sink in place of standard error, and returns the sink that was there.
  static Sink SetSink(Sink sink);
};

// Runs the work; an exception is logged and ends only that work. Returns whether it ran to its end.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(where, error);
    return false;
  }
}

}  // namespace pt
