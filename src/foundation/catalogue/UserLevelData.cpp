/*
 * Builds and serves the table of experience needed for each player level.
 */
#include "foundation/catalogue/UserLevelData.h"

#include <cmath>

#include "platform/base/Math.h"
#include "platform/base/ProcessState.h"

namespace pt {

namespace {

struct LevelTable {
  std::vector<UserLevelInfo> levels;
};

ProcessState<LevelTable> table;

}  // namespace

std::vector<UserLevelInfo>& UserLevelData::levels() { return table->levels; }

// The row index equals the level, and levels 0 and 1 cost nothing. Level 2 needs 1 + 1 + 9 = 11,
// and level 3 needs 12.05 rounded to 12, for a total of 23. Rows are appended, so this must run
// once on an empty table.
void UserLevelData::InitExpTable() {
  int total = 0;
  for (int level = 0; level < MAX_LEVEL; ++level) {
    const int required = level < 2 ? 0 : RequiredExp(level - 1);
    total += required;
    levels().push_back({level, required, total});
  }
}

int UserLevelData::RequiredExp(int level) {
  const auto number = static_cast<float>(level);
  return RoundToInt(std::pow(LEVEL_EXP, number - 1) + number + ADD_NUM);
}

// MAX_LEVEL counts the row of level 0, so the top level is 84. On an unfilled table, at() throws.
const UserLevelInfo& UserLevelData::MaxLevelInfo() { return levels().at(MAX_LEVEL - 1); }

}  // namespace pt
