/*
 * Decides when a level of the season track is reached and pays its free and pass rewards. Each
 * reward goes from NotReady to WaitForReward to Completed, except that the free reward of the
 * repeat level costs points and starts over. All of it needs the bound catalogue row; without one,
 * nothing is reached or paid.
 */
#include "foundation/save/EventLevel.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "quests/season/SeasonEventManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

void Grant(const std::string& rewardKey, std::string_view reason) {
  const auto reward = RewardBoxData::Find(rewardKey);
  PlayData::AddReward(reward, reason);
  if (reward) PopupManager::Instance()->ShowRewards(reward);
}

}  // namespace

// Compares level numbers, not pointers, so a copy of the repeat row counts too.
bool EventLevel::isRepeatLevel() const {
  return seasonEventLevelData &&
         seasonEventLevelData->level == GameData::Instance().RepeatSeasonEventLevelData.level;
}

// With 100 points per level and 50 extra, level 4 needs 400, and a repeat level numbered 11 needs
// 1100 + 50 = 1150.
int EventLevel::Threshold() const {
  if (!seasonEventLevelData) return 0;
  const int step = SeasonEventManager::PointsPerLevel * seasonEventLevelData->level;
  return isRepeatLevel() ? step + SeasonEventManager::RepeatLevelExtraPoints : step;
}

bool EventLevel::IsLevelReached() const {
  if (!seasonEventLevelData) {
    Log::Warning("no seasonEventLevelData!");
    return false;
  }
  return PlayData::SeasonEventPointData()->value >= Threshold();
}

void EventLevel::RefreshRewardPhase() {
  if (!IsLevelReached()) return;
  // Only NotReady is raised, so a claimed reward is not offered again.
  if (freeRewardPhase == EventRewardPhase::NotReady) freeRewardPhase = EventRewardPhase::WaitForReward;
  if (passRewardPhase == EventRewardPhase::NotReady) passRewardPhase = EventRewardPhase::WaitForReward;
}

void EventLevel::GiveFreeReward() {
  if (!seasonEventLevelData) return;
  // Marked before the grant, so a save written during it already holds the reward as taken.
  freeRewardPhase = EventRewardPhase::Completed;
  Grant(seasonEventLevelData->freeReward, "seasonEventFreeReward");
  if (!isRepeatLevel()) return;
  PlayData::AddSeasonEventPoint(-SeasonEventManager::RepeatClaimPoints, "default");
  // Set back first, because RefreshRewardPhase raises only NotReady. With a threshold of 1150 and
  // a claim cost of 300, 1500 points leave 1200 and the reward waits again; 1400 leave 1100 and it
  // does not.
  freeRewardPhase = EventRewardPhase::NotReady;
  RefreshRewardPhase();
  PlayData::SetDirty();
}

void EventLevel::GivePassReward() {
  if (!seasonEventLevelData) return;
  passRewardPhase = EventRewardPhase::Completed;
  Grant(seasonEventLevelData->passReward, "seasonEventPassReward");
}

}  // namespace pt
