#pragma once

// Sends pairs of resident cats away for eight hours to look for a crafting resource. The outcome of each cat
// is rolled as they leave, from the cat's intimacy grade and the day's lucky character; when the time is up,
// or after a skip, each cat hands over what it found. The slots themselves live in the save.

#include <memory>
#include <vector>

#include "foundation/catalogue/CatRows.h"
#include "foundation/save/DecoResourceSearchSlotData.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

class RewardBoxData;

class ResourceSearchManager : public Singleton<ResourceSearchManager> {
 public:
  using Slot = std::shared_ptr<DecoResourceSearchSlotData>;

  static constexpr int RandomKeys = 100;

  // Resets the slots whose rewards have all been taken.
  void Init();
  static std::vector<Slot>& Slots();
  // Some open slot waits for cats, or for its finds to be collected.
  static bool IsIdle();
  static bool IsFinished();

  CatCharacter BonusCatCharacter() const { return bonusCatCharacter; }
  // The lucky character of the local day: they take turns, one a day.
  void UpdateBonusCatCharacter();
  static CatCharacter BonusCatCharacterOn(const DateTime& localDay);

  std::vector<std::shared_ptr<CatData>> AllCatDatas() const;
  static std::pair<DecoResource, SearchResult> GetSearchResult(const DecoResourceSearchSlotData& slot,
                                                               std::string_view catKey);
  static std::shared_ptr<SearchCatData> GetSearchCatData(DecoResourceSearchSlotData& slot,
                                                         std::string_view catKey);
  static bool IsSearchRewardReceived(const DecoResourceSearchSlotData& slot);

  // Rolls both cats, sets the slot going and dates it by the server's clock.
  void StartSearch(DecoResourceSearchSlotData& slot, const std::vector<std::shared_ptr<SearchCatData>>& cats);
  void UpdateSearchResult(DecoResourceSearchSlotData& slot) const;
  SearchResult PickSearchResult(const CatBaseData& kind, int intimacyGrade) const;
  // Any success at all for a cat of this kind and grade, as the picker shows it.
  float SuccessChance(const CatBaseData& kind, int intimacyGrade) const;

  // A ticket when the player has one, else an ad.
  void OnSkipAdConfirm(Slot slot);
  void SkipByTicket(Slot slot);
  void SkipByAd(Slot slot, const Action<>& onWatchAdWithTicket = {});

  // Hands over what one cat found, once. Runs `onShown` when the reward screen closes.
  std::shared_ptr<RewardBoxData> GetResourceSearchReward(Slot slot, const std::string& catKey,
                                                         const Action<>& onShown = {});
  // After the last hand-over of a slot.
  static void UpdateSearchPopup();

 protected:
  void OnUpdate() override;

 private:
  static void ReduceSearchTime(const Slot& slot);
  void CheckFinished();

  CatCharacter bonusCatCharacter = CatCharacter::shy;
  float timer = 0;
};

}  // namespace pt
