/*
 * Turns ticks and stored text into dates and weeks, cleans text for database keys, converts bytes
 * to hex and back, and does a little vector math and chance. It keeps no state between calls, so
 * they may come in any order. Bad input is met in two ways: an unreadable finish date gives a
 * fallback value, while an odd hex length or too few curve points throws.
 */
#include "foundation/utility/PTUtility.h"

#include <stdexcept>

#include "foundation/random/RandomGenerator.h"
#include "platform/base/Crypto.h"
#include "platform/base/Strings.h"
#include "platform/services/Device.h"

namespace pt {

namespace {

constexpr int DaysPerWeek = 7;

// Takes both cases, so 'c' and 'C' are both 12.
int HexDigit(char letter) {
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  if (letter < '0' || letter > 'F') throw std::out_of_range("not a hexadecimal digit");
  return letter <= '9' ? letter - '0' : 0;
}

}  // namespace

DateTime PTUtility::GetStartDayOfWeek(std::int64_t tick) {
  const DateTime day = DateTime(tick, DateTimeKind::Utc).Date();
  // The shift makes Monday 0 and Sunday 6: with Sunday stored as 0, (0 + 6) % 7 = 6 days back, and
  // Monday as 1 gives 7 % 7 = 0.
  const int daysSinceMonday = (static_cast<int>(day.DayOfWeek()) + DaysPerWeek - 1) % DaysPerWeek;
  return day.AddDays(-daysSinceMonday);
}

int PTUtility::GetWeekNumberOfYear(std::int64_t tick) {
  // Day 7 gives 6 / 7 + 1 = 1, day 8 gives 2, and day 365 gives 53.
  return (DateTime(tick).DayOfYear() - 1) / DaysPerWeek + 1;
}

int PTUtility::IsDayOfWeek(std::int64_t tick, int weekNumber) {
  const DateTime moment(tick);
  // Weeks here begin on Mondays, unlike those of GetWeekNumberOfYear. Week 1 is the one holding
  // January 1, so in 2025 it begins on Monday, December 30, 2024.
  const DateTime start =
      GetStartDayOfWeek(DateTime(moment.Year(), 1, 1).AddDays((weekNumber - 1) * DaysPerWeek).Ticks());
  if (moment < start) return -1;
  return moment > start.AddDays(DaysPerWeek) ? 1 : 0;
}

DateTime PTUtility::ReducedFinishDate(std::string_view finishDate, float reducedHours) {
  const std::optional<DateTime> finish = DateTime::TryParse(finishDate);
  if (!finish) return DateTime::MaxValue();
  // The clamp keeps a large reduction, or a negative one that moves the date later, within the
  // ticks a DateTime can hold.
  return DateTime(std::clamp<std::int64_t>(finish->Ticks() - TimeSpan::FromHours(reducedHours).Ticks(), 0,
                                           DateTime::MaxTicks));
}

std::string PTUtility::RTDBTrim(std::string_view str) {
  constexpr int LongestKey = 40;
  return Strings::Left(str, LongestKey);
}

std::string PTUtility::RTDBReplace(std::string_view str, std::string_view replace) {
  constexpr std::string_view Punctuation = "!@#$%^&*()+,-./:;<=>?[]";
  std::string cleaned;
  // Each listed character becomes the whole replacement: "a.b/c" with "_" gives "a_b_c". An empty
  // replacement drops it, and a longer one makes the text grow.
  for (const char& letter : str)
    cleaned += Punctuation.find(letter) == Punctuation.npos ? std::string_view(&letter, 1) : replace;
  return cleaned;
}

std::string PTUtility::ByteArrayToHexString(ByteView bytes) { return Strings::ToUpper(Crypto::ToHex(bytes)); }

Bytes PTUtility::HexStringToByteArray(std::string_view hex) {
  Bytes bytes;
  // Two digits make one byte: "4F" is 4 * 16 + 15 = 79. With an odd length, at() throws on the
  // missing second digit.
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex.at(i + 1))));
  return bytes;
}

bool PTUtility::Equals(Vec3 a, Vec3 b, float allowed) {
  // Compares axis by axis, not by distance: with 0.1 allowed, a difference of 0.09 on all three
  // axes still passes.
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(allowed)));
}

Vec3 PTUtility::Lerp(std::span<const Vec3> vector3s, float speed) {
  if (vector3s.size() < 2) throw std::invalid_argument("a curve needs at least two points");
  std::vector<Vec3> points(vector3s.begin(), vector3s.end());
  // Each pass blends neighbours and leaves one point fewer, until one remains. On one axis, 0, 10,
  // 0 at 0.5 become 5, 5 and then 5. The inner loop must run upwards, as it reads points[i + 1]
  // before overwriting it.
  for (std::size_t last = points.size() - 1; last > 0; --last) {
    for (std::size_t i = 0; i < last; ++i) points[i] = pt::Lerp(points[i], points[i + 1], speed);
  }
  return points.front();
}

bool PTUtility::TrueOrFalse(float trueRate) {
  RandomGenerator<bool> generator;
  generator.Add(true, trueRate);
  generator.Add(false, 0);
  return generator.Get();
}

int PTUtility::GetVersionCode() { return Device::VersionCode(); }
std::string PTUtility::GetVersionName() { return Device::AppVersion(); }

}  // namespace pt
