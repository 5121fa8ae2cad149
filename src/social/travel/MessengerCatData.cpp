/*
 * Works out when a cat may travel again, measured in server ticks from the start of its last
 * travel.
 */
#include "social/travel/MessengerCatData.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"

namespace pt {

std::string FriendMessage::ToString() const {
  return Format("[FriendMessage uid: {0}, snsid: {1}, nickname: {2}, message: {3}]", uid, snsid, nickname,
                message);
}

bool MessengerCatData::AbleToTravel() const {
  if (travelCat) return false;
  const TimeSpan elapsed(NetworkManager::GetCurrentTime().Ticks() - travelStartTimeTick);
  // A start tick of 0 or less means no travel yet, so no rest is due.
  return travelStartTimeTick <= 0 || elapsed.TotalHours() >= GameData::Instance().CatTravelCooltimeInHour;
}

MessengerCatData::CoolTime MessengerCatData::GetLeftCoolTime() const {
  const TimeSpan whole = TimeSpan::FromHours(GameData::Instance().CatTravelCooltimeInHour);
  const TimeSpan elapsed(NetworkManager::GetCurrentTime().Ticks() - travelStartTimeTick);
  if (elapsed <= TimeSpan::Zero()) return {};
  // With 8 hours of rest and 2 gone, left is 6 hours and percent 0.25.
  return {whole - elapsed, static_cast<float>(elapsed.TotalHours() / whole.TotalHours())};
}

}  // namespace pt
