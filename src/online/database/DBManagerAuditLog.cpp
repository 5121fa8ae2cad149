#include <algorithm>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/utility/FixedCharGenerator.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Device.h"

namespace pt {

namespace {

enum Level { Nothing = 0, GemSpends = 1, Economy = 4, Everything = 8 };

// Keeps an entry's key within what the database takes, whatever its first parameter holds.
constexpr int MaxLabelCharacters = 150;

struct Filter {
  Level level = Economy;
};

ProcessState<Filter> filter;

// The database takes entries only from their owner, so there is nowhere to write before the sign-in.
bool HasOwner() {
  return AuthenticationManager::Instance() && AuthenticationManager::Instance()->IsUserIdLinked();
}

// The server's time where it is known: the log is kept by the true month, and a device's own clock may be
// set to any day.
DateTime EntryTime() {
  return Device::IsNetworkReachable() ? NetworkManager::GetCurrentTime() : Clock::UtcNow();
}

void Write(DateTime time, const std::string& typePart, Json::Array parameters) {
  if (parameters.empty()) parameters.emplace_back("dummy");
  std::string label = DBManager::ReplaceReservedCharacters(
      Strings::Left(RealtimeNode::TextOf(parameters.front()), MaxLabelCharacters));
  std::ranges::replace_if(label, [](unsigned char c) { return std::iscntrl(c); }, '_');

  Json::Members entry;
  for (Json& parameter : parameters) entry.emplace_back(Format("p{0}", entry.size()), std::move(parameter));
  DBManager::LogDB()
      .Child(time.ToString("yyyy-MM"))
      .Child(AuthenticationManager::Instance()->UserId())
      .Child(Format("{0:yyyy-MM-dd HH:mm:ss}-{1}-{2}{3}", time, FixedCharGenerator::Get(), typePart, label))
      .Set(std::move(entry));
}

}  // namespace

void DBManager::WriteTyped(DBLogEventType e, std::initializer_list<Json> p) {
  if (!HasOwner() || !FilterLogLevel(e)) return;
  Write(EntryTime(), EnumName(e) + "-", p);
  if (GameData::Instance().debugDB) Log::Info(Format("Audit log: {0}", e));
}

void DBManager::WriteUntyped(std::initializer_list<Json> p) {
  if (HasOwner()) Write(EntryTime(), "", p);
}

bool DBManager::FilterLogLevel(DBLogEventType e) {
  using enum DBLogEventType;
  constexpr std::array EconomyTypes = {GemRemove,   GemAdd,   ItemMileageRemove, CostumeMileageRemove,
                                       GiftReceive, CouponUse};
  switch (filter->level) {
    case GemSpends: return e == GemRemove;
    case Economy: return std::ranges::count(EconomyTypes, e) > 0;
    case Everything: return true;
    default: return false;
  }
}

int DBManager::logLevel() { return filter->level; }

void DBManager::SetLogLevelFromRemote(int64_t published) {
  constexpr std::array Levels = {Nothing, GemSpends, Economy, Everything};
  filter->level =
      published >= 0 && published < std::ssize(Levels) ? Levels[static_cast<size_t>(published)] : Economy;
}

std::string DBManager::ReplaceReservedCharacters(std::string text) {
  std::ranges::replace_if(text, [](char c) { return Strings::Contains(".$#[]/", {&c, 1}); }, '_');
  return text;
}

}  // namespace pt
