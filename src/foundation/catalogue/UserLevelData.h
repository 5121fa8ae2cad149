#pragma once

#include <vector>

namespace pt {

struct UserLevelInfo {
  int level = 0;
  int requiredExp = 0;     // From the level before.
  int accumulatedExp = 0;  // From level 1.
};

// The experience table of player levels.
class UserLevelData {
 public:
  static constexpr float LEVEL_EXP = 1.05f;
  static constexpr int ADD_NUM = 9;
  static constexpr int MAX_LEVEL = 85;

  static std::vector<UserLevelInfo>& levels();
  static void InitExpTable();
  static int RequiredExp(int level);
  static const UserLevelInfo& MaxLevelInfo();
};

}  // namespace pt
