/*
 * Works out a cat's travel and rest from travelStartTimeTick and the server clock, so no countdown
 * is stored. Both run from that same start, each against its own period in GameData.
 */
#include "foundation/save/MessengerCatData.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"

namespace pt {

std::string FriendMessage::ToString() const {
  return Format("[FriendMessage uid: {0}, snsid: {1}, nickname: {2}, message: {3}]", uid, snsid, nickname,
                message);
}

TimeSpan MessengerCatData::Elapsed() const {
  return TimeSpan(GameHooks::serverTime().Ticks() - travelStartTimeTick);
}

bool MessengerCatData::IsFinishTravel() const {
  return Elapsed().TotalHours() >= GameData::Instance().CatTravelPeriodInHour;
}

bool MessengerCatData::AbleToTravel() const {
  if (travelCat) return false;
  // A start of 0 or less means that no travel is on record, so no rest is owed.
  return travelStartTimeTick <= 0 || Elapsed().TotalHours() >= GameData::Instance().CatTravelCooltimeInHour;
}

MessengerCatData::Progress MessengerCatData::GetLeftTime() const {
  if (!travelCat || travelStartTimeTick <= 0) return {TimeSpan::Zero(), 1};
  const TimeSpan elapsed = Elapsed();
  // With a period of 4 hours, 5 hours elapsed give 1.25.
  const auto percent = static_cast<float>(elapsed.TotalHours() / GameData::Instance().CatTravelPeriodInHour);
  // A start at or ahead of the server clock is answered like a cat at home.
  if (percent <= 0) return {TimeSpan::Zero(), 1};
  return {elapsed, percent};
}

MessengerCatData::Progress MessengerCatData::GetLeftCoolTime() const {
  const TimeSpan whole = TimeSpan::FromHours(GameData::Instance().CatTravelCooltimeInHour);
  const TimeSpan left = whole - Elapsed();
  // With a rest of 10 hours and 4 elapsed, 6 are left and the share is 0.4. Once the rest is over
  // the span is negative and the share is above 1.
  const auto percent = static_cast<float>(1 - left.TotalHours() / whole.TotalHours());
  if (percent <= 0) return {TimeSpan::Zero(), 0};
  return {left, percent};
}

}  // namespace pt
