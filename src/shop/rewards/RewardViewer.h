#pragma once

// Shows the most important thing in a reward. The kit has a layout of the same name.

#include <string>
#include <string_view>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class RewardBoxData;

class RewardViewer : public Component {
 public:
  // Shows seconds of income as the gold that they are worth, not as a time.
  bool expressGoldHourToValue = false;

  RECORD_FIELDS(expressGoldHourToValue)

  void SetReward(const RewardBoxData& rewardBoxData);
  // Sets only the title and the note on a resource.
  void SetTextByAttendance(std::string_view title, const RewardBoxData& rewardBoxData);

 private:
  struct Entry {
    std::string iconKey;
    double count = 0;
    std::string note;
  };

  // Without an icon key when the reward holds nothing that can be shown.
  Entry LeadingEntry(const RewardBoxData& reward) const;
  std::string AmountText(const RewardBoxData& reward, double count) const;
  // False for an item that the catalogue lacks.
  bool ShowFavoriteCat(const RewardBoxData& reward);
  void ShowGrade(const RewardBoxData& reward);
  void SetAdditionalText(std::string_view text);

  Bound<Image> rewardIcon{this, "rewardIcon"};
  Bound<Text> rewardAmount{this, "rewardAmount", Need::Optional};
  Bound<SceneObject> favoriteCatGO{this, "favoriteCatGO", Need::Optional};
  Bound<Image> favoriteCatImage{this, "favoriteCatImage", Need::Optional};
  Bound<Image> gradeIcon{this, "gradeIcon", Need::Optional};
  Bound<Text> additionalText{this, "additionalText", Need::Optional};
  Bound<Text> titleText{this, "titleText", Need::Optional};
};

}  // namespace pt
