#pragma once

#include <limits>
#include <span>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/DateTime.h"
#include "platform/base/Math.h"

namespace pt {

// Small stateless helpers. Those for the scene are in SceneUtility.h, and the camera presets in
// CameraPresets.h.
class PTUtility {
 public:
  // The open ends of stored periods.
  static DateTime DateTimeMinValue() { return {1999, 1, 1}; }
  static DateTime DateTimeMaxValue() { return {2999, 1, 1}; }

  // The Monday midnight that begins the week.
  static DateTime GetStartDayOfWeek(std::int64_t tick);
  // January 1 to 7 are week 1, whatever their weekdays.
  static int GetWeekNumberOfYear(std::int64_t tick);
  // -1, 0 or 1 for a moment before, in or after that week of its own year.
  static int IsDayOfWeek(std::int64_t tick, int weekNumber);
  // A stored finish date, brought forward by skips. Never comes when the text is no date.
  static DateTime ReducedFinishDate(std::string_view finishDate, float reducedHours);

  // These make a text fit to be a key of the realtime database.
  static std::string RTDBTrim(std::string_view str);
  static std::string RTDBReplace(std::string_view str, std::string_view replace = "_");

  static std::string ByteArrayToHexString(ByteView bytes);
  // Throws for a malformed text.
  static Bytes HexStringToByteArray(std::string_view hex);

  static bool Equals(Vec3 a, Vec3 b, float allowed = std::numeric_limits<float>::denorm_min());
  // From b at time 0 to a at time 1.
  static Vec3 Lerp2(Vec3 a, Vec3 b, float time) { return a * time + b * (1 - time); }
  // The point at `speed`, from 0 to 1, on the Bezier curve with these control points.
  static Vec3 Lerp(std::span<const Vec3> vector3s, float speed);

  // A rate above 1 is refused with a warning, and counts as a miss.
  static bool TrueOrFalse(float trueRate = 0.5f);

  static int GetVersionCode();
  static std::string GetVersionName();
};

}  // namespace pt
