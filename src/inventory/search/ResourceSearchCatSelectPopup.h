/*
 * Declares a confirm popup that holds one search slot and the cats picked for it. The slot arrives
 * through SetSearchData and clicks on thumbnails through OnClickSearchCat, while outside code can
 * read the candidate list and the current picks.
 */
#pragma once

// Picks the two cats who go searching from one slot: the day's lucky character first, and the chance that
// the pair finds something good.

#include <memory>
#include <vector>

#include "foundation/catalogue/CatRows.h"
#include "inventory/search/CatSearchThumbnail.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class ResourceSearchCatSelectPopup : public ConfirmPopup {
 public:
  // Matches ResourceSearchManager::StartSearch, which reads the cats at 0 and 1 and throws on a
  // shorter list.
  static constexpr int CatCount = 2;

  Ref<SearchCatList> CandidateList() const { return searchCatList.ref(); }
  // A reference into the popup, so it must not outlive the popup, and it follows later changes to
  // the picks.
  const std::vector<std::shared_ptr<SearchCatData>>& SelectedCats() const { return selectedCats; }

  void SetSearchData(std::shared_ptr<DecoResourceSearchSlotData> slot);
  void OnClickSearchCat(Ref<CatSearchThumbnail> item);

 protected:
  void OnShow() override;

 private:
  void UpdateBonusCatCharacter();
  void UpdateSuccessRate();
  void UpdateSuccessRateText();
  void EnableConfirm(bool enabled);
  void SendCats();
  void OnConfirm();

  Bound<SearchCatList> searchCatList{this, "searchCatList"};
  Bound<SearchCatList> selectedSearchCatList{this, "selectedSearchCatList"};
  Bound<Text> luckyCharacterDescText{this, "luckyCharacterDescText"};
  Bound<Image> luckyCharacterImage{this, "luckyCharacterImage"};
  Bound<Text> successProbText{this, "successProbText"};
  Bound<SceneObject> noCatText{this, "noCatText"};
  std::vector<std::shared_ptr<SearchCatData>> selectedCats;
  std::shared_ptr<DecoResourceSearchSlotData> searchData;
  CatCharacter bonusCharacter = CatCharacter::shy;
  float sucessRate = 0;
};

}  // namespace pt
