#pragma once

// The balance simulator, a panel of the HUD in the developer build: it adds playing time with the gold the
// island would have earned, walks a day in five steps, and plays whole days by buying upgrades by a
// strategy, with the income and its growth in the log. Every change is a real change of the own save.

#include <utility>

#include "platform/ui/Text.h"

namespace pt {

class Facility;

enum class UpgradeStrategy : int { Efficiency = 0, HighestCascade = 1, LastOnly = 2 };

class BalanceAdmin : public Component {
 public:
  struct Step {
    const char* label;
    int hours;
  };
  static constexpr Step DaySteps[] = {
      {"아침 9시", 3}, {"점심 12시", 4}, {"오후 4시", 4}, {"저녁 8시", 3}, {"밤 11시", 10}};

  void Init();
  void UpdatePlayingTime();
  void UpdateEstimateIncome();
  void UpdateElapseTimeSequential();

  void ElapseTimeSequential();
  double ElapseTime(int hour);
  double ElapseTimeWithOffLineBonus(int hour);
  void ElapseTimeWithOffLineBonus_ui(int hour) { ElapseTimeWithOffLineBonus(hour); }
  void AutoPlay(int hour, UpgradeStrategy strategy, bool isOnline);
  void AutoPlay(int hour) { AutoPlay(hour, UpgradeStrategy::Efficiency, false); }
  void AutoPlayDay(int day, UpgradeStrategy strategy = UpgradeStrategy::Efficiency);
  void AutoPlayDayHard(int day);
  void AutoPlayDayHardest(int day);
  static std::pair<Ref<Facility>, double> GetUpgradableFacility(UpgradeStrategy strategy);

  float timer = 0;
  int ElapseTimeSequential_index = 0;
  double lastIncome = 1;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Bound<Text> playingTimeText{this, "playingTimeText"};
  Bound<Text> estimateIncomeGoldsText{this, "estimateIncomeGoldsText"};
  Bound<Text> moveHourText{this, "moveHourText"};
};

}  // namespace pt
