#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// Why the save goes to the cloud; for the log.
NAMED_ENUM(SaveReason, autoSave, facilityUnlock, transferIsland, buyShopItem, quit, questComplete, inviteCat,
           saveConflictResolve, forceSave, receiveGift = 10, forceDownload, miniGameQuestComplete, migration,
           gacha = 15, requireDownload, useCandy);

}  // namespace pt
