#pragma once

// One cat of a resource search: its character, name and intimacy grade, and once it is back, what it found.
// The list fills such cells for the picker, for a slot's row and for the cats that come home.

#include <memory>

#include "foundation/save/DecoResourceSearchSlotData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

// The picker, a slot's row (the outcome kept secret), and the homecoming (the outcome shown and collectable).
NAMED_ENUM(SearchMode, Waiting, Searching, Finished);

class CatSearchThumbnail : public ListItemRenderer<std::shared_ptr<SearchCatData>> {
 public:
  Bound<Button> button{this, ""};
  std::shared_ptr<DecoResourceSearchSlotData> searchData;
  SearchMode mode = SearchMode::Waiting;
  // Whether the cell shows something that can still be collected.
  bool canCollect = false;

  void UpdateUI() override;
  void SetSelected(bool isSelected);
  SearchResult GetResult() const;
  bool IsReceived() const;
  // Hands over the cat's find.
  void OnClickListItem();

 protected:
  void OnInit() override;

 private:
  void HideAllUI();
  void ShowSearchResultObject(SearchResult result);

  Bound<SceneObject> characterObject{this, "characterObject"};
  Bound<Text> characterText{this, "characterText"};
  Bound<Image> characterImage{this, "characterImage"};
  Bound<Text> catName{this, "catName"};
  Bound<Image> catIntimacyGradeImage{this, "catIntimacyGradeImage"};
  Bound<Image> catThumbnail{this, "catThumbnail"};
  Bound<SceneObject> selected{this, "selected"};
  Bound<SceneObject> successObject{this, "successObject"};
  Bound<Text> successText{this, "successText"};
  Bound<SceneObject> failObject{this, "failObject"};
  Bound<SceneObject> rewardCompletedObject{this, "rewardCompletedObject"};
};

class SearchCatList : public ListUI<CatSearchThumbnail> {
 public:
  std::shared_ptr<DecoResourceSearchSlotData> searchData;
  SearchMode mode = SearchMode::Waiting;

  void ShowList(const std::vector<std::shared_ptr<SearchCatData>>& dataList) override;

 protected:
  void OnAddRow(Ref<CatSearchThumbnail> row) override;
};

}  // namespace pt
