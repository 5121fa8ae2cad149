#pragma once

#include <string>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/catalogue/Grade.h"
#include "foundation/catalogue/ScoreType.h"
#include "foundation/collections/DataTable.h"
#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"

namespace pt {

// The catalogue's rows about cats.

NAMED_ENUM(CatCharacter, shy, cattitude, lovely, sentimental, clumsy);
NAMED_ENUM(CatSoundType, cute, normal, fat);
NAMED_ENUM(InviteConditionType, none = -1, inviteItem, house, score, facility);
NAMED_ENUM(FacilityType, none = -1, fishingSpot, catHouse, sunbed, tubelent, drinkShop, scratcher, springride,
           yogaBooth);

// Something the island must offer before a cat agrees to move in.
struct InviteCondition {
  InviteConditionType mainType = InviteConditionType::none;
  std::string requiredType;  // The name of a ScoreType or of a FacilityType.
  int requiredScore = 0;     // The island score, or the facility level.

  RECORD_FIELDS(mainType, requiredType, requiredScore);
};

// One kind of cat.
struct CatBaseData : DataTable<CatBaseData> {
  static constexpr std::string_view TableName = "CatBaseData";

  std::string key;
  Grade grade = Grade::Normal;
  std::string favoriteCatItem;  // The inventory item that invites this kind.
  CatCharacter catCharacter = CatCharacter::shy;
  CatSoundType catSoundType = CatSoundType::cute;
  bool isOpen = true;
  bool isQuest = false;     // The market sells the favourite item only while the cat is a resident.
  bool isNotTrade = false;  // The market buys it only while the cat is a resident.
  std::vector<InviteCondition> conditions;
  bool useDBOpen = false;

  RECORD_FIELDS(key, grade, favoriteCatItem, catCharacter, catSoundType, isOpen, isQuest, isNotTrade,
                conditions, useDBOpen);

  const std::string& GetID() const { return key; }
  std::string ToString() const;

  // The open kind whose favourite item this is; null, with an error, when there is none.
  static CatBaseData* GetCatKeyByItem(std::string_view catItemKey);
};

// The numbers that all cats share.
struct CatCommonData {
  float goldEarningCoefficient = 0;  // Gold bonus for each level above 1.
  int visitTime = 0;                 // Seconds that an ordinary visitor stays.
  float baseCost = 0;
  float levelCoefficient = 0;
  float expCoefficient = 0;
  float expFactor = 0;
  std::vector<int> levelUpLimits;  // By intimacy grade - 1.

  RECORD_FIELDS(goldEarningCoefficient, visitTime, baseCost, levelCoefficient, expCoefficient, expFactor,
                levelUpLimits);

  bool IsMaxGrade(int grade, bool isSuperSpecial) const;
  bool CanLevelUp(int level, int grade, bool isSuperSpecial) const;
  int GetNextXP(int level) const;
};

// The numbers of one base grade. The lists go by intimacy grade - 1.
struct CatGradeStatData {
  Grade grade = Grade::Normal;
  int inviteItemCost = 0;
  float baseGoldBonus = 0;
  std::vector<int> gradeUpCosts;
  std::vector<float> gradeUpBonuses;  // Its length is the highest intimacy grade.
  std::vector<int> gradeUpGemRewards;

  RECORD_FIELDS(grade, inviteItemCost, baseGoldBonus, gradeUpCosts, gradeUpBonuses, gradeUpGemRewards);
};

struct CatIdleAnimationData : DataTable<CatIdleAnimationData> {
  static constexpr std::string_view TableName = "CatIdleAnimationData";

  std::string key;      // The name of a CatAnimState.
  int probability = 0;  // Its weight among the idle animations.
  int loopMin = 1;
  int loopMax = 1;

  RECORD_FIELDS(key, probability, loopMin, loopMax);

  const std::string& GetID() const { return key; }
};

// The single character that stands for a cat kind in compact social records.
struct CatShortKey {
  std::string key;
  std::string shortKey;

  RECORD_FIELDS(key, shortKey);
};

// A prop that a cat holds or wears during an animation.
struct AttachedMeshData : DataTable<AttachedMeshData> {
  static constexpr std::string_view TableName = "AttachedMeshData";

  std::string key;
  bool isFacility = false;
  std::string facilityName;
  std::string category;
  std::string catName;  // The one kind that may wear it; blank for every kind.
  std::string targetTemplate;
  std::string
      targetTransformName;  // A bone; the name of GameData's equipRefCatTemplate means the cat's root.
  Vec3 targetPosition{0};
  Quat targetRotation{1, 0, 0, 0};
  Vec3 targetScale{1};

  RECORD_FIELDS(key, isFacility, facilityName, category, catName, targetTemplate, targetTransformName,
                targetPosition, targetRotation, targetScale);

  const std::string& GetID() const { return key; }
};

// What two cats play together.
struct CatPairAnimation {
  CatAnimState anim1;
  CatAnimState anim2;
};

// The costume set that belongs to a super-special kind.
struct SSCatCostumeSetPair {
  std::string cat;
  std::string costumeSet;

  RECORD_FIELDS(cat, costumeSet);
};

// One of a cat's pose slots, and how it opens.
struct PoseSlotInfo {
  std::string key;
  std::string condition;  // "gem": bought for `value` gems. "level": opens at cat level `value`.
  int value = 0;

  RECORD_FIELDS(key, condition, value);

  std::string ToString() const { return key; }
};

}  // namespace pt
