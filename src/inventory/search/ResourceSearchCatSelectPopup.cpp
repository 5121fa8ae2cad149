/*
 * Lets the player pick the pair of cats for a search and sends them off. OnShow lists the resident
 * cats that can go, those of the bonus character first; each tap changes selectedCats, and the
 * second list, the confirm button and the success rate follow from it. Confirming locks the slot's
 * resource and asks for a time sync. Its success leads to StartSearch, which starts the search,
 * opens the sailing scene and refreshes the search screen; its failure unlocks the resource.
 */
#include "inventory/search/ResourceSearchCatSelectPopup.h"

#include <algorithm>
#include <map>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/ResourceSearchManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"

namespace pt {
namespace {

using Cats = std::vector<std::shared_ptr<SearchCatData>>;

// A pair of one cat twice gets a second cat, drawn among the others. Empty when there is no other.
std::shared_ptr<SearchCatData> OtherCatThan(const SearchCatData& first) {
  // Each other resident gets a random key and the lowest wins: with keys 7, 3 and 9 the second cat
  // is taken. A multimap keeps cats that draw the same key, where a map would drop one.
  std::multimap<int, std::shared_ptr<CatData>> byKey;
  for (const auto& resident : PlayData::MyData().ResidentCatDatas()) {
    if (resident->key != first.catKey)
      byKey.emplace(Random::Range(0, ResourceSearchManager::RandomKeys), resident);
  }
  if (byKey.empty()) return nullptr;
  auto other = std::make_shared<SearchCatData>();
  other->catKey = byKey.begin()->second->key;
  other->catData = byKey.begin()->second;
  return other;
}

// Runs once the server's time is known; the picker has closed by then.
void StartSearch(const std::shared_ptr<DecoResourceSearchSlotData>& slot, Cats cats) {
  if (slot->resource == DecoResource::none) {
    Log::Error("resource is none!");
    slot->resource = DecoResource::wood;
  }
  // Two separate objects can stand for one cat, so the keys are compared as well as the pointers.
  // With no other cat to fill in, the resource is unlocked and no search begins.
  if (cats.at(0) == cats.at(1) || cats.at(0)->catKey == cats.at(1)->catKey) {
    cats.at(1) = OtherCatThan(*cats.at(0));
    if (!cats.at(1)) {
      slot->canChangeToggle = true;
      return;
    }
  }
  ResourceSearchManager::Instance()->StartSearch(*slot, cats);
  PopupManager::Instance()->OpenDecoResourceSearchEventPopup_SendCats(slot);
  if (QuestManager::Instance()->onSearchDecoResource) QuestManager::Instance()->onSearchDecoResource();
  ResourceSearchManager::UpdateSearchPopup();
}

}  // namespace

REGISTER_COMPONENT(ResourceSearchCatSelectPopup);

Ref<ResourceSearchCatSelectPopup> PopupManager::OpenResourceSearchCatSelectPopup(
    std::shared_ptr<DecoResourceSearchSlotData> slot, const Action<>& onConfirmed) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<ResourceSearchCatSelectPopup>("inventory/ResourceSearchCatSelectPopup");
  popup->SetSearchData(std::move(slot));
  popup->Show();
  // The caller's refresh has to run after SendCats has locked the choice; run first, ResetToggles
  // would turn a picked cloth back to wood before the search starts.
  popup->onConfirm.Add(onConfirmed);
  Track(CurrentResourceSearchCatSelectPopup, popup);
  return popup;
}

void ResourceSearchCatSelectPopup::SetSearchData(std::shared_ptr<DecoResourceSearchSlotData> slot) {
  Log::Info(Format("SetSearchData: {0}", slot->ToString()));
  searchData = std::move(slot);
}

void ResourceSearchCatSelectPopup::OnShow() {
  searchCatList->onClickItem.Add(this, &ResourceSearchCatSelectPopup::OnClickSearchCat);
  onConfirm.Add(this, &ResourceSearchCatSelectPopup::SendCats);
  UpdateBonusCatCharacter();
  luckyCharacterDescText->SetText(
      Locale::Get("ui.LuckyCharacterDesc", Locale::Get(EnumName(bonusCharacter))));
  luckyCharacterImage->SetSprite(ImageData::Get(Format("CatCharacter.{0}", bonusCharacter)));

  std::vector<std::shared_ptr<CatData>> lucky, others;
  for (const auto& resident : PlayData::MyData().ResidentCatDatas()) {
    // A cat without base data counts as not lucky, and it also passes the isOpen test further
    // down.
    const CatBaseData* kind = resident->CatBaseData();
    (kind && kind->catCharacter == bonusCharacter ? lucky : others).push_back(resident);
  }
  // Highest level first within each group, equal levels in resident order; the groups are then
  // joined. Lucky levels 3 and 5 with others 9 and 2 give 5, 3, 9, 2.
  for (auto* group : {&lucky, &others})
    std::ranges::stable_sort(*group, std::greater(), [](const auto& cat) { return cat->level; });
  lucky.insert(lucky.end(), others.begin(), others.end());
  const auto away = ResourceSearchManager::Instance()->AllCatDatas();
  std::erase_if(lucky, [&away](const std::shared_ptr<CatData>& cat) {
    const CatBaseData* kind = cat->CatBaseData();
    return Contains(away, cat) || (kind && !kind->isOpen);
  });

  // These objects are made anew on each show, and taps compare picks by pointer, so selectedCats
  // must hold the very objects from this list.
  Cats candidates;
  for (const auto& cat : lucky)
    candidates.push_back(std::make_shared<SearchCatData>(SearchCatData{cat->key}));
  searchCatList->searchData = searchData;
  searchCatList->mode = SearchMode::Waiting;
  searchCatList->ShowList(candidates);
  noCatText.SetActive(candidates.empty());
  selectedSearchCatList->searchData = searchData;
  selectedSearchCatList->mode = SearchMode::Waiting;
  selectedSearchCatList->ShowList({});
  EnableConfirm(false);
  UpdateSuccessRate();
}

void ResourceSearchCatSelectPopup::UpdateBonusCatCharacter() {
  // Refreshed before it is read, as OnShow groups the cats by the result.
  ResourceSearchManager::Instance()->UpdateBonusCatCharacter();
  bonusCharacter = ResourceSearchManager::Instance()->BonusCatCharacter();
}

void ResourceSearchCatSelectPopup::OnClickSearchCat(Ref<CatSearchThumbnail> item) {
  const auto picked = std::ranges::find(selectedCats, item->Data);
  if (picked != selectedCats.end()) {
    selectedCats.erase(picked);
    item->SetSelected(false);
  } else {
    // With the pair full, the longest-held pick makes way: with A and B picked, a tap on C leaves
    // B and C. If the old pick's cell is not found, just its unmarking is skipped.
    if (selectedCats.size() >= CatCount) {
      const auto oldest = selectedCats.front();
      selectedCats.erase(selectedCats.begin());
      if (const Ref<CatSearchThumbnail> cell = searchCatList->FindItem(
              [&oldest](const CatSearchThumbnail& row) { return row.Data == oldest; }))
        cell->SetSelected(false);
    }
    selectedCats.push_back(item->Data);
    item->SetSelected(true);
  }
  EnableConfirm(selectedCats.size() == CatCount);
  selectedSearchCatList->ShowList(selectedCats);
  UpdateSuccessRate();
}

void ResourceSearchCatSelectPopup::EnableConfirm(bool enabled) {
  confirmButton->SetInteractable(enabled);
  if (const auto fx = confirmButton->object().GetComponent<PlayClickFx>()) fx->showAnimation = enabled;
}

void ResourceSearchCatSelectPopup::UpdateSuccessRate() {
  float sum = 0;
  const ResourceSearchManager& manager = *ResourceSearchManager::Instance();
  for (const auto& cat : selectedCats) {
    if (const CatBaseData* kind = cat->CatBaseData()) {
      sum += manager.SuccessChance(*kind, cat->Grade());
    } else {
      Log::Error("no CatBaseData!");
    }
  }
  // The mean over the picks, with no division when there are none. A cat without base data adds
  // nothing but still counts: 0.8 and one such cat give 0.4, shown as 40%.
  sucessRate = selectedCats.empty() ? 0 : sum / static_cast<float>(selectedCats.size());
  UpdateSuccessRateText();
}

void ResourceSearchCatSelectPopup::UpdateSuccessRateText() {
  successProbText->SetText(Format("{0:0}%", sucessRate * 100));
}

// The resource is fixed from here on; it comes free again only when no search starts.
void ResourceSearchCatSelectPopup::SendCats() {
  // Slot and cats are copied for the callbacks, so the answer to the sync does not depend on the
  // popup still being there.
  const auto slot = searchData;
  const Cats cats = selectedCats;
  slot->canChangeToggle = false;
  const Ref<ResourceSearchManager> manager = ResourceSearchManager::Instance();
  NetworkManager::Instance()->SyncAction({manager.get(), [slot, cats] { StartSearch(slot, cats); }},
                                         {manager.get(), [slot] { slot->canChangeToggle = true; }});
}

}  // namespace pt
