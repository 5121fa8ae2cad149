#pragma once

#include <string>

#include "platform/base/RecordFields.h"
#include "platform/ui/Sprite.h"

namespace pt {

// Another player, as the social side lists them. Two records are the same player when their uids are equal.
struct FriendInfo {
  std::string uid;
  std::string snsId;  // The friend code: four groups of four digits.
  std::string nickname;
  std::string message;
  std::string attendanceDate;
  std::string thumbnailMD5;

  RECORD_FIELDS(uid, snsId, nickname, message, attendanceDate, thumbnailMD5);

  Sprite thumbnailTex;  // The profile picture, once it has been downloaded.

  // A stand-in when the player has chosen none.
  std::string Nickname() const;
  std::string Last4Code() const;
  // Written as the chat writes a sender: the name, then the end of the code after a hash.
  std::string ChatId() const;
  std::string ToString() const;
};

}  // namespace pt
