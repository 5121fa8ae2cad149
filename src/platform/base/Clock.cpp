/*
 * Derives the present moment in layers: the true time comes from the system clock or from a
 * simulated tick count, the device offset is added to it, and the zone's offset makes it local.
 * The settings are atomics, except the zone, which sits behind a mutex together with a one-minute
 * cache. DateTime's conversions come back here for UtcOffsetAt, so a change of zone affects them
 * as well.
 */
#include "platform/base/Clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace pt::Clock {

namespace {

// No DateTime can hold negative ticks, so this value cannot be mistaken for a simulated moment.
constexpr int64_t NotSimulated = -1;

std::atomic<int64_t> simulatedTicks = NotSimulated;
std::atomic<int64_t> deviceOffsetTicks = 0;

// Local time is asked for many times a frame and a zone look-up is slow, so the last answer is kept.
// Zones change their offset only on a full minute.
struct Zone {
  // Guards the three fields below. The minute and its offset have to change together, or a reader
  // could pair one with the other's old value.
  std::mutex mutex;
  QTimeZone rules = QTimeZone::systemTimeZone();
  int64_t cachedMinute = -1;
  TimeSpan cachedOffset;
};

Zone& CurrentZone() {
  static Zone zone;
  return zone;
}

}  // namespace

DateTime TrueUtcNow() {
  if (const int64_t ticks = simulatedTicks; ticks != NotSimulated) return DateTime(ticks, DateTimeKind::Utc);
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  // The system clock counts from 1970, so its span, cut to ticks of 100 ns, is added to the date
  // of Unix millisecond 0.
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(0).AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime UtcNow() { return TrueUtcNow().AddTicks(deviceOffsetTicks); }
DateTime Now() { return UtcNow().ToLocalTime(); }
DateTime Today() { return Now().Date(); }

void Simulate(DateTime startUtc) { simulatedTicks = startUtc.Ticks(); }
bool IsSimulated() { return simulatedTicks != NotSimulated; }

void Advance(TimeSpan span) {
  if (IsSimulated()) simulatedTicks = (TrueUtcNow() + span).Ticks();
}

void SetDeviceOffset(TimeSpan offset) { deviceOffsetTicks = offset.Ticks(); }

bool SetZone(std::string_view name) {
  const QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
  const QTimeZone rules = name.empty() ? QTimeZone::systemTimeZone() : QTimeZone(id);
  // Returns before the lock is taken, so an unknown name leaves the zone in use as it was.
  if (!name.empty() && !rules.isValid()) return false;
  Zone& zone = CurrentZone();
  const std::scoped_lock lock(zone.mutex);
  zone.rules = rules;
  // Matches no minute of a valid date, which forces a new look-up under the new rules.
  zone.cachedMinute = -1;
  return true;
}

TimeSpan UtcOffsetAt(DateTime utc) {
  Zone& zone = CurrentZone();
  const std::scoped_lock lock(zone.mutex);
  // 10:07:00 and 10:07:59 fall in the same minute and share one look-up. Only the ticks count
  // here; the kind of the date is not checked.
  const int64_t minute = utc.Ticks() / TimeSpan::TicksPerMinute;
  if (minute != zone.cachedMinute) {
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(utc.ToUnixMilliseconds(), Qt::UTC);
    zone.cachedMinute = minute;
    zone.cachedOffset = TimeSpan(0, 0, zone.rules.offsetFromUtc(moment));
  }
  return zone.cachedOffset;
}

void Reset() {
  simulatedTicks = NotSimulated;
  deviceOffsetTicks = 0;
  SetZone("");
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace pt::Clock
