#pragma once

// The lines of the events screen, newest first: the cat who says it, what it says and the gold it brought.

#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social_screens/events/SNGEventItemData.h"
#include "ui/lists/ListUI.h"

namespace pt {

class RewardBoxData;
class RewardViewer;

class SNGCatThumbnail : public ListItemRenderer<SNGEventItemData> {
 public:
  void UpdateUI() override;

  std::shared_ptr<RewardBoxData> boxData;

 protected:
  void OnInit() override;

 private:
  Bound<Text> commentText{this, "commentText"};
  Bound<RewardViewer> rewardIcon{this, "rewardIcon"};
  Bound<Image> catIcon{this, "catIcon"};
};

class SNGCatList : public ListUI<SNGCatThumbnail> {};

}  // namespace pt
