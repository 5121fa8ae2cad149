#pragma once

// The friendship grades that a cat can reach, the levels of each, and the gems that each grade pays once.
// It opens over the cat's panel and shows that panel's cat.

#include <memory>
#include <vector>

#include "foundation/save/CatData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/Popup.h"

namespace pt {

class GradeRewardButton;

// One grade in the list.
class GradeInfoItem : public ListItemRenderer<int> {
 public:
  Bound<GradeRewardButton> rewardButton{this, "gradeRewardButton"};

  void UpdateUI() override;
  void SetSuperSpecial(bool superSpecial) { isSuperSpecial = superSpecial; }
  // The levels of a grade, or nothing for a grade that is not listed.
  static std::string LevelText(int grade, bool superSpecial);
  // Writes the levels of a grade; a grade that is not listed leaves the text as it is.
  void SetLevelText(Text& gradeText, int grade) const;

 private:
  Bound<Text> gradeName{this, "gradeName"};
  Bound<Text> levelBand{this, "levelBand"};
  Bound<Image> gradeIcon{this, "gradeIcon"};
  bool isSuperSpecial = false;
};

using GradeInfoList = ListUI<GradeInfoItem>;

class GradeInfoPopup : public Popup {
 public:
  static constexpr int FirstGrade = 2;

  std::shared_ptr<CatData> catData;
  bool isSuperSpecial = false;
  // One per grade row, in row order.
  std::vector<Ref<GradeRewardButton>> rewardButtons;

  void Show(std::shared_ptr<CatData> data);
  void InitGradeRewardButtons();
  void UpdateGradeRewardButtons();
  // Takes the reward of a grade: marked taken before the gems arrive, since adding gems writes the save.
  static void Claim(CatData& data, int grade);

 private:
  int RowCount() const { return isSuperSpecial ? 5 : 4; }
  void OnClaim(int grade);

  Bound<GradeInfoList> gradeInfoItems{this, "gradeInfoItems"};
};

}  // namespace pt
