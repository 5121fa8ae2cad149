/*
 * Keeps a pair of cats on a search, from their choice through a shortened finish time to the reset
 * after the rewards. The save holds a cat's key and not its resident, so catData is null after a
 * load until UpdateDatas or AllSearchCatDatas has looked it up in PlayData. Methods that name both
 * cats index the list directly and rely on the two entries that OnAfterRead leaves.
 */
#include "foundation/save/DecoResourceSearchSlotData.h"

#include <algorithm>

#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/GameHooks.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

const CatBaseData* SearchCatData::CatBaseData() const { return catData ? catData->CatBaseData() : nullptr; }
std::string SearchCatData::Name() const { return catData ? catData->Name() : ""; }
int SearchCatData::Grade() const { return catData ? catData->grade : 0; }

void SearchCatData::UpdateData() {
  if (Strings::IsBlank(catKey)) return;
  catData = PlayData::Data().FindCat(catKey);
  if (!catData) Log::Error("no catData: " + catKey);
}

std::string SearchCatData::ToString() const {
  return Format("catKey: {0}, catData: {1}, searchResult: {2}, receivedReward: {3}", catKey,
                catData ? catData->ToString() : "null", searchResult, receivedReward);
}

// The loop comes first because resize alone would fill the list up with null pointers. A list of
// one gains a fresh entry, and a list of three loses its last.
void DecoResourceSearchSlotData::OnAfterRead() {
  while (searchCatDatas.size() < CatCount) searchCatDatas.push_back(std::make_shared<SearchCatData>());
  searchCatDatas.resize(CatCount);
}

DateTime DecoResourceSearchSlotData::GetFinishDate() const {
  return PTUtility::ReducedFinishDate(finishDate, reducedHours);
}

std::vector<std::string> DecoResourceSearchSlotData::AllCatKeys() const {
  return {searchCatDatas.at(0)->catKey, searchCatDatas.at(1)->catKey};
}

// Does no lookup, unlike AllSearchCatDatas, so an entry is null until UpdateData has found its
// cat.
std::vector<std::shared_ptr<CatData>> DecoResourceSearchSlotData::AllCatDatas() const {
  return {searchCatDatas.at(0)->catData, searchCatDatas.at(1)->catData};
}

std::vector<std::shared_ptr<SearchCatData>> DecoResourceSearchSlotData::AllSearchCatDatas() {
  UpdateDatas();
  return searchCatDatas;
}

std::pair<DecoResource, SearchResult> DecoResourceSearchSlotData::GetResult(std::string_view catKey) const {
  const auto cat =
      FindFirst(searchCatDatas, [catKey](const SearchCatData& entry) { return entry.catKey == catKey; });
  // An unknown key is logged and answered with wood and fail below, not with an exception.
  if (cat) return {resource, cat->searchResult};
  Log::Error(Format("no searchData: {0}", catKey));
  return {DecoResource::wood, SearchResult::fail};
}

std::string DecoResourceSearchSlotData::ToString() const {
  return Format(
      "resource: {0}, cats: [{1}], [{2}], startDate: {3}, finishDate: {4}, phase: {5}, reducedHours: {6}, "
      "isOpen: {7}, canUnlock: {8}, canChangeToggle: {9}",
      resource, *searchCatDatas.at(0), *searchCatDatas.at(1), startDate, finishDate, phase, reducedHours,
      isOpen, canUnlock, canChangeToggle);
}

void DecoResourceSearchSlotData::UpdateDatas() {
  // A free place keeps catData null, so a slot with one repeats the lookup on each call.
  if (std::ranges::all_of(searchCatDatas, [](const auto& cat) { return cat->catData != nullptr; })) return;
  for (const auto& cat : searchCatDatas) cat->UpdateData();
}

void DecoResourceSearchSlotData::SetSearchCats(const std::vector<std::string>& catKeys) {
  for (std::size_t i = 0; i < CatCount; ++i) {
    // Throws for fewer than two keys, when the entries before the gap have already been changed.
    // Further keys are ignored.
    searchCatDatas.at(i)->SetCatKey(catKeys.at(i));
    searchCatDatas[i]->UpdateData();
  }
}

void DecoResourceSearchSlotData::ReduceSearchTime() {
  // finishDate itself stays as it was; GetFinishDate applies the sum, so two calls take off 16
  // hours.
  reducedHours += SearchHours;
  GameHooks::guideCompleteWatchAd();
}

void DecoResourceSearchSlotData::Reset() {
  resource = DecoResource::none;
  // The entries are cleared in place, so pointers handed out by AllSearchCatDatas see the change.
  // isOpen and canUnlock are left alone, and the slot stays open.
  for (const auto& cat : searchCatDatas) cat->Reset();
  startDate = DateTime::MinValue().ToString();
  finishDate = DateTime::MaxValue().ToString();
  phase = SearchPhase::Idle;
  reducedHours = 0;
  canChangeToggle = true;
}

bool DecoResourceSearchSlotData::TryReset() {
  const bool allRewarded =
      std::ranges::all_of(searchCatDatas, [](const auto& cat) { return cat->receivedReward; });
  if (phase != SearchPhase::Finished || !allRewarded) return false;
  Log::Info("TryReset: reset searchData!!!");
  Reset();
  return true;
}

}  // namespace pt
