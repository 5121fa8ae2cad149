/*
 * Runs the simulation steps behind the panel's buttons on the live PlayData and refreshes the
 * readouts after each press. A step adds hours to the playing time, asks FacilityManager for the
 * gold of a span and pays it out; AutoPlay then spends gold on what GetUpgradableFacility picks.
 * ElapseTimeSequential_index keeps the place in the day between presses and lastIncome the income
 * of the last AutoPlay, so what a press does or logs depends on the presses before it.
 */
#include "devtools/balance/BalanceAdmin.h"

#include <functional>
#include "core/admin/Admin.h"

#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FacilityData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "ui/hud/MainUI.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Three hours, the span whose gold the estimate shows.
constexpr int EstimateSeconds = 10800;
constexpr int NightGems = 100;
// Serves twice in AutoPlayDay, as the hours of one run and as the runs in a day: 5 runs of 5 hours
// make 25 hours, the same length as HardDayHours.
constexpr int PeriodHours = 5;
constexpr int HardDayHours = 25;
constexpr float OfflineBonus = 1.5f;
constexpr int OfflineHoursCap = 2;

}  // namespace

REGISTER_COMPONENT(BalanceAdmin);

// The panel's buttons and what each calls.
void BalanceAdmin::OnCreate() {
  const std::pair<const char*, std::function<void(BalanceAdmin&)>> buttons[] = {
      {"ElapseTimeSequential", [](BalanceAdmin& b) { b.ElapseTimeSequential(); }},
      {"ElapseTime(1)", [](BalanceAdmin& b) { b.ElapseTime(1); }},
      {"ElapseTimeWithOffLineBonus(1)", [](BalanceAdmin& b) { b.ElapseTimeWithOffLineBonus_ui(1); }},
      {"AutoPlay(5)", [](BalanceAdmin& b) { b.AutoPlay(5); }},
      {"AutoPlayDay(1)", [](BalanceAdmin& b) { b.AutoPlayDay(1); }},
      {"AutoPlayDayHard(1)", [](BalanceAdmin& b) { b.AutoPlayDayHard(1); }},
      {"AutoPlayDayHardest(1)", [](BalanceAdmin& b) { b.AutoPlayDayHardest(1); }},
  };
  const Ref<SceneObject> panel = Component::Bind("balancePanel");
  Component::Bind<Button>("balanceToggle")->onClick.Add(this, [panel] {
    panel->SetActive(!panel->activeSelf());
  });
  for (const auto& [name, run] : buttons) {
    // The handler copies run, because the buttons array is local and is gone once OnCreate
    // returns.
    Component::Bind<Button>(name)->onClick.Add(this, [this, run] {
      run(*this);
      UpdatePlayingTime();
      UpdateEstimateIncome();
      MainUI::PreventTouchUntil();
    });
  }
}

void BalanceAdmin::Init() {
  object().SetActive(Admin::IsOn());
  if (!Runtime::IsDebugBuild()) return;
  UpdatePlayingTime();
  UpdateEstimateIncome();
  UpdateElapseTimeSequential();
}

// Refreshes the readouts about once a second. The timer restarts from zero, so the part of a frame
// beyond the second is dropped.
void BalanceAdmin::OnUpdate() {
  if (timer >= 1) {
    timer = 0;
    UpdatePlayingTime();
    UpdateEstimateIncome();
  }
  timer += Time::Delta();
}

void BalanceAdmin::UpdatePlayingTime() {
  const TimeSpan played = PlayData::TotalPlayingTime();
  playingTimeText->SetText(
      Format("{0}일 {1}:{2}:{3}", played.Days(), played.Hours(), played.Minutes(), played.Seconds()));
}

void BalanceAdmin::UpdateEstimateIncome() {
  estimateIncomeGoldsText->SetText(
      Numbers::NumberFormat(FacilityManager::GetElapseTimeGoldEarning(EstimateSeconds)));
}

// Shows the step that the next press will run. The index is a public field, so one outside the
// table gives an empty label instead of a read past its end.
void BalanceAdmin::UpdateElapseTimeSequential() {
  const bool known = ElapseTimeSequential_index >= 0 && ElapseTimeSequential_index < std::ssize(DaySteps);
  moveHourText->SetText(known ? DaySteps[ElapseTimeSequential_index].label : "");
}

// The five steps add 3 + 4 + 4 + 3 + 10 = 24 hours of playing time. Each is longer than the
// two-hour cap, so each pays the same 10800 seconds of income.
void BalanceAdmin::ElapseTimeSequential() {
  ElapseTimeWithOffLineBonus(DaySteps[ElapseTimeSequential_index].hours);
  if (ElapseTimeSequential_index == std::ssize(DaySteps) - 1) {
    PlayData::AddGem(NightGems, "admin");
    PlayData::MyData().SetMarinaAdWatchCount(0);
  }
  // Wraps from the last step to the first, 4 to 0; the label is redrawn after the index has moved.
  ElapseTimeSequential_index = (ElapseTimeSequential_index + 1) % std::ssize(DaySteps);
  UpdateElapseTimeSequential();
}

// Pays the whole span with neither cap nor bonus: 5 hours give 18000 seconds of income. The gold
// is returned so that AutoPlay can log it.
double BalanceAdmin::ElapseTime(int hour) {
  PlayData::AddPlayingTime(TimeSpan::FromHours(hour));
  const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(static_cast<double>(hour) * 3600);
  PlayData::AddGold(gold, "admin");
  return gold;
}

// Away from the game the island earns for two hours at most, with half as much again.
double BalanceAdmin::ElapseTimeWithOffLineBonus(int hour) {
  PlayData::AddPlayingTime(TimeSpan::FromHours(hour));
  // The bonus stretches the paid seconds, not the gold. One hour gives 3600 * 1.5 = 5400 seconds;
  // two hours or more give 10800, though the playing time above grows by the full hours.
  const int seconds =
      static_cast<int>(static_cast<float>(std::min(hour, OfflineHoursCap)) * 3600.0f * OfflineBonus);
  const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds);
  PlayData::AddGold(gold, "admin");
  return gold;
}

// Earns first and buys afterwards, so the logged income comes from the levels before this run's
// upgrades. The growth is a ratio to the previous run; lastIncome starts at 1, so the first run
// logs its own income as growth.
void BalanceAdmin::AutoPlay(int hour, UpgradeStrategy strategy, bool isOnline) {
  const double income = isOnline ? ElapseTime(hour) : ElapseTimeWithOffLineBonus(hour);
  Log::Warning(
      Format("시간: {0}, 수익:{1} /t 상승률: {2}", hour, Numbers::NumberFormat(income), income / lastIncome));
  lastIncome = income;
  auto [facility, cost] = GetUpgradableFacility(strategy);
  if (!facility) return Log::Warning("already upgraded to maximum level");
  // Gold equal to the cost does not buy, as the rule has always been.
  while (facility && PlayData::Golds().Value() > cost) {
    facility->Upgrade();
    Log::Warning(Format("{0}: {1}", facility->data->key, facility->data->level));
    // LastOnly stays with the facility it began with and only reads its new cost; the other
    // strategies choose again after each purchase, since levels, costs and gold have changed.
    if (strategy == UpgradeStrategy::LastOnly) {
      cost = facility->data->UpgradeCost();
    } else {
      std::tie(facility, cost) = GetUpgradableFacility(strategy);
    }
  }
}

// For one day this pays five times 10800 seconds, 54000 in all, and buys after each run, so later
// runs earn from the upgrades of earlier ones.
void BalanceAdmin::AutoPlayDay(int day, UpgradeStrategy strategy) {
  for (int i = 0; i < PeriodHours * day; ++i) AutoPlay(PeriodHours, strategy, false);
}

// One online run of 25 hours a day pays 90000 seconds at the starting levels, and buying begins
// only after that.
void BalanceAdmin::AutoPlayDayHard(int day) {
  AutoPlay(HardDayHours * day, UpgradeStrategy::HighestCascade, true);
}
void BalanceAdmin::AutoPlayDayHardest(int day) {
  AutoPlay(HardDayHours * day, UpgradeStrategy::LastOnly, true);
}

// Picks the next facility to upgrade and its cost. The facility is null when there is no current
// island or when none is both below its level limit and within the present gold.
std::pair<Ref<Facility>, double> BalanceAdmin::GetUpgradableFacility(UpgradeStrategy strategy) {
  const IslandBaseData* island = FacilityManager::CurrentIslandData();
  if (!island) return {nullptr, 0};
  const double gold = PlayData::Golds().Value();
  std::vector<Ref<Facility>> candidates;
  Ref<Facility> ship;
  for (const Ref<Facility>& facility : FacilityManager::Instance()->CatUsableFacilities()) {
    const FacilityData& data = *facility->data;
    if (data.level >= island->maxLv || data.UpgradeCost() > gold) continue;
    if (data.FacilityBaseData()->IsShip()) {
      // A ship stops at the level that opens the next island, even where the island's general
      // limit is higher.
      if (data.level >= island->moveNextIslandLv) continue;
      ship = facility;
    }
    candidates.push_back(facility);
  }
  if (candidates.empty()) return {nullptr, 0};
  Ref<Facility> choice = candidates.front();
  if (strategy == UpgradeStrategy::Efficiency) {
    // Compares gold gained per gold spent: a gain of 30 for 100 (0.3) beats 50 for 250 (0.2).
    // Starting below zero lets a gain of zero still be chosen, and a tie goes to the later
    // candidate.
    double best = -1;
    for (const Ref<Facility>& facility : candidates) {
      const double value = facility->data->nextLvGoldDelta() / facility->data->UpgradeCost();
      if (value >= best) {
        best = value;
        choice = facility;
      }
    }
  } else if (strategy == UpgradeStrategy::HighestCascade) {
    for (const Ref<Facility>& facility : candidates)
      if (facility->data->UpgradeCost() > choice->data->UpgradeCost()) choice = facility;
  } else {
    // Walks the catalogue from its end, so the candidate with the last row wins, whatever order
    // the candidates came in.
    const auto& table = GameData::Instance().facilityBaseDatas;
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
      const auto found =
          std::ranges::find_if(candidates, [&](const Ref<Facility>& f) { return f->data->key == row->key; });
      if (found == candidates.end()) continue;
      choice = *found;
      break;
    }
  }
  // Under every strategy a ship that costs less than the choice goes first.
  if (ship && ship->data->UpgradeCost() < choice->data->UpgradeCost()) choice = ship;
  return {choice, choice->data->UpgradeCost()};
}

}  // namespace pt
