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
  // The own island's income, as it was when the player left for a visit.
  static double& savedFacility_GoldEarningPerSecondWithoutTemporaryBonus();
};

}  // namespace pt
