/*
 * Lists the grades from FirstGrade up with their level bands and lets the player claim the gems of
 * each one reached. Show settles whether the cat is super special before the rows are built, since
 * that decides both their number and their text. The claim state lives in the cat's
 * gradeRewardStatus, indexed by grade, while the buttons are indexed by row. A tap runs OnClaim,
 * which pays through Claim and then redraws the buttons and the cat's panel.
 */
#include "cat_screens/grades/GradeInfoPopup.h"

#include "cat_screens/grades/GradeRewardButton.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(GradeInfoItem);
REGISTER_COMPONENT(GradeInfoList);
REGISTER_COMPONENT(GradeInfoPopup);

void PopupManager::OpenGradeInfoPopup() {
  const Ref<CatInfoPopup> panel = CurrentCatInfoPopup;
  // The panel's cat is the subject here, so without a panel or its record nothing opens.
  if (!panel || !panel->data) return;
  Create<GradeInfoPopup>("cat_screens/GradeInfoPopup")->Show(panel->cat ? panel->cat->data : panel->data);
}

std::string GradeInfoItem::LevelText(int grade, bool superSpecial) {
  switch (grade) {
    case 2: return "Lv.20~29";
    case 3: return "Lv.30~39";
    case 4: return "Lv.40~49";
    // For a super special cat grade 5 ends at level 69 and a sixth grade follows; for other cats
    // grade 5 is open-ended.
    case 5: return superSpecial ? "Lv.50~69" : "Lv.50~";
    case 6: return superSpecial ? "Lv.70~" : "";
    default: return "";
  }
}

void GradeInfoItem::UpdateUI() {
  gradeName->SetKey(Format("cat.grade.{0}", Data));
  gradeIcon->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", Data)));
  SetLevelText(*levelBand, Data);
}

void GradeInfoItem::SetLevelText(Text& gradeText, int grade) const {
  if (const std::string band = LevelText(grade, isSuperSpecial); !band.empty()) gradeText.SetText(band);
}

void GradeInfoPopup::Show(std::shared_ptr<CatData> data) {
  catData = std::move(data);
  isSuperSpecial = catData->IsSuperSpecial();
  InitGradeRewardButtons();
  Popup::Show();
}

void GradeInfoPopup::InitGradeRewardButtons() {
  std::vector<GradeRewardStatus>& status = catData->gradeRewardStatus;
  const int lastGrade = FirstGrade + RowCount() - 1;
  // Grades index the vector directly, so it needs lastGrade + 1 entries: 2 + 4 - 1 = 5 asks for 6,
  // and the five rows of a super special cat ask for 7. A shorter record grows and keeps what it
  // has.
  if (std::ssize(status) <= lastGrade) status.resize(lastGrade + 1, GradeRewardStatus::GradeNotMet);
  std::vector<int> grades;
  for (int grade = FirstGrade; grade <= lastGrade; ++grade) {
    // Mends a record whose reward was never marked.
    if (status[grade] != GradeRewardStatus::Received && catData->grade >= grade)
      status[grade] = GradeRewardStatus::Available;
    grades.push_back(grade);
  }
  // Set before ShowList, so that a row can learn the kind of cat before it picks its level band.
  gradeInfoItems->onInitItem.Set(this,
                                 [this](Ref<GradeInfoItem> row) { row->SetSuperSpecial(isSuperSpecial); });
  gradeInfoItems->ShowList(grades);
  // Cleared first, or a second call would leave old buttons in front and shift the row-to-grade
  // mapping.
  rewardButtons.clear();
  for (const Ref<GradeInfoItem>& row : gradeInfoItems->GetList()) rewardButtons.push_back(row->rewardButton);
  UpdateGradeRewardButtons();
}

void GradeInfoPopup::UpdateGradeRewardButtons() {
  for (int i = 0; i < std::ssize(rewardButtons); ++i) {
    // Row 0 is grade 2, row 3 is grade 5.
    const int grade = FirstGrade + i;
    rewardButtons[i]->Init(catData->gradeRewardStatus[grade], catData->GradeUpGemReward(grade),
                           {this, [this, grade] { OnClaim(grade); }});
  }
}

void GradeInfoPopup::Claim(CatData& data, int grade) {
  // A grade beyond the record, not yet reached or already taken pays nothing, so a repeated call
  // cannot pay twice.
  if (grade >= std::ssize(data.gradeRewardStatus) ||
      data.gradeRewardStatus[grade] != GradeRewardStatus::Available)
    return;
  data.gradeRewardStatus[grade] = GradeRewardStatus::Received;
  PlayData::AddGem(data.GradeUpGemReward(grade), "gradeUpReward");
}

void GradeInfoPopup::OnClaim(int grade) {
  MainUI::PreventTouchUntil();
  const int gems = catData->GradeUpGemReward(grade);
  Claim(*catData, grade);
  auto reward = std::make_shared<RewardBoxData>();
  reward->gem = gems;
  PopupManager::Instance()->ShowRewards(reward);
  UpdateGradeRewardButtons();
  if (const Ref<CatInfoPopup> panel = PopupManager::Instance()->CurrentCatInfoPopup) panel->Refresh();
}

}  // namespace pt
