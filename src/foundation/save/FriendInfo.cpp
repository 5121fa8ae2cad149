#include "foundation/save/FriendInfo.h"

#include "foundation/utility/GameHooks.h"
#include "platform/base/Strings.h"

namespace pt {

std::string FriendInfo::Nickname() const {
  return Strings::IsBlank(nickname) ? GameHooks::Text("novice") : nickname;
}

std::string FriendInfo::Last4Code() const {
  // Codes typed by hand or read from an old entry may be short, so this takes the end of whatever is there.
  constexpr int GroupLength = 4;
  const int length = Strings::Length(snsId);
  if (length <= GroupLength) return "----";
  return Strings::Substring(snsId, length - GroupLength, GroupLength);
}

std::string FriendInfo::ChatId() const { return Format("{0}(#{1})", Nickname(), Last4Code()); }

std::string FriendInfo::ToString() const {
  return Format("uid: {0}, snsId: {1}, nickname: {2}, ChatId: {3}", uid, snsId, Nickname(), ChatId());
}

}  // namespace pt
