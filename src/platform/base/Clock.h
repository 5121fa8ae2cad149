#pragma once

#include <string_view>

#include "platform/base/DateTime.h"

// The calendar clock: the real one, or a simulated one that moves only when it is told to. It stands for the
// world outside the game, so it keeps its settings when the game restarts. Any thread may read it.
namespace pt::Clock {

// What the device believes, which the player can set wrongly.
DateTime UtcNow();
DateTime Now();
DateTime Today();

// The true time, as a server knows it. Game rules ask NetworkManager instead.
DateTime TrueUtcNow();

// Stops following the real clock; the true time becomes `startUtc`.
void Simulate(DateTime startUtc);
bool IsSimulated();
// Moves the simulated clock. The real one ignores it.
void Advance(TimeSpan span);

// How far the device's clock is ahead of the true time.
void SetDeviceOffset(TimeSpan offset);

// A zone name such as "Asia/Seoul" or "UTC"; empty for the system's own. False when the name is unknown.
bool SetZone(std::string_view name);
// Local time minus UTC at a UTC moment.
TimeSpan UtcOffsetAt(DateTime utc);

// Back to the real clock, no offset and the system's zone.
void Reset();

// The processor time that the calling thread has used, in milliseconds; waiting adds nothing to it.
double ThreadMilliseconds();

}  // namespace pt::Clock
