/*
 * Turns a visitor's action into the line that a cat says about it: a chat is quoted from value1 as
 * it was written, and the other kinds take a game text with the sender's nickname put in.
 */
#include "foundation/save/FriendAction.h"

#include "foundation/utility/GameHooks.h"

namespace pt {

std::string FriendAction::GetChatText() const {
  switch (actionType) {
    case FriendActionType::ChatOnIslandCat: return value1;
    case FriendActionType::GiveHeartToIslandCat: return GameHooks::Text("SNGEvent.catTalk.like", nickname);
    case FriendActionType::CatMeal: return GameHooks::Text("SNGEvent.catTalk.catMeal", nickname);
    case FriendActionType::GiveChuru: return GameHooks::Text("SNGEvent.catTalk.churu", nickname);
    case FriendActionType::CatInteraction: return GameHooks::Text("SNGEvent.catTalk.interaction", nickname);
    case FriendActionType::GiveDecoResource:
      return GameHooks::Text("SNGEvent.catTalk.decoResource", nickname);
    case FriendActionType::FacilityHelp: return GameHooks::Text("SNGEvent.facilityHelp", nickname);
    // Kinds without a line of their own, such as a visit, give an empty text.
    default: return "";
  }
}

std::string FriendAction::ToString() const { return Format("FriendAction actionType: {0}", actionType); }

}  // namespace pt
