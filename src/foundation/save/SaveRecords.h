#pragma once

// SaveData together with every record that it only declares, for code that goes through a whole save.

#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/save/DecoPresetData.h"
#include "foundation/save/DecoResourceSearchSlotData.h"
#include "foundation/save/EventLevel.h"
#include "foundation/save/FriendActionOptimized.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/MarinaSlotData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "foundation/save/SuggestionShopData.h"
