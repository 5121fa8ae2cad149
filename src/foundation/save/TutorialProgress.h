#pragma once

#include "platform/base/EnumNames.h"

namespace pt {

// The steps of the first play, as flags.
NAMED_ENUM(TutorialProgress, NotStarted = 1, CatVisit = 2, FacilityBuild = 4, UseFacilityAndReward = 8,
           FacilityUpgrade = 16, CatHouseBuild = 32, CatHouseUpgrade = 64, InviteCat = 128, NameEdit = 256,
           Complete = 1024);

constexpr TutorialProgress operator|(TutorialProgress a, TutorialProgress b) {
  return static_cast<TutorialProgress>(static_cast<int>(a) | static_cast<int>(b));
}

// The short lessons that come with later features.
NAMED_ENUM(MiniTutorial, None = -1, Quest, FacilityBuild02, FacilityUpgrade02, InviteCat02, Interaction, Shop,
           Costume, ShareScreenshot, CatInviteBonus, CatLevelBonus, CatCostumeBonus, RequestReview, Pose,
           FavoriteCat, InstallDecoItem, BuyRecipe, ResourceSearch, DailyQuest, OpenProfile, OpenFriendList,
           OpenTravelCat);

}  // namespace pt
