#pragma once

// The grid of everything that a run of lucky boxes gave.

#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"

namespace pt {

class RewardBoxData;

class RewardBoxListItem : public ListItemRenderer<std::shared_ptr<RewardBoxData>> {
 public:
  void UpdateUI() override;

 private:
  // These draw the picture and give the count.
  double ShowContent(const RewardBoxData& reward);
  int ShowItem(const std::string& key, int count);
  int ShowCostume(const std::string& key, int count);

  Bound<Image> rewardImage{this, "rewardImage"};
  Bound<Image> gradeIcon{this, "gradeIcon"};
  Bound<Text> rewardAmount{this, "rewardAmount"};
};

class RewardBoxList : public ListUI<RewardBoxListItem> {};

}  // namespace pt
