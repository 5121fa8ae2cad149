#pragma once

#include "foundation/save/SaveData.h"
#include "foundation/singletons/PersistentSingleton.h"

namespace pt {

// The social side. Which island is shown is known with or without the manager's object.
// TODO(social): visits, follows, friends' actions and the polls.
class SNGManager : public PersistentSingleton<SNGManager> {
 public:
  static SaveData::DataType& sngMode();
  // Whether the player's own island is shown.
  static bool IsMyData() { return sngMode() == SaveData::DataType::MyData; }
  // The remote switch, as of this frame.
  static bool& SngOn();
  // Whether a friend's island has been shown since the game started.
  // TODO(social): set it as a visit begins.
  static bool& hasVisited();
  static bool IsFriendObjOn() { return false; }

  // What the own island earns in the longest paid absence, noted when leaving for a visit.
  double savedFacilityEarningGold = 0;

  void SceneLoaded() {}
  // Takes the player home. With the switch off, that is the manager's last act.
  void ComebackHome();
  void Destroy() { object().Destroy(); }

  // The own island's income, as it was when the player left for a visit.
  static double& savedFacility_GoldEarningPerSecondWithoutTemporaryBonus();

  // TODO(social): these belong to a visit: whose island it is, the own income with its buffs, and the actions
  // that are sent to the friend.
  static std::string FriendUid() { return {}; }
  static double SavedFacility_EarningGoldPerSecond() { return 0; }
  static void GiveFriendCatMeal() {}
  static void GetFriendHarball() {}
  static void SetMaxHairballCountOnFriendIsland(int scattered) {}
};

}  // namespace pt
