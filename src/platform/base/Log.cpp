/*
 * Sends log lines to a replaceable sink, or to standard error while there is none. Lines of each
 * level end up in Write, which holds one mutex, so lines from several threads do not mix. SetSink
 * swaps the sink under that same mutex.
 */
#include "platform/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/base/Assets.h"

namespace pt {
namespace {

// Recursive, so that a sink that logs a line itself does not deadlock on its own thread.
[[clang::no_destroy]] std::recursive_mutex logMutex;
[[clang::no_destroy]] Log::Sink logSink;

std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::WarningOnce(std::string_view line) {
  [[clang::no_destroy]] static std::set<std::string, std::less<>> given;
  {
    const std::scoped_lock lock(logMutex);
    // The whole text is the key: the same warning with another name in it is given again.
    if (!given.emplace(line).second) return;
  }
  Warning(line);
}

void Log::Write(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  // The sink gets the level apart from the line, without the prefix that standard error shows.
  if (logSink) return logSink(level, line);
  std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

void Log::Exception(std::string_view where, const std::exception& error) {
  // Damage is reported before the line is written, whichever guarded work met it.
  if (dynamic_cast<const DamagedAsset*>(&error)) Assets::ReportDamage();
  Error(fmt::format("Exception in {}: {}", where, error.what()));
}

Log::Sink Log::SetSink(Sink sink) {
  const std::scoped_lock lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

}  // namespace pt
