#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/SearchTypes.h"
#include "platform/base/DateTime.h"
#include "platform/base/RecordFields.h"

namespace pt {

class CatData;
struct CatBaseData;

// One of the two cats of a search.
struct SearchCatData {
  std::string catKey;  // Empty while the place is free.
  SearchResult searchResult = SearchResult::None;
  bool receivedReward = false;

  RECORD_FIELDS(catKey, searchResult, receivedReward);

  std::shared_ptr<CatData> catData;  // The resident, once UpdateData has looked it up.

  const pt::CatBaseData* CatBaseData() const;
  std::string Name() const;
  // The intimacy grade.
  int Grade() const;
  void SetCatKey(std::string key) { catKey = std::move(key); }
  void UpdateData();
  void Reset() { *this = {}; }
  std::string ToString() const;
};

// One slot in which two cats search for a crafting resource. Its dates are server time.
struct DecoResourceSearchSlotData {
  static constexpr std::size_t CatCount = 2;
  static constexpr int SearchHours = 8;

  DecoResource resource = DecoResource::none;
  std::vector<std::shared_ptr<SearchCatData>> searchCatDatas = {std::make_shared<SearchCatData>(),
                                                                std::make_shared<SearchCatData>()};
  std::string startDate = "1999-01-01 00:00:00";
  std::string finishDate = "2999-01-01 00:00:00";
  SearchPhase phase = SearchPhase::Idle;
  float reducedHours = 0;
  bool isOpen = false;
  bool canUnlock = false;
  bool canChangeToggle = false;  // The resource may still be changed.

  RECORD_FIELDS(resource, searchCatDatas, startDate, finishDate, phase, reducedHours, isOpen, canUnlock,
                canChangeToggle);
  // Leaves exactly two cats, whatever the text held.
  void OnAfterRead();

  DateTime GetFinishDate() const;
  std::vector<std::string> AllCatKeys() const;
  std::vector<std::shared_ptr<CatData>> AllCatDatas() const;
  // Looks the cats up first, where that is still to do.
  std::vector<std::shared_ptr<SearchCatData>> AllSearchCatDatas();
  std::pair<DecoResource, SearchResult> GetResult(std::string_view catKey) const;
  std::string ToString() const;

  void UpdateDatas();
  void SetSearchCats(const std::vector<std::string>& catKeys);
  void Open() { isOpen = true; }
  void ReduceSearchTime();
  void Reset();
  // Resets a finished search once both rewards have been taken.
  bool TryReset();
};

}  // namespace pt
