#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/RecordFields.h"
#include "platform/base/TimeSpan.h"

namespace pt {

// A message or a heart that travels with a cat.
struct FriendMessage {
  std::string snsid;
  std::string uid;
  std::string nickname;
  std::string message;
  bool getHeart = false;  // A heart, not a reply.

  RECORD_FIELDS(snsid, uid, nickname, message, getHeart);

  std::string ToString() const;
};

class Cat;

// A cat's travels to other players. Every cat has this record; travelCat tells whether it is away.
// A travel lasts GameData::CatTravelPeriodInHour, and the cat may leave again CatTravelCooltimeInHour after
// the start of its last travel. All times are the server's.
struct MessengerCatData {
  bool travelCat = false;
  std::int64_t travelStartTimeTick = 0;  // Server time.
  FriendMessage ownerInfo;
  std::vector<std::shared_ptr<FriendMessage>> chatList;  // What others left on this travel.

  RECORD_FIELDS(travelCat, travelStartTimeTick, ownerInfo, chatList);

  // A span of the travel or of the rest after it, and the share of the whole that has passed.
  struct Progress {
    TimeSpan span;
    float percent = 0;
  };

  // The travel's time is up, whether or not the cat still counts as away.
  bool IsFinishTravel() const;
  bool AbleToTravel() const;
  // The time since the travel started (the time left is the period less this), with the share of the period
  // that has passed, which goes beyond 1 once the time is up. A cat at home gives no time and a share of 1.
  Progress GetLeftTime() const;
  // The rest still to go before the cat may travel again, with the share that has passed.
  Progress GetLeftCoolTime() const;
  // The cat is home: the hearts it was given count, and its list is emptied; the start stays, for the rest.
  void FinishTravel(Cat& cat);

  // Since the start of the last travel.
  TimeSpan Elapsed() const;
};

}  // namespace pt
