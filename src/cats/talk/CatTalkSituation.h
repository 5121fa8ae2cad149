#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// When a cat says a line. The names are parts of the lines' keys.
NAMED_ENUM(CatTalkSituation, Visit, GiveGift, InviteNotReady, InviteReady, InviteFinish, TrivialThink, Relax,
           Sleeping, Enjoying, Eating, NewName, FacilityEnd, Leave, FacilityComplete, LevelUp, yawn,
           interactionStart, interactionRub, interactionRubStop, interactionRefuse, interactionSulk,
           SuperSpecialAni);

}  // namespace pt
