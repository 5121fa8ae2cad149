/*
 * Draws one cat of a search and lets the player collect what it found. SearchCatList attaches the
 * resident cat to each datum, drops those without a known kind and gives its slot and mode to each
 * row. From these UpdateUI decides what a cell shows, and a tap on a finished cell goes through
 * OnClickListItem to ResourceSearchManager.
 */
#include "inventory/search/CatSearchThumbnail.h"

#include "cats/CatManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/ResourceSearchManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {

REGISTER_COMPONENT(CatSearchThumbnail);
REGISTER_COMPONENT(SearchCatList);

void CatSearchThumbnail::OnInit() {
  const CatBaseData* kind = Data->CatBaseData();
  // Without a kind there is nothing to draw, so the cell hides itself and the rest is skipped.
  if (!kind) {
    Log::Error("no Data.CatBaseData!: " + Data->catKey);
    object().SetActive(false);
    return;
  }
  object().SetName(Data->catKey);
  characterImage->SetSprite(ImageData::Get(Format("CatCharacter.{0}", kind->catCharacter)));
  characterText->SetKey(EnumName(kind->catCharacter));
  catName->SetText(Data->Name());
  catIntimacyGradeImage->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", Data->Grade())));
  catThumbnail->SetSprite(Data->catData->GetIcon());
  HideAllUI();
  UpdateUI();
}

void CatSearchThumbnail::HideAllUI() {
  characterObject.SetActive(false);
  successObject.SetActive(false);
  failObject.SetActive(false);
  rewardCompletedObject.SetActive(false);
  selected.SetActive(false);
}

void CatSearchThumbnail::UpdateUI() {
  // Each update starts from a blank cell with nothing to collect; only an unpaid result in
  // Finished mode sets canCollect again.
  HideAllUI();
  canCollect = false;
  if (mode != SearchMode::Finished) {
    characterObject.SetActive(true);
    selected.SetActive(IsSelected);
    return;
  }
  // Tested before the result, because a paid cat may still have one and must not become
  // collectable again.
  if (IsReceived()) {
    rewardCompletedObject.SetActive(true);
    return;
  }
  const SearchResult result = GetResult();
  if (result == SearchResult::None) return Log::Warning("UpdateFinishedUI: no result!");
  ShowSearchResultObject(result);
  canCollect = true;
}

void CatSearchThumbnail::ShowSearchResultObject(SearchResult result) {
  const bool success = result == SearchResult::success_normal || result == SearchResult::success_great;
  successObject.SetActive(success);
  failObject.SetActive(result == SearchResult::fail);
  if (success) successText->SetKey(Format("ui.catSearchThumbnail.{0}", result));
}

void CatSearchThumbnail::SetSelected(bool isSelected) {
  IsSelected = isSelected;
  selected.SetActive(isSelected);
}

SearchResult CatSearchThumbnail::GetResult() const {
  // A cell without a slot counts as having no result, which also makes a tap on it do nothing.
  return searchData ? ResourceSearchManager::GetSearchResult(*searchData, Data->catKey).second
                    : SearchResult::None;
}

bool CatSearchThumbnail::IsReceived() const {
  const auto cat = searchData ? ResourceSearchManager::GetSearchCatData(*searchData, Data->catKey) : nullptr;
  return cat && cat->receivedReward;
}

void CatSearchThumbnail::OnClickListItem() {
  Log::Info("CatListItem onClick");
  if (GetResult() == SearchResult::None) return Log::Info("SearchResult.None");
  if (!canCollect) return;
  // Cleared before the reward is requested, so a second tap cannot request it again meanwhile.
  // UpdateUI then judges the cell afresh from the slot's data.
  canCollect = false;
  ResourceSearchManager::Instance()->GetResourceSearchReward(searchData, Data->catKey);
  UpdateUI();
}

void SearchCatList::ShowList(const std::vector<std::shared_ptr<SearchCatData>>& dataList) {
  // Must come before the filter below, which depends on the cat attached here. The data is shared,
  // so the caller's entries are changed too.
  for (const auto& datum : dataList) datum->catData = PlayData::MyData().FindCat(datum->catKey);
  std::vector<std::shared_ptr<SearchCatData>> shown;
  for (const auto& datum : dataList) {
    if (datum->CatBaseData()) {
      shown.push_back(datum);
    } else {
      Log::Error("SearchCatList: no catbasedata: " + datum->catKey);
    }
  }
  Init();
  Clear();
  for (const auto& datum : shown) AddRow(datum);
  FinishFill();
}

void SearchCatList::OnAddRow(Ref<CatSearchThumbnail> row) {
  // Copied as each row is added, so the list's own slot and mode must be set before ShowList.
  row->searchData = searchData;
  row->mode = mode;
}

}  // namespace pt
