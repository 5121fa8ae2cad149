#pragma once

#include <string_view>

namespace pt {

class RewardBoxData;

// Reads the reward lists of coupons and gifts: entries "key" or "key#count", separated by commas. Each
// operation adds the sound entries to `reward`, and shows an alert for each one that it skips.
class RewardList {
 public:
  static void AddInvenItems(RewardBoxData& reward, std::string_view text);
  static void AddCostumes(RewardBoxData& reward, std::string_view text);
  static void AddDecos(RewardBoxData& reward, std::string_view text);
  // The keys are decorations; a count is not read.
  static void AddRecipes(RewardBoxData& reward, std::string_view text);
  // The keys are rows of the reward table, and each copy is rolled on its own.
  static void AddRewards(RewardBoxData& reward, std::string_view text);

  // A blank text leaves the gems alone; one that is no whole number gives none.
  static void ReplaceGems(RewardBoxData& reward, std::string_view text);

  // `detail` names the field and its text, such as " gem: many".
  static void AlertWrongKey(std::string_view detail);
};

}  // namespace pt
