#include "social/travel/MessengerCatData.h"

#include "platform/base/Format.h"

namespace pt {

std::string FriendMessage::ToString() const {
  return Format("[FriendMessage uid: {0}, snsid: {1}, nickname: {2}, message: {3}]", uid, snsid, nickname,
                message);
}

}  // namespace pt
