#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/FriendActionType.h"
#include "platform/base/RecordFields.h"

namespace pt {

// One thing that a visitor did for an island's owner.
struct FriendAction {
  static constexpr char CatQuestMarker[] = "catQuest";

  FriendActionType actionType = FriendActionType::GiveHeartToTravelCat;
  std::string uid;  // The sender.
  std::string snsId;
  std::string nickname;
  std::string value1;  // The chat text, the facility key or a count.
  std::string value2;  // The day, or an invitation's error code.
  std::string value3;  // The cat key.
  std::string value4;  // CatQuestMarker when it fulfils that cat's request.
  std::string guid;

  RECORD_FIELDS(actionType, uid, snsId, nickname, value1, value2, value3, value4, guid);

  // What a cat says about it.
  std::string GetChatText() const;
  std::string ToString() const;
};

using FriendActions = std::vector<std::shared_ptr<FriendAction>>;

// Everything that one sender left for one player, in the plain form.
struct FriendActionList {
  FriendActions actions;

  RECORD_FIELDS(actions);
};

}  // namespace pt
