#pragma once

#include <string>

#include "foundation/catalogue/FriendActionType.h"
#include "platform/base/RecordFields.h"

namespace pt {

// The catalogue's rows about helping friends.

struct ContributionPointData {
  FriendActionType friendActionType = FriendActionType::GiveHeartToTravelCat;
  int contributionPoint = 0;

  RECORD_FIELDS(friendActionType, contributionPoint);
};

// One step of the profile object, which grows with the contribution that friends have made.
struct ProfileObjectUpgradeData {
  int upgradeLevel = 0;
  int point = 0;
  int gemReward = 0;

  RECORD_FIELDS(upgradeLevel, point, gemReward);
};

// A request that a cat on a friend's island may make of a visitor.
struct SNGCatQuestData {
  std::string id;
  std::string group;
  FriendActionType friendActionType = FriendActionType::GiveHeartToTravelCat;
  int goalCount = 0;
  std::string rewardKey;

  RECORD_FIELDS(id, group, friendActionType, goalCount, rewardKey);
};

}  // namespace pt
