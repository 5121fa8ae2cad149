#pragma once

// The rules above the saved decorations: recipes and crafting, completed sets, the effects of super-special
// decorations, and which interaction decorations are playing.

#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "world/decorations/SSDecoEffectInfoData.h"

namespace pt {

class InteractionDecoItem;
class SaveData;
struct DecoItem;

class DecoManager : public Singleton<DecoManager> {
 public:
  Ref<InteractionDecoItem> RecentActiveInteractionDecoItem;
  std::vector<Ref<InteractionDecoItem>> activatedOneTimeInteractionDecoItems;
  // At most one switch is on.
  Ref<InteractionDecoItem> activeSwitchInteractionItem;

  // Brings a freshly built island in line with the saved switch and effects.
  void Init();

  // What the completed sets add to the income.
  static float GoldBonus();
  static float GoldBonusForCloud(const SaveData& save);
  static int GetCompletedSetCount(const SaveData& save);

  static bool CanMakeDeco(const std::string& name);
  // Leaves saving to the caller.
  static void UnlockDeco(const std::string& name);
  static void MakeDeco(const std::string& name, int count);
  static void PlayAtelierAnimation(std::string_view animationName);

  // The player's own effects, also during a visit. Changing them leaves saving to the caller.
  static bool HasEffect(DecoEffect effect);
  static bool IsReduceMarinaWaitTime() { return HasEffect(DecoEffect::ReduceMarinaWaitTime); }
  static bool IsMoreMarinaSpecialRate() { return HasEffect(DecoEffect::MoreMarinaSpecialRate); }
  static bool IsMoreGoldBuffTime() { return HasEffect(DecoEffect::MoreGoldBuffTime); }
  static bool IsMoreAirplaneBonus() { return HasEffect(DecoEffect::MoreAirplaneBonus); }
  static bool IsMoreInteractionBonus() { return HasEffect(DecoEffect::MoreInteractionBonus); }
  static bool IsMoreHairBallBonus() { return HasEffect(DecoEffect::MoreHairBallBonus); }
  static bool IsReduceCatMealWaitTime() { return HasEffect(DecoEffect::ReduceCatMealWaitTime); }
  static void AddDecoEffect(DecoEffect effect);
  static void RemoveDecoEffect(DecoEffect effect);
  // Its main effect, then its features.
  static std::vector<SSDecoEffectInfoData> GetSSDecoEffects(const DecoItem& decoItem);

  void AddActiveOneTimeInteractionDecoItem(Ref<InteractionDecoItem> item);
  void RemoveActiveOneTimeInteractionDecoItem(Ref<InteractionDecoItem> item);
  void AddActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item);
  // Does nothing unless the item is the switch that is on.
  void RemoveActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item);
  bool IsActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item) const;

  // Every decoration's buttons, without changing which of them would show.
  static void HideAllSSDecoCanvasGroup();
  static void ShowAllSSDecoCanvasGroup();

 private:
  static void ActivateInteractionDecoOnStart();
  static void InitSSDecoEffectsOnStart();
  // Each shows the button that fits now.
  static void ShowAllSwitchInteractionDecoUI();
};

}  // namespace pt
