#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// What a visitor did for an island's owner. The last values that are no actions: CatData names the field
// that holds a travelling cat, and CatQuest the contribution of an action that fulfils a cat's request.
NAMED_ENUM(FriendActionType, GiveHeartToTravelCat, GiveHeartToIslandCat, InvitedByLink, ChatOnIslandCat,
           Visit, CatMeal, GiveChuru, CatInteraction, GiveDecoResource, CatData, FacilityHelp, Hairball,
           CatQuest);

}  // namespace pt
