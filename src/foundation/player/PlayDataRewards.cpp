/*
 * Pays out a reward box by passing each of its non-zero parts to the matching PlayData adder, then
 * asks for one save that covers them all. Gold, counters and items are granted in turn by three
 * helpers, and the reason given by the caller travels with them into the logs. Some grants also
 * raise GotNewItem.
 */
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/AuditLog.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/EventParam.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {

// The one grant through which every feature gives the player something.

namespace {

// A box may hold both a fixed sum and a number of seconds' worth of earnings, and both are paid.
// The audit log gets the seconds, not the gold they came to.
void GrantGold(const RewardBoxData& reward, std::string_view reason) {
  if (reward.gold != 0) {
    PlayData::AddGold(reward.gold, "reward");
    AuditLog::Write(DBLogEventType::ItemAdd, "gold", reward.gold, reason);
  }

  const int seconds = reward.goldSecond;
  if (seconds == 0) return;
  if (GameHooks::isMyData()) {
    PlayData::AddGold(GameHooks::goldEarningWithoutBonus(seconds), Format("goldSec{0}", seconds));
  } else {
    // Away from home the gold comes from a rate per second: 5 a second for 60 seconds pays 300.
    PlayData::AddGold(GameHooks::awayGoldEarningPerSecondWithoutBonus() * seconds,
                      Format("sngGoldSec{0}", seconds));
  }
  // Hairballs come far too often for the audit log.
  if (reason != "hairball") AuditLog::Write(DBLogEventType::ItemAdd, "goldSecond", seconds, reason);
}

void GrantCounters(const RewardBoxData& reward, std::string_view reason) {
  // The adders share one signature, so a new counter needs only a row in the table below.
  struct Grant {
    int amount;
    void (*add)(int, std::string_view);
    bool showsInInventory;
  };
  const Grant grants[] = {
      {reward.gem, PlayData::AddGem, false},
      {reward.churu, PlayData::AddChuru, true},
      {reward.adTicket, PlayData::AddAdTicket, true},
      {reward.catnip, PlayData::AddCatnip, true},
      {reward.skein, PlayData::AddSkein, true},
      {reward.seasonEventPoint, PlayData::AddSeasonEventPoint, false},
      {reward.sandGlass, PlayData::AddSandGlass, true},
  };
  for (const Grant& grant : grants) {
    // Without this test an empty amount would still raise GotNewItem.
    if (grant.amount == 0) continue;
    grant.add(grant.amount, reason);
    if (grant.showsInInventory) PlayData::flags().GotNewItem = true;
  }
}

void GrantItems(const RewardBoxData& reward, std::string_view reason) {
  for (const auto& [key, count] : reward.invenItemDic) {
    if (count == 0) continue;
    PlayData::AddInvenItem(key, count, reason);
    PlayData::flags().GotNewItem = true;
  }
  for (const auto& [key, count] : reward.costumeDic) {
    if (count == 0) continue;
    PlayData::AddCostumeItem(key, count, reason);
    PlayData::flags().GotNewItem = true;
  }
  // Decorations, unlike the items and costumes above, do not raise GotNewItem.
  for (const auto& [key, count] : reward.decoDic) {
    if (count != 0) PlayData::AddDecoItem(key, count, reason);
  }
  for (const std::string& name : reward.decoRecipe) GameHooks::unlockDeco(name);
}

}  // namespace

void PlayData::AddReward(const std::shared_ptr<RewardBoxData>& reward, std::string_view reason) {
  // A null reward grants nothing and saves nothing.
  if (!reward) return Log::Warning("no collecatble rewards!");
  AddReward(*reward, reason);
}

void PlayData::AddReward(const RewardBoxData& reward, std::string_view reason) {
  if (Runtime::IsDebugBuild()) {
    Log::Info(Format("addreward() {0} by {1}", reward.ID, reason));
    if (reason == "catDropOffline") Log::Info(Format("<color=blue>CollectDrop() with {0}</color>", reason));
  }
  GameHooks::logEvent("i_get_reward", {{"key", reward.ID}, {"reason", std::string(reason)}}, true);

  GrantGold(reward, reason);
  GrantCounters(reward, reason);
  GrantItems(reward, reason);
  // Comes after all the grants, so that no part of the box is left out of the save. During a visit
  // SaveToDisk returns without writing.
  SaveToDisk();
  reward.AnnounceWonCostumes();
}

}  // namespace pt
