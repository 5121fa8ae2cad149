#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/CatRows.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/PoseData.h"
#include "platform/base/Action.h"

namespace pt {

class RewardBoxData;

// A cat's role on the island. All from `guest` on are visitors.
NAMED_ENUM(CatType, none, resident, guest, eventGuest, tutorial, messenger);
NAMED_ENUM(GradeRewardStatus, None = -1, Available, Received, GradeNotMet);

// The record of one cat: its kind, level and intimacy, and what it owns. The save holds those of the
// residents. The save, the cat and its screens share one record through a shared_ptr.
class CatData {
 public:
  static constexpr int GradeRewardCount = 7;

  std::string key;
  CatType type = CatType::none;
  int level = 1;
  int grade = 0;  // Intimacy: 0 until the cat is invited.
  int xp = 0;
  int visitCount = 0;
  std::string name;  // Given by the player; may be empty.
  bool isInHouse = false;
  // As UpdateCostumeBonus last counted them.
  int costumeNormalCount = 0;
  int costumeRareCount = 0;
  int costumeSpecialCount = 0;
  int costumeSuperSpecialCount = 0;
  int costumeUnderGradeCount = 0;
  std::vector<std::string> costumes;
  std::vector<std::string> equippedCostumes;
  bool showCostumeSetEffect = true;
  std::vector<PoseData> poseDatas;
  bool isDuplicate = false;  // A visitor whose kind already lives here.
  int heartCount = 0;
  MessengerCatData messengerCatData;
  int replyChatCount = 0;
  // By intimacy grade.
  std::vector<GradeRewardStatus> gradeRewardStatus = NewGradeRewardStatus(GradeRewardCount);

  RECORD_FIELDS(key, type, level, grade, xp, visitCount, name, isInHouse, costumeNormalCount,
                costumeRareCount, costumeSpecialCount, costumeSuperSpecialCount, costumeUnderGradeCount,
                costumes, equippedCostumes, showCostumeSetEffect, poseDatas, isDuplicate, heartCount,
                messengerCatData, replyChatCount, gradeRewardStatus);

  int facilityUseCount = 0;  // During this stay.
  int remainTime = 0;        // Seconds that a visitor still stays.
  Action<> onLevelUp;
  Action<> onInvitable;
  Action<CatData&> onChange;
  Action<CatData&> onChangeType;

  CatData() = default;
  explicit CatData(std::string kindKey) : key(std::move(kindKey)) {}

  // Null for an unknown kind, which then counts as a normal one.
  const pt::CatBaseData* CatBaseData() const;
  const pt::CatCommonData& CatCommonData() const;
  const CatGradeStatData& catGradeStatData() const;
  bool IsSuperSpecial() const;
  bool IsVisitor() const;
  int InviteItemCost() const;
  std::string FavoriteCatItem() const;
  std::string Name() const;
  Sprite GetIcon() const;
  static std::string GradeToString(int grade);
  std::string ToString() const;

  int NextXP() const;
  bool CanLevelUp() const;
  // Gains one level at most, and leaves the level limit to the caller.
  void AddXp(int amount);

  bool IsMaxGrade() const;
  void GradeUp();
  void FixCatGrade();
  bool IsGradeRewardAvailable() const;
  int GradeUpGemReward(int rewardGrade) const;
  static std::vector<GradeRewardStatus> NewGradeRewardStatus(int count);

  // Shares of the island's income: 0.04 is 4 %.
  float GradeUpBonus() const;
  float GradeUpBonusDelta() const;
  float CatLevelBonus() const;
  float CostumeBonus() const;
  // The one rule of the costume bonus, for any counts of owned parts by grade (and of those the cat's
  // intimacy is too low for): the cat screens, the hand-over's estimate and the shop's offers all ask it.
  static float GetCostumeBonus(int superSpecialCount, int specialCount, int rareCount, int normalCount,
                               int underGradeCount);
  float CatGoldBonus() const;

  bool HaveCostume(std::string_view costumeKey) const;
  void AddCostume(const std::string& costumeKey);
  void RemoveCostume(std::string costumeKey);
  void UpdateCostumeBonus();
  // Fills the slot with a pose that the cat does not have yet, and shows it.
  void AddPose(PoseSlotInfo poseSlotInfo);

  // Counts a visit. A visitor also gets the reward of that key to bring, or none for an empty key.
  void Visit(std::string_view rewardStr);
  void SetVisitReward(std::shared_ptr<RewardBoxData> visitReward);
  std::shared_ptr<RewardBoxData> GetVisitReward() const;
  void SetType(CatType newType);

  void IncreaseHeartCount();
  // With the hearts of the current travel.
  int GetHeartCount() const;
  void AddReplyChatCount(int addCount);

 private:
  float BonusAtGrade(int atGrade) const;
  static float BonusAtGrade(const CatGradeStatData& stats, int atGrade);

  std::shared_ptr<RewardBoxData> reward;
};

}  // namespace pt
