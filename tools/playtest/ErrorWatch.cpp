#include "playtest/ErrorWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace pt {
namespace {

// The error lines that sound play produces.
constexpr std::string_view AlwaysExpected[] = {
    "ImageData UnloadAll",            // Said on every return from a friend's island.
    "Reset todayFiendCatTouchCount",  // Said at the first touch of a friend's cat each day.
    // The second ad network, which serves Russian, traces its ordinary events as errors.
    "RewardedAd is not ready yet",
    "Rewarded Ad is requested",
    "HandleAdLoaded",
    "HandleAdShown",
    "HandleImpression",
    "HandleRewarded event",
    "HandleAdDismissed",
};
constexpr std::string_view ExpectedOffline[] = {
    "Rewarded ad failed to load",  // The ad networks have nothing to offer.
    "Rewarded ad is not filled yet",
    "HandleAdFailedToLoad",
    "DBManager: can't get",  // Live events, notices and coupons.
    "Unavailable",           // A backend request that could not be sent.
};

bool ContainsAny(std::string_view line, const auto& texts) {
  return std::ranges::any_of(texts, [line](std::string_view text) { return line.find(text) != line.npos; });
}

}  // namespace

ErrorWatch::ErrorWatch(bool echo) : echo(echo) {
  previous = Log::SetSink([this](LogLevel level, std::string_view line) { Hear(level, line); });
}

ErrorWatch::~ErrorWatch() { Log::SetSink(std::move(previous)); }

void ErrorWatch::Allow(std::string text) {
  const std::scoped_lock lock(mutex);
  allowed.push_back(std::move(text));
}

void ErrorWatch::SetOffline(bool value) {
  const std::scoped_lock lock(mutex);
  offline = value;
}

void ErrorWatch::Check() {
  const std::scoped_lock lock(mutex);
  if (failure) throw std::runtime_error("the game logged an error: " + *std::exchange(failure, std::nullopt));
}

void ErrorWatch::Hear(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (echo) fmt::print(stderr, "{}\n", line);
  const bool isError = level == LogLevel::Error;
  const bool isFault = isError && !ContainsAny(line, AlwaysExpected) && !ContainsAny(line, allowed) &&
                       !(offline && ContainsAny(line, ExpectedOffline));
  if (passesOn) return previous(isError && !isFault ? LogLevel::Warning : level, line);
  if (isFault && !failure) failure = line;
}

}  // namespace pt
