#pragma once

// SaveData together with every record that it only declares, for code that goes through a whole save.

#include "foundation/save/SaveData.h"
#include "inventory/search/DecoResourceSearchSlotData.h"
#include "quests/QuestStatus.h"
#include "quests/season/EventLevel.h"
#include "shop/offers/SuggestionShopData.h"
#include "shop/rewards/RewardBoxData.h"
#include "social/FriendInfo.h"
#include "social/SocialSaveRecords.h"
#include "social/friend_actions/FriendActionOptimized.h"
#include "world/decorations/DecoPresetData.h"
#include "world/marina/MarinaSlotData.h"
