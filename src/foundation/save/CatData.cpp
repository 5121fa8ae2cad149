/*
 * Works out a cat's name, costs and bonuses from the catalogue, and changes its record as it gains
 * experience, intimacy, costumes, poses and visits. Lookups run from the key to the kind, and from
 * the kind's grade to the row of stats that holds costs, gem rewards and intimacy bonuses. Costume
 * income reads stored counts instead, which adding or removing a costume brings up to date.
 * Changes are told through the cat's own actions or GameHooks, and AddXp alone marks the play data
 * dirty itself.
 */
#include "foundation/save/CatData.h"

#include <algorithm>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

namespace {

constexpr int FirstRewardedGrade = 2;
constexpr int MateGrade = 5;

}  // namespace

const CatBaseData* CatData::CatBaseData() const { return pt::CatBaseData::Find(key); }

const CatCommonData& CatData::CatCommonData() const { return GameData::Instance().catCommonData; }

// The row is chosen by the kind's grade, not by the cat's own `grade`, which is its intimacy. An
// unknown kind uses row 0, and at() throws if the table lacks the row.
const CatGradeStatData& CatData::catGradeStatData() const {
  const pt::CatBaseData* kind = CatBaseData();
  return GameData::Instance().catGradeStatDatas.at(kind ? static_cast<int>(kind->grade) : 0);
}

bool CatData::IsSuperSpecial() const { return CatBaseData() && CatBaseData()->grade == Grade::SuperSpecial; }
// Relies on the order of CatType: a role added between guest and messenger becomes a visitor too.
bool CatData::IsVisitor() const { return type >= CatType::guest && type <= CatType::messenger; }
int CatData::InviteItemCost() const { return catGradeStatData().inviteItemCost; }
std::string CatData::FavoriteCatItem() const { return CatBaseData() ? CatBaseData()->favoriteCatItem : ""; }
Sprite CatData::GetIcon() const { return GameHooks::catPortrait(*this); }
std::string CatData::GradeToString(int grade) { return GameHooks::Text(Format("cat.grade.{0}", grade)); }

std::string CatData::Name() const {
  // A name that is the kind's own, as a cat left unnamed got it in the language of that day, follows the
  // player's language.
  const std::string kindKey = "catName." + key;
  // The stored name is compared with the kind's name in every language, so a cat named while the
  // game ran in one language is renamed when the player switches to another. A name that the
  // player typed is kept unless it equals one of these.
  const bool kindName =
      name.empty() || std::ranges::any_of(GameHooks::languages(), [&](SystemLanguage language) {
        return GameHooks::text(language, kindKey) == name;
      });
  const std::string ownName = kindName ? GameHooks::Text(kindKey) : name;
  return IsVisitor() ? GameHooks::Text("visitCatNamePrefix", ownName) : ownName;
}

std::string CatData::ToString() const {
  return Format(
      "key: {0}, type: {1}, grade: {2}, inviteItemCost: {3}, visitCount: {4}, facilityUseCount: {5}", key,
      type, grade, InviteItemCost(), visitCount, facilityUseCount);
}

int CatData::NextXP() const { return CatCommonData().GetNextXP(level); }
bool CatData::CanLevelUp() const { return CatCommonData().CanLevelUp(level, grade, IsSuperSpecial()); }
bool CatData::IsMaxGrade() const { return CatCommonData().IsMaxGrade(grade, IsSuperSpecial()); }

// With 90 xp, 100 needed and 250 gained, the sum of 340 leaves 240 and one level more. What
// remains may again exceed the need, and is looked at only in the next call.
void CatData::AddXp(int amount) {
  AddTo(xp, amount);
  if (xp >= NextXP()) {
    // NextXP depends on the level, so the price has to be taken off before the level rises.
    xp -= NextXP();
    ++level;
    GameHooks::catLevelUp();
    onLevelUp();
  }
  onChange(*this);
  PlayData::SetDirty();
}

void CatData::GradeUp() {
  // The table has one bonus for each grade from 1, so its size is the highest grade that can be
  // reached.
  if (grade >= std::ssize(catGradeStatData().gradeUpBonuses)) return;
  ++grade;
  if (grade >= FirstRewardedGrade) {
    // The usual list of 7 ends at index 6, so grade 7 makes it grow to 8 entries. In a shorter
    // list, the places passed over become None and offer no reward.
    if (grade >= std::ssize(gradeRewardStatus)) gradeRewardStatus.resize(grade + 1, GradeRewardStatus::None);
    gradeRewardStatus[grade] = GradeRewardStatus::Available;
  }

  const pt::CatBaseData* kind = CatBaseData();
  // Tested for equality, not for a minimum, so that the announcement comes at the step to this
  // grade and not again at later ones.
  if (grade != MateGrade || !kind || kind->grade < Grade::Special) return;
  GameHooks::announceAchieveMate(*kind);
}

void CatData::FixCatGrade() {
  // Brings a stored grade down to the end of the table: with 6 bonuses, 8 becomes 6 and 4 stays.
  grade = std::min(grade, static_cast<int>(catGradeStatData().gradeUpBonuses.size()));
}

bool CatData::IsGradeRewardAvailable() const {
  return Contains(gradeRewardStatus, GradeRewardStatus::Available);
}

int CatData::GradeUpGemReward(int rewardGrade) const {
  // Rewards are stored from grade 1 at index 0. at() throws for grade 0 or one past the table.
  return catGradeStatData().gradeUpGemRewards.at(rewardGrade - 1);
}

// Grades 0 and 1 carry no reward and stay None. For a count of 7, the entries 2 to 6 wait as
// GradeNotMet until GradeUp makes them Available.
std::vector<GradeRewardStatus> CatData::NewGradeRewardStatus(int count) {
  std::vector<GradeRewardStatus> status(FirstRewardedGrade, GradeRewardStatus::None);
  status.resize(count, GradeRewardStatus::GradeNotMet);
  return status;
}

// A friend's save from a newer version may hold a grade beyond this catalogue's table.
float CatData::BonusAtGrade(int atGrade) const { return BonusAtGrade(catGradeStatData(), atGrade); }

float CatData::BonusAtGrade(const CatGradeStatData& stats, int atGrade) {
  const std::vector<float>& bonuses = stats.gradeUpBonuses;
  // With 6 bonuses, grade 9 is read as grade 6 and gives bonuses[5]; grade 0, a cat not yet
  // invited, gives 0.
  const int known = std::min(atGrade, static_cast<int>(bonuses.size()));
  return known < 1 ? 0 : bonuses[known - 1];
}

float CatData::GradeUpBonus() const { return BonusAtGrade(grade); }

float CatData::GradeUpBonusDelta() const {
  return BonusAtGrade(grade + 1) - (grade < 2 ? 0 : BonusAtGrade(grade));
}

// The whole island's income asks this of every cat several times a frame, so the grade's row is found once.
float CatData::CatLevelBonus() const {
  const CatGradeStatData& stats = catGradeStatData();
  // The level's share starts at the base: level 1 adds the base alone, level 3 the base and twice
  // the coefficient.
  return BonusAtGrade(stats, grade) +
         (stats.baseGoldBonus + CatCommonData().goldEarningCoefficient * static_cast<float>(level - 1));
}

float CatData::CostumeBonus() const {
  return GetCostumeBonus(costumeSuperSpecialCount, costumeSpecialCount, costumeRareCount, costumeNormalCount,
                         costumeUnderGradeCount);
}

float CatData::GetCostumeBonus(int superSpecialCount, int specialCount, int rareCount, int normalCount,
                               int underGradeCount) {
  return GameData::CostumeBonusNormal * static_cast<float>(normalCount) +
         GameData::CostumeBonusRare * static_cast<float>(rareCount) +
         GameData::CostumeBonusSpecial * static_cast<float>(specialCount) +
         GameData::CostumeBonusSuperSpecial * static_cast<float>(superSpecialCount) +
         GameData::CostumeBonusUnderGrade * static_cast<float>(underGradeCount);
}

float CatData::CatGoldBonus() const { return CatLevelBonus() + CostumeBonus(); }

bool CatData::HaveCostume(std::string_view costumeKey) const { return Contains(costumes, costumeKey); }

void CatData::AddCostume(const std::string& costumeKey) {
  // A part already owned is only logged; the hook and the recount are skipped.
  if (!AddUnique(costumes, costumeKey)) return Log::Error("AddCostume: already have " + costumeKey + "!");
  GameHooks::costumeAdded();
  UpdateCostumeBonus();
}

// The key is taken by value because a caller may pass an element of `costumes` itself, which the
// erasing would overwrite while it is still being compared.
void CatData::RemoveCostume(std::string costumeKey) {
  if (std::erase(costumes, costumeKey) == 0) return Log::Error("RemoveCostume: no key: " + costumeKey + "!");
  UpdateCostumeBonus();
}

// Counts anew from the whole list instead of adjusting the old numbers, so repeated calls give the
// same result.
void CatData::UpdateCostumeBonus() {
  costumeNormalCount = costumeRareCount = costumeSpecialCount = costumeSuperSpecialCount = 0;
  costumeUnderGradeCount = 0;
  for (const std::string& costumeKey : costumes) {
    // A part that this catalogue lacks stays with the cat, and earns nothing.
    const CostumePartData* part = CostumeData::Instance().Find(costumeKey);
    if (!part || part->IsDummy()) continue;
    // A part above the cat's intimacy counts only here, whatever its own grade, and so earns the
    // under-grade bonus in place of its own.
    if (part->intimacyGrade > grade) {
      ++costumeUnderGradeCount;
      continue;
    }
    switch (part->costumeGrade) {
      case Grade::Normal: ++costumeNormalCount; break;
      case Grade::Rare: ++costumeRareCount; break;
      case Grade::Special: ++costumeSpecialCount; break;
      case Grade::SuperSpecial: ++costumeSuperSpecialCount; break;
      case Grade::None: break;
    }
  }
}

void CatData::AddPose(PoseSlotInfo poseSlotInfo) {
  std::vector<CatAnimState> candidates = GameHooks::allPoses();
  // Owned poses are struck out first. A cat that has them all draws from the full list again, so
  // that the slot is still filled, with a repeat.
  for (const PoseData& pose : poseDatas) std::erase(candidates, pose.anim);
  if (candidates.empty()) candidates = GameHooks::allPoses();

  const auto isInSlot = [&](const PoseData& pose) { return pose.poseSlotInfo.key == poseSlotInfo.key; };
  // The slot's old pose goes only after the candidates are chosen, so it is not drawn again unless
  // the cat had every pose.
  if (std::erase_if(poseDatas, isInSlot) > 0) Log::Warning(Format("already have pose at {0}", poseSlotInfo));

  // This moves poseSlotInfo away, so the slot check and the warning must come before it.
  poseDatas.push_back({std::move(poseSlotInfo), PTUtilityExtension::Random(candidates)});
  GameHooks::showPoseReward(poseDatas.back());
}

void CatData::Visit(std::string_view rewardStr) {
  AddTo(visitCount, 1);
  // Listeners run before the reward is set: they see the new visit count but still the reward of
  // the visit before.
  onChange(*this);
  if (IsVisitor()) reward = rewardStr.empty() ? nullptr : RewardBoxData::Find(rewardStr);
}

void CatData::SetVisitReward(std::shared_ptr<RewardBoxData> visitReward) {
  if (IsVisitor()) reward = std::move(visitReward);
}

std::shared_ptr<RewardBoxData> CatData::GetVisitReward() const { return IsVisitor() ? reward : nullptr; }

void CatData::SetType(CatType newType) {
  type = newType;
  onChangeType(*this);
}

void CatData::IncreaseHeartCount() { AddTo(heartCount, 1); }
void CatData::AddReplyChatCount(int addCount) { AddTo(replyChatCount, addCount); }

int CatData::GetHeartCount() const {
  // Hearts in the current chat are counted afresh from its messages and added to the stored
  // number, which is not changed.
  return ClampToInt(heartCount + std::ranges::count_if(messengerCatData.chatList, [](const auto& message) {
                      return message->getHeart;
                    }));
}

}  // namespace pt
