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

// A cat's travels to other players. Every cat has this record; travelCat tells whether it is away.
struct MessengerCatData {
  bool travelCat = false;
  std::int64_t travelStartTimeTick = 0;  // Server time.
  FriendMessage ownerInfo;
  std::vector<std::shared_ptr<FriendMessage>> chatList;  // What others left on this travel.

  RECORD_FIELDS(travelCat, travelStartTimeTick, ownerInfo, chatList);

  // The rest between two travels, which is counted from the start of the last.
  struct CoolTime {
    TimeSpan left;
    float percent = 0;  // The share that has passed.
  };

  bool AbleToTravel() const;
  CoolTime GetLeftCoolTime() const;
};

}  // namespace pt
