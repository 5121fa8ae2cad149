/*
 * Runs the resource searches of the slots kept in the player's data, from the roll at departure to
 * the hand-over of rewards. StartSearch stores a result for each cat and dates the slot, OnUpdate
 * polls the synced clock and moves overdue slots to Finished, and a skip by ticket or ad goes
 * through ReduceSearchTime. GetResourceSearchReward then pays one cat at a time and lets the slot
 * reset itself once the reward screen closes. The roll and the displayed chance both read
 * bonusCatCharacter, so UpdateBonusCatCharacter has to run before either.
 */
#include "inventory/search/ResourceSearchManager.h"

#include <algorithm>
#include <map>

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomGenerator.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/DecoResourceSearchEventPopup.h"
#include "inventory/search/DecoResourceSearchPopup.h"
#include "online/ads/AdOffers.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float CheckSeconds = 1;
// After an unsynced check the next one waits this much longer.
constexpr float UnsyncedPause = -3;
// In percentage points: a lucky cat's fail share drops by 10 and its normal share gains 8, so the
// two together shrink by 2 points.
constexpr float BonusFailShare = 10;
constexpr float BonusNormalShare = 8;
constexpr float Percent = 0.01f;
// The order is the order of the days. BonusCatCharacterOn indexes this array, so moving, adding or
// removing an entry changes which day favours which character.
constexpr CatCharacter Characters[] = {CatCharacter::shy, CatCharacter::cattitude, CatCharacter::lovely,
                                       CatCharacter::sentimental, CatCharacter::clumsy};
// A slot whose resource got lost draws one of these; "none" is no resource at all.
constexpr DecoResource RealResources[] = {DecoResource::wood, DecoResource::cloth, DecoResource::seed,
                                          DecoResource::shootingStar};
constexpr int ResourceKeys = 10;

// Points into the GameData table, so the result is good only while that table stays unchanged. A
// grade without a row gives null, which both callers check.
const SearchSuccessData* OddsFor(int intimacyGrade) {
  const auto& rows = GameData::Instance().searchSuccessDatas;
  const auto row = std::ranges::find(rows, intimacyGrade, &SearchSuccessData::intimacyGrade);
  return row == rows.end() ? nullptr : &*row;
}

// Gives each resource a random key and takes the lowest. Keys may be equal, hence the multimap:
// equal keys keep their insertion order, so the earlier resource wins. With wood 4, cloth 2, seed
// 7 and shootingStar 2 the result is cloth.
DecoResource RandomResource() {
  std::multimap<int, DecoResource> byKey;
  for (const DecoResource resource : RealResources) byKey.emplace(Random::Range(0, ResourceKeys), resource);
  return byKey.begin()->second;
}

}  // namespace

REGISTER_COMPONENT(ResourceSearchManager);

void ResourceSearchManager::Init() {
  for (const Slot& slot : Slots()) {
    if (slot->TryReset()) UpdateSearchPopup();
  }
}

std::vector<ResourceSearchManager::Slot>& ResourceSearchManager::Slots() {
  return PlayData::MyData().ResourceSearchData();
}

// A slot that isn't open doesn't count, whatever its phase. The same goes for IsFinished.
bool ResourceSearchManager::IsIdle() {
  return std::ranges::any_of(
      Slots(), [](const Slot& slot) { return slot->isOpen && slot->phase == SearchPhase::Idle; });
}

bool ResourceSearchManager::IsFinished() {
  return std::ranges::any_of(
      Slots(), [](const Slot& slot) { return slot->isOpen && slot->phase == SearchPhase::Finished; });
}

// Counts whole days since 1 January 1970 and takes the remainder by the five characters: day 0
// gives shy, and day 7 gives 7 % 5 = 2, lovely. The cast drops the hours, so the answer changes at
// midnight of the clock that was passed in.
CatCharacter ResourceSearchManager::BonusCatCharacterOn(const DateTime& localDay) {
  const auto days = static_cast<int64_t>((localDay - DateTime(1970, 1, 1)).TotalDays());
  return Characters[days % std::size(Characters)];
}

// The stored value stays until the next call, so passing midnight doesn't change the odds by
// itself.
void ResourceSearchManager::UpdateBonusCatCharacter() {
  bonusCatCharacter = BonusCatCharacterOn(Clock::Now());
}

std::vector<std::shared_ptr<CatData>> ResourceSearchManager::AllCatDatas() const {
  std::vector<std::shared_ptr<CatData>> cats;
  for (const Slot& slot : Slots()) {
    for (auto& cat : slot->AllCatDatas()) cats.push_back(std::move(cat));
  }
  return cats;
}

std::pair<DecoResource, SearchResult> ResourceSearchManager::GetSearchResult(
    const DecoResourceSearchSlotData& slot, std::string_view catKey) {
  return slot.GetResult(catKey);
}

// Null when no cat of the slot has this key.
std::shared_ptr<SearchCatData> ResourceSearchManager::GetSearchCatData(DecoResourceSearchSlotData& slot,
                                                                       std::string_view catKey) {
  for (const auto& cat : slot.AllSearchCatDatas()) {
    if (cat->catKey == catKey) return cat;
  }
  return nullptr;
}

// all_of is true for an empty list, so a finished slot without cats counts as received.
bool ResourceSearchManager::IsSearchRewardReceived(const DecoResourceSearchSlotData& slot) {
  return slot.phase == SearchPhase::Finished &&
         std::ranges::all_of(slot.searchCatDatas, [](const auto& cat) { return cat->receivedReward; });
}

void ResourceSearchManager::StartSearch(DecoResourceSearchSlotData& slot,
                                        const std::vector<std::shared_ptr<SearchCatData>>& cats) {
  // at() throws when fewer than two cats are passed, and further ones are ignored. The pair has to
  // be set before the roll, which goes over the slot's own searchCatDatas.
  slot.SetSearchCats({cats.at(0)->catKey, cats.at(1)->catKey});
  UpdateSearchResult(slot);
  slot.phase = SearchPhase::OnGoing;
  // One reading serves both dates, so they lie exactly SearchHours apart. CheckFinished compares
  // the finish date against the same clock.
  const DateTime now = NetworkManager::GetCurrentTime();
  slot.startDate = now.ToString();
  slot.finishDate = now.AddHours(DecoResourceSearchSlotData::SearchHours).ToString();
  PlayData::SetDirty();
  AnalyticsManager::LogEvent("search_decoItem", true);
}

void ResourceSearchManager::UpdateSearchResult(DecoResourceSearchSlotData& slot) const {
  for (const auto& cat : slot.searchCatDatas) {
    // A cat without base data still gets a result, so the hand-over later has something definite
    // to pay.
    if (const CatBaseData* kind = cat->CatBaseData()) {
      cat->searchResult = PickSearchResult(*kind, cat->Grade());
    } else {
      Log::Error("UpdateSearchResult: catData.CatBaseData is null!");
      cat->searchResult = SearchResult::fail;
    }
    Log::Warning(Format("SearchResult: {0}: {1}", cat->catKey, cat->searchResult));
  }
}

// Turns the percentages of the row into fractions of 1 and draws among the bands. A row with fail
// 30 and success_normal 50 gives 0.3 and 0.5, or 0.2 and 0.58 for the lucky character. A grade
// with no row counts as a fail.
SearchResult ResourceSearchManager::PickSearchResult(const CatBaseData& kind, int intimacyGrade) const {
  const SearchSuccessData* row = OddsFor(intimacyGrade);
  if (!row) {
    Log::Error(Format("no search odds for intimacy grade {0}", intimacyGrade));
    return SearchResult::fail;
  }
  const bool bonus = kind.catCharacter == bonusCatCharacter;
  const float fail = (row->fail - (bonus ? BonusFailShare : 0)) * Percent;
  const float normal = (row->success_normal + (bonus ? BonusNormalShare : 0)) * Percent;
  RandomGenerator<SearchResult> bands;
  bands.Add(SearchResult::fail, fail);
  bands.Add(SearchResult::success_normal, normal);
  bands.Add(SearchResult::success_great, 0);
  return bands.Get(Random::Range(0.0f, 1.0f));
}

// Uses the same fail share as PickSearchResult, so the two must change together: fail 30 gives
// 0.7, and 0.8 for the lucky character. Without a row it is 0, in line with the fail that is
// rolled there.
float ResourceSearchManager::SuccessChance(const CatBaseData& kind, int intimacyGrade) const {
  const SearchSuccessData* row = OddsFor(intimacyGrade);
  if (!row) return 0;
  return (100 - row->fail + (kind.catCharacter == bonusCatCharacter ? BonusFailShare : 0)) * Percent;
}

void ResourceSearchManager::OnSkipAdConfirm(Slot slot) {
  PlayData::HaveAdTicket(1) ? SkipByTicket(std::move(slot)) : SkipByAd(std::move(slot));
}

void ResourceSearchManager::SkipByTicket(Slot slot) {
  AdOffers::SpendTicket("resourcesearch");
  ReduceSearchTime(slot);
  // Comes after both changes, so that what is written holds the shortened search too.
  PlayData::SaveToDisk();
}

void ResourceSearchManager::SkipByAd(Slot slot, const Action<>& onWatchAdWithTicket) {
  PopupManager::Instance()->ShowWaitingPopup(false);
  AdOffers::Watch("searchdeco",
                  {this, [slot, onWatchAdWithTicket] {
                     // Holds the slot by shared pointer and the callback by value, since it may
                     // run long after SkipByAd has returned.
                     const auto reduce = [slot, onWatchAdWithTicket] {
                       PopupManager::Instance()->HideWaitingPopup();
                       ReduceSearchTime(slot);
                       onWatchAdWithTicket();
                     };
                     if (NetworkTimeSynchronizer::Synced()) return reduce();
                     // The ad is watched; its hours wait for the clock, behind the waiting
                     // popup. A second skip that waits too adds its own, and each is paid at the
                     // next reading alone: the first to run empties the list that they all ran from.
                     PopupManager::Instance()->ShowWaitingPopup(false);
                     NetworkTimeSynchronizer::listeners().onSyncedResourceSearch.Add(Unowned{[reduce] {
                       NetworkTimeSynchronizer::listeners().onSyncedResourceSearch.Clear();
                       reduce();
                     }});
                   }});
}

void ResourceSearchManager::ReduceSearchTime(const Slot& slot) {
  slot->ReduceSearchTime();
  PlayData::SetDirty();
}

std::shared_ptr<RewardBoxData> ResourceSearchManager::GetResourceSearchReward(Slot slot,
                                                                              const std::string& catKey,
                                                                              const Action<>& onShown) {
  if (!slot) {
    Log::Error("searchData is null");
    return nullptr;
  }
  const std::shared_ptr<SearchCatData> cat = GetSearchCatData(*slot, catKey);
  // A second request for the same cat ends here, because receivedReward is set before the payment
  // below.
  if (!cat || cat->receivedReward) return nullptr;
  // These are copies, so the replacements below affect this payment only and leave the slot's
  // stored result as it was.
  auto [resource, result] = GetSearchResult(*slot, catKey);
  if (resource == DecoResource::none) {
    AnalyticsManager::LogEvent("searchResult_invalid_resource");
    resource = RandomResource();
  }
  if (result == SearchResult::None) {
    AnalyticsManager::LogEvent("searchResult_invalid_result");
    result = SearchResult::fail;
  }
  // When there is no reward for this pair of resource and result, the wood reward for a fail is
  // paid instead, so the cat doesn't come back with nothing.
  auto reward = RewardBoxData::GetResourceRewardData(resource, result);
  if (!reward) {
    AnalyticsManager::LogEvent("searchResult_invalid_reward");
    reward = RewardBoxData::GetResourceRewardData(DecoResource::wood, SearchResult::fail);
  }
  PopupManager& popups = *PopupManager::Instance();
  if (popups.CurrentDecoResourceSearchEventPopup)
    popups.CurrentDecoResourceSearchEventPopup->RemoveResource(catKey);
  // The flag goes first, so that the save that the grant writes holds both: a crash can't pay twice.
  cat->receivedReward = true;
  PlayData::AddReward(reward, "searchResult");
  // The slot may reset only after the reward screen closes. A reset marks the save dirty, leaves
  // the event scene if one is current and refreshes the search popup. If TryReset declines, those
  // steps are skipped, but onShown runs either way.
  popups.ShowRewards(reward, {this, [slot, onShown] {
                                MainUI::Instance()->ShowCanvasOverlay(false);
                                Log::Info(Format("searchData: {0}", slot->ToString()));
                                if (slot->TryReset()) {
                                  PlayData::SetDirty();
                                  const auto scene =
                                      PopupManager::Instance()->CurrentDecoResourceSearchEventPopup;
                                  if (scene) scene->ExitPopup();
                                  UpdateSearchPopup();
                                }
                                onShown();
                              }});
  return reward;
}

void ResourceSearchManager::UpdateSearchPopup() {
  if (const Ref<DecoResourceSearchPopup> screen = PopupManager::Instance()->CurrentDecoResourceSearchPopup)
    screen->UpdateUI();
}

// Unscaled time is counted, so a slowed or stopped game time doesn't hold the searches back. From
// 0 the timer needs 1 second to reach the next check, and from the unsynced -3 it needs 4.
void ResourceSearchManager::OnUpdate() {
  if (timer < CheckSeconds) {
    timer += Time::UnscaledDelta();
    return;
  }
  timer = 0;
  if (!NetworkTimeSynchronizer::Synced()) {
    timer = UnsyncedPause;
    return;
  }
  CheckFinished();
  timer += Time::UnscaledDelta();
}

// Touches only slots that are OnGoing, so calling it again leaves finished ones alone. The
// comparison is strict: a slot that ends exactly now waits for the next check.
void ResourceSearchManager::CheckFinished() {
  if (!PlayData::HasMyData()) return;
  const DateTime now = NetworkManager::GetCurrentTime();
  for (const Slot& slot : Slots()) {
    if (slot->phase == SearchPhase::OnGoing && slot->GetFinishDate() < now)
      slot->phase = SearchPhase::Finished;
  }
}

}  // namespace pt
