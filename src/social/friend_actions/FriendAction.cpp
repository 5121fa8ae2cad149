/*
 * Turns a friend's action into the line shown for it, mostly a translated sentence with the
 * friend's nickname.
 */
#include "social/friend_actions/FriendAction.h"

#include "ui/localization/Locale.h"

namespace pt {

std::string FriendAction::GetChatText() const {
  switch (actionType) {
    // A chat is passed on as written, with neither translation nor nickname.
    case FriendActionType::ChatOnIslandCat: return value1;
    case FriendActionType::GiveHeartToIslandCat: return Locale::Get("SNGEvent.catTalk.like", nickname);
    case FriendActionType::CatMeal: return Locale::Get("SNGEvent.catTalk.catMeal", nickname);
    case FriendActionType::GiveChuru: return Locale::Get("SNGEvent.catTalk.churu", nickname);
    case FriendActionType::CatInteraction: return Locale::Get("SNGEvent.catTalk.interaction", nickname);
    case FriendActionType::GiveDecoResource: return Locale::Get("SNGEvent.catTalk.decoResource", nickname);
    case FriendActionType::FacilityHelp: return Locale::Get("SNGEvent.facilityHelp", nickname);
    // Kinds without a line of their own give empty text, which callers must expect.
    default: return "";
  }
}

std::string FriendAction::ToString() const { return Format("FriendAction actionType: {0}", actionType); }

}  // namespace pt
