/*
 * Applies the decoration rules to the player's save and tells the quests, the event log and the
 * waiting times about changes. Recipes, crafting, set bonuses and effects are static and work on
 * the player's own data. The singleton's fields track the interaction decorations that are
 * playing, and the switch that is on is also saved by name. Init uses that name to turn the switch
 * on again, and it restores the wait effects from the placed decorations.
 */
#include "world/decorations/DecoManager.h"

#include "cats/meals/CatMealManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "online/database/DBManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Reporting.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaManager.h"

namespace pt {

REGISTER_COMPONENT(DecoManager);

namespace {

// Three completed sets give a bonus of 1.5.
constexpr float BonusPerSet = 0.5f;

// The effects that shorten a running wait, and the decorations that bring them.
constexpr std::pair<std::string_view, DecoEffect> WaitEffects[] = {
    {"[SuperSpecial]MusicVideoGame", DecoEffect::ReduceMarinaWaitTime},
    {"[SuperSpecial]XmasTree", DecoEffect::ReduceCatMealWaitTime},
};

// Searches the scene anew on each call, so it needs no list to be kept up as decorations come and
// go.
std::vector<Ref<InteractionDecoItem>> Switches() {
  std::vector<Ref<InteractionDecoItem>> items = FindAllOfType<InteractionDecoItem>();
  std::erase_if(items, [](const auto& item) { return item->interactionType != InteractionType::Switch; });
  return items;
}

}  // namespace

void DecoManager::Init() {
  ActivateInteractionDecoOnStart();
  InitSSDecoEffectsOnStart();
}

// Turns on the first switch whose name was saved, so just one of several equal copies starts.
void DecoManager::ActivateInteractionDecoOnStart() {
  const std::string saved = PlayData::Data().ActivatedSwitchInteractionDeco();
  const auto isSaved = [&saved](const InteractionDecoItem& item) { return item.actionDecoName == saved; };
  if (const Ref<InteractionDecoItem> item = FindFirst(Switches(), isSaved)) item->On();
}

void DecoManager::InitSSDecoEffectsOnStart() {
  // On another player's island nothing is done, since the effects belong to the player's own save.
  if (!SNGManager::IsMyData()) return;
  for (const auto& [name, effect] : WaitEffects) {
    const auto isNamed = [&name](const InstalledDecoData& entry) { return entry.name == name; };
    // AddDecoEffect ignores an effect that is already held, so running this on every start does
    // not shorten a wait twice.
    if (FindFirst(PlayData::MyData().DecoData().installedDecos, isNamed)) AddDecoEffect(effect);
  }
}

float DecoManager::GoldBonus() { return GoldBonusForCloud(PlayData::MyData()); }

float DecoManager::GoldBonusForCloud(const SaveData& save) {
  return BonusPerSet * static_cast<float>(GetCompletedSetCount(save));
}

// A set is complete when the save owns as many of its recipes as it has. Default and super-special
// sets are left out, as they give no gold bonus.
int DecoManager::GetCompletedSetCount(const SaveData& save) {
  int completed = 0;
  for (const DecoSetData& set : GameData::Instance().decoSetDatas) {
    if (set.IsDefaultDecoSet() || set.IsSSDecoSet()) continue;
    if (DecoData::GetTotalRecipeNumber(set.setName) == DecoData::GetOwnedRecipeNumber(save, set.setName))
      ++completed;
  }
  return completed;
}

void DecoManager::UnlockDeco(const std::string& name) {
  // A recipe that is already known ends here, so neither the log nor the quests hear of it twice.
  if (!AddUnique(PlayData::MyData().DecoRecipes(), name)) return Log::Error("already unlocked " + name + "!");
  DBManager::LogEvent(DBLogEventType::DecoUnlock, name);
  if (const auto quests = QuestManager::Find()) quests->onGetDecoRecipe(name);
}

bool DecoManager::CanMakeDeco(const std::string& name) {
  return Contains(PlayData::MyData().DecoRecipes(), name);
}

// A name that is not in the catalogue is reported and changes nothing. Whether the recipe is owned
// is not asked here; CanMakeDeco answers that.
void DecoManager::MakeDeco(const std::string& name, int count) {
  const DecoItem* item = GameData::FindDecoItem(name);
  if (!item) return CrashReporter::Report("decoItem [" + name + "] not exists!");
  PlayData::MyData().DecoData().AddDecoToInven(*item, count, true);
  DBManager::LogEvent(DBLogEventType::DecoMake, name, count);
  if (const auto quests = QuestManager::Find()) quests->onMakeDecoItem(name);
}

void DecoManager::PlayAtelierAnimation(std::string_view animationName) {
  const Ref<Facility> atelier = FacilityManager::Instance()->Atelier();
  if (!atelier) return;
  for (const Ref<SceneObject>& point : atelier->eventPoints)
    point->RequireComponent<Animator>()->Play(animationName);
  // Dust belongs to crafting alone; other animations end here, as does an atelier without a
  // particle object.
  if (animationName != "craft" || !atelier->facilityParticle) return;
  atelier->facilityParticle.SetActive(true);
  if (const auto dust = atelier->facilityParticle->GetComponentInChildren<ParticleSystem>()) dust->Play();
}

bool DecoManager::HasEffect(DecoEffect effect) {
  return Contains(PlayData::MyData().CurrentDecoEffects(), effect);
}

void DecoManager::AddDecoEffect(DecoEffect effect) {
  // Effects are held once each. Going on for one that is already held would shorten the running
  // waits a second time.
  if (!AddUnique(PlayData::MyData().CurrentDecoEffects(), effect)) return;
  if (effect == DecoEffect::ReduceCatMealWaitTime) CatMealManager::ReduceWaitTimeByDeco();
  if (effect == DecoEffect::ReduceMarinaWaitTime) MarinaManager::ReduceWaitTimeByDeco();
}

void DecoManager::RemoveDecoEffect(DecoEffect effect) {
  // The waits are reverted only if the effect was really held, which keeps this the exact
  // counterpart of AddDecoEffect.
  if (std::erase(PlayData::MyData().CurrentDecoEffects(), effect) == 0) return;
  if (effect == DecoEffect::ReduceCatMealWaitTime) CatMealManager::RevertWaitTimeByDeco();
  if (effect == DecoEffect::ReduceMarinaWaitTime) MarinaManager::RevertWaitTimeByDeco();
}

std::vector<SSDecoEffectInfoData> DecoManager::GetSSDecoEffects(const DecoItem& decoItem) {
  std::vector<SSDecoEffectInfoData> effects{{decoItem.decoMainEffect}};
  if (decoItem.haveSound) effects.push_back({DecoEffect::haveSound});
  if (decoItem.actionDeco) effects.push_back({DecoEffect::actionDeco});
  if (decoItem.haveSky) effects.push_back({DecoEffect::haveSky});
  return effects;
}

void DecoManager::AddActiveOneTimeInteractionDecoItem(Ref<InteractionDecoItem> item) {
  // The most recent item is noted even if it is already in the list, where a repeat only brings a
  // warning.
  RecentActiveInteractionDecoItem = item;
  if (AddUnique(activatedOneTimeInteractionDecoItems, item)) return;
  Log::Warning(Format("AddActiveOneTimeInteractionDecoItem: already contains {0}", item->actionDecoName));
}

void DecoManager::RemoveActiveOneTimeInteractionDecoItem(Ref<InteractionDecoItem> item) {
  if (std::erase(activatedOneTimeInteractionDecoItems, item) > 0) return;
  Log::Warning(Format("RemoveActiveOneTimeInteractionDecoItem: does not contains {0}", item->actionDecoName));
}

// A switch that is still on is replaced with a warning, not turned off here. The field and the
// saved name are set before the buttons are redrawn, so that each ShowUI meets the new state.
void DecoManager::AddActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item) {
  RecentActiveInteractionDecoItem = item;
  if (activeSwitchInteractionItem) {
    Log::Warning("AddActiveSwitchInteractionDecoItem: activeSwitchInteractionItem already exists!");
  }
  activeSwitchInteractionItem = item;
  PlayData::Data().SetActivatedSwitchInteractionDeco(item->actionDecoName);
  ShowAllSwitchInteractionDecoUI();
}

void DecoManager::RemoveActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item) {
  if (!activeSwitchInteractionItem) {
    return Log::Warning("RemoveActiveSwitchInteractionDecoItem: activeSwitchInteractionItem is null!");
  }
  // Another switch may have taken over in the meantime, and a late call from the old one must not
  // clear it or its saved name.
  if (!IsActiveSwitchInteractionDecoItem(item)) return;
  activeSwitchInteractionItem = nullptr;
  PlayData::Data().SetActivatedSwitchInteractionDeco("");
  ShowAllSwitchInteractionDecoUI();
}

bool DecoManager::IsActiveSwitchInteractionDecoItem(Ref<InteractionDecoItem> item) const {
  // The first test matters when no switch is on: a null item would otherwise equal the null field
  // and count as active.
  return item && item == activeSwitchInteractionItem;
}

void DecoManager::ShowAllSwitchInteractionDecoUI() {
  for (const Ref<InteractionDecoItem>& item : Switches()) item->ShowUI();
}

void DecoManager::HideAllSSDecoCanvasGroup() {
  for (const Ref<InteractionDecoItem>& item : FindAllOfType<InteractionDecoItem>()) item->HideCanvasGroup();
}

void DecoManager::ShowAllSSDecoCanvasGroup() {
  for (const Ref<InteractionDecoItem>& item : FindAllOfType<InteractionDecoItem>()) item->ShowCanvasGroup();
}

}  // namespace pt
