/*
 * Reads the date texts of scheduled periods, decides whether a period is running, and writes the
 * records out as text. Two helpers do the parsing: DateOr replaces an unreadable text by a
 * fallback, while PeriodEnd keeps blank and unreadable apart, a difference that IsOnEvent depends
 * on. EventCostumeInfo is no PTEventInfo and looks up its costumes once, as it is built.
 */
#include "quests/events/PTEventInfo.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

DateTime DateOr(std::string_view text, DateTime fallback) {
  return DateTime::TryParse(text).value_or(fallback);
}

// Nothing for a text that is neither blank nor a date.
std::optional<DateTime> PeriodEnd(std::string_view text, DateTime whenOpen) {
  // A mistyped date gives no value, which IsOnEvent takes as off; falling back to whenOpen would
  // leave the period open without end.
  return Strings::IsBlank(text) ? whenOpen : DateTime::TryParse(text);
}

std::string TextWithMod(const PTEventInfo& info, float mod) {
  return Format("{{id: {0}, start: {1}, end: {2}, mod: {3}}}", info.id, info.start, info.end, mod);
}

}  // namespace

DateTime PTEventInfo::StartDate() const { return DateOr(start, DateTime::MinValue()); }
DateTime PTEventInfo::EndDate() const { return DateOr(end, DateTime::MinValue()); }

bool PTEventInfo::IsOnEvent(const PTEventInfo* info) {
  if (!info || !NetworkManager::IsNetworkAvailable()) return false;
  const std::optional<DateTime> from = PeriodEnd(info->start, DateTime::MinValue());
  const std::optional<DateTime> to = PeriodEnd(info->end, DateTime::MaxValue());
  // The texts hold local time, so the server's clock is converted before comparing. A start at
  // 10:00 therefore begins at 10:00 in each time zone, not at one moment worldwide.
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // With a blank start and an end at midnight, the period is on until just before midnight and off
  // at midnight exactly.
  return from && to && *from < now && now < *to;
}

bool PTEventInfo::IsEventDateValid(const PTEventInfo& info, bool checkEndDate) {
  // The smallest date doubles as the mark of a failed parse. A blank start, an open end to
  // IsOnEvent, is thus refused here.
  if (info.StartDate() == DateTime::MinValue()) {
    Log::Error("wrong startTime " + info.id + ": " + info.start);
    return false;
  }
  if (checkEndDate && info.EndDate() == DateTime::MinValue()) {
    Log::Error("wrong endTime " + info.id + ": " + info.end);
    return false;
  }
  return true;
}

std::string PTEventInfo::ToString() const {
  return Format("{{id: {0}, start: {1}, end: {2}}}", id, start, end);
}

std::string EventShopProductInfo::ToString() const {
  return Format("{{id: {0}, p: {1}, start: {2}, end: {3}, type: {4}}}", id, p, start, end, type);
}

std::string EventGemBonusInfo::ToString() const { return TextWithMod(*this, mod); }
std::string EventRateUpCatInfo::ToString() const { return TextWithMod(*this, mod); }

std::string SeasonEventInfo::ToString() const {
  return Format("id: {0}, start: {1}, end: {2}, version: {3}", id, start, end, version);
}

std::string MiniGameEventInfo::ToString() const {
  return Format("{{id: {0}, start: {1}, end: {2}, miniGameEventName: {3}, reward: {4}, version: {5}}}", id,
                start, end, miniGameEventName, reward, version);
}

EventCostumeInfo::EventCostumeInfo(std::string product, std::string startText, std::string endText)
    : productName(std::move(product)), start(std::move(startText)), end(std::move(endText)) {
  // Reads the member, since the parameter has been moved from. An unknown product leaves the
  // costume list empty.
  if (const auto reward = RewardBoxData::Find(productName)) {
    costumes = reward->costumeDic.Keys();
  } else if (GameData::Instance().debugEventInfo) {
    Log::Warning("no RewardBoxData: " + productName);
  }
}

DateTime EventCostumeInfo::StartDate() const { return DateOr(start, DateTime::MaxValue()); }
DateTime EventCostumeInfo::EndDate() const { return DateOr(end, DateTime::MinValue()); }

}  // namespace pt
