#pragma once

#include "foundation/singletons/Singleton.h"

namespace pt {

class SaveData;

// Decoration recipes, completed sets and effects.
// TODO(world/decorations): crafting, the effects and the interaction decorations.
class DecoManager : public Singleton<DecoManager> {
 public:
  // What the completed sets add to the income.
  static float GoldBonus();
  static bool IsMoreAirplaneBonus() { return false; }
  static bool IsMoreInteractionBonus() { return false; }
  static bool IsMoreHairBallBonus() { return false; }
  static bool IsReduceCatMealWaitTime() { return false; }
  static float GoldBonusForCloud(const SaveData& save);
  static int GetCompletedSetCount(const SaveData& save);
  // Leaves saving to the caller.
  static void UnlockDeco(const std::string& name);
};

}  // namespace pt
