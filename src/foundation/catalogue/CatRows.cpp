/*
 * Answers questions from the catalogue's rows: which kind of cat favours an item, whether a grade
 * or level has reached its limit, and what XP a level asks for. Nothing here changes a row, and
 * grade 1 reads the limit at index 0.
 */
#include "foundation/catalogue/CatRows.h"

#include <cmath>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

std::string CatBaseData::ToString() const {
  return Format("{{ key: {0}, grade: {1}, favoriteCatItem: {2}, isOpen: {3}, useDBOpen: {4} }}", key, grade,
                favoriteCatItem, isOpen, useDBOpen);
}

CatBaseData* CatBaseData::GetCatKeyByItem(std::string_view catItemKey) {
  CatBaseData* kind = FindFirst(GameData::Instance().AllCatBaseDatas(),
                                [&](const CatBaseData& row) { return row.favoriteCatItem == catItemKey; });
  // No match is logged and returned as null, so callers have to check.
  if (!kind) Log::Error(Format("no cat find: {0}", catItemKey));
  return kind;
}

bool CatCommonData::IsMaxGrade(int grade, bool isSuperSpecial) const {
  // With five limits an ordinary cat is at its top from grade 4, a super-special one from grade 5.
  return grade >= std::ssize(levelUpLimits) - (isSuperSpecial ? 0 : 1);
}

bool CatCommonData::CanLevelUp(int level, int grade, bool isSuperSpecial) const {
  const int lastLimitedGrade = isSuperSpecial ? 5 : 4;
  // A grade outside the limited range is never held back; the test also keeps the index below in
  // bounds.
  if (grade < 1 || grade > lastLimitedGrade || grade > std::ssize(levelUpLimits)) return true;
  return level <= levelUpLimits[grade - 1];
}

int CatCommonData::GetNextXP(int level) const {
  const float steps = static_cast<float>(level) - 1;
  // At level 1 steps is 0 and the power is 1, so the result is baseCost plus expCoefficient,
  // truncated.
  return TruncateToInt(baseCost + levelCoefficient * steps + expCoefficient * std::pow(expFactor, steps));
}

}  // namespace pt
