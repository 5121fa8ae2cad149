// Draws from the lucky boxes: the hourly free one, the paid ones, the quest's free draw, their mileage and
// the rate-up ceiling.

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "online/ads/AdManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Reporting.h"
#include "quests/QuestManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// The hook is a pointer to one of QuestManager's Action members, so one helper serves them all. It
// does nothing when there is no quest manager.
void RunQuestHook(Action<> QuestManager::* hook) {
  if (const Ref<QuestManager> quests = QuestManager::Find()) ((*quests).*hook)();
}

}  // namespace

// An ad ticket is used before an ad is shown. With no ticket the ad path gets an empty
// onWatchAdWithTicket, as no ticket plays a part.
void ShopManager::FreeGacha(const ShopProductData& data, const Action<>& onGacha) {
  if (!NetworkManager::IsNetworkAvailable())
    return PopupManager::Instance()->AlertError("required_connection");
  if (PlayData::HaveAdTicket(1)) return FreeGachaByTicket(data, onGacha);
  FreeGachaByAd(data, onGacha, {});
}

// Spending a ticket stands in for watching an ad, so the rewarded ad hook runs for the quests as
// well. The cooldown is set before the draw.
void ShopManager::FreeGachaByTicket(const ShopProductData& data, const Action<>& onGacha) {
  PlayData::AddAdTicket(-1, "freechuru");
  RunQuestHook(&QuestManager::onShowRewardedAd);
  SetFreeGachaCooldown();
  RunQuestHook(&QuestManager::onFreeChuruBox);
  Gacha(data, 1, "");
  onGacha();
}

void ShopManager::FreeGachaByAd(const ShopProductData& data, const Action<>& onGacha,
                                const Action<>& onWatchAdWithTicket) {
  // The product is copied because the callbacks may run after the caller's reference has gone.
  const ShopProductData product = data;
  NetworkManager::Instance()->SyncAction({this, [this, product, onGacha, onWatchAdWithTicket] {
                                            // Asked inside the callback, so the answer is that of
                                            // the moment it runs. When it is no, there is no ad,
                                            // no draw and no call to onGacha.
                                            if (PlayData::CanGetFreeReward())
                                              DoFreeGachaByAd(product, onGacha, onWatchAdWithTicket);
                                          }});
}

// Puts up the waiting overlay and asks for an ad. Both answers take the overlay down first;
// success then sets the cooldown, draws once and tells the quests and the caller, while failure
// shows the code as an alert and leaves the cooldown alone.
void ShopManager::DoFreeGachaByAd(const ShopProductData& data, const Action<>& onGacha,
                                  const Action<>& onWatchAdWithTicket) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  popups->ShowWaitingPopup(false);
  const ShopProductData product = data;
  // Without an ad network the request is refused at once, so the overlay never waits for nothing.
  AdManager::Instance()->ShowRewardedAd({this,
                                         [this, product, onGacha, onWatchAdWithTicket] {
                                           PopupManager::Instance()->HideWaitingPopup();
                                           SetFreeGachaCooldown();
                                           Gacha(product, 1, "");
                                           RunQuestHook(&QuestManager::onFreeChuruBox);
                                           onGacha();
                                           onWatchAdWithTicket();
                                           AnalyticsManager::LogEvent("ad_success", {{"adType", "freechuru"}},
                                                                      true);
                                           AnalyticsManager::LogEvent("ad_success_freechuru", true);
                                         }},
                                        Unowned{[](const std::string& code) {
                                          PopupManager::Instance()->HideWaitingPopup();
                                          PopupManager::Instance()->AlertError(code);
                                        }});
}

void ShopManager::SetFreeGachaCooldown() {
  const DateTime now = NetworkManager::GetCurrentTime();
  const DateTime finish = now.AddHours(1).AddSeconds(Runtime::IsDebugBuild() ? 20 : 0);
  // What is stored is the moment the wait ends, in ticks, not its length: a release build that
  // draws at 14:10 stores 15:10.
  PlayData::SetCooldown(FreeLuckyBoxCooldown, finish.Ticks());
  Log::Warning(Format("!!!SetFreeGachaCooldown: {0}, cooldownFinishDate: {1}", now, finish));
}

// The draw is free while the main quest is freeLuckyBox in its Started phase, and just for a
// single draw from the LuckyBoxId box. A batch, or another box, is paid for even during that
// quest.
bool ShopManager::IsTutorialFreeGacha(const ShopProductData& data, int gachaCount) {
  const std::shared_ptr<QuestStatus>& quest = PlayData::MyData().MainQuest();
  return quest && quest->questId == "freeLuckyBox" && quest->questPhase == QuestPhase::Started &&
         gachaCount == 1 && data.ID == LuckyBoxId;
}

// A discount takes one draw off the bill and the daily price halves what is left. At 30 gems a
// draw, 11 draws with the discount cost 300, and 150 if daily as well. The cast drops fractions,
// so one daily draw at 25 costs 12.
int ShopManager::GachaCost(const ShopProductData& data, int gachaCount, bool isDiscount, bool isDaily) {
  float cost = static_cast<float>(data.price) * static_cast<float>(isDiscount ? gachaCount - 1 : gachaCount);
  if (isDaily) cost *= 0.5f;
  return static_cast<int>(cost);
}

// Returns true when the draw was made and false when the gems do not suffice. The tutorial draw is
// settled first, so it needs no gems, uses up no daily offer and passes on no rate-up cat.
bool ShopManager::PaidGacha(const ShopProductData& data, int gachaCount, bool isDiscount, bool isDailyGacha,
                            bool isDailyCostumeGacha, const std::string& rateUpCat) {
  if (Runtime::IsDebugBuild()) {
    Log::Warning(
        Format("PaidGacha: {0}, isDiscount {1}, isDailyGacha {2},", data.ID, isDiscount, isDailyGacha) +
        Format(" isDailyCostumeGacha {0}, rateUpCat {1}", isDailyCostumeGacha, rateUpCat));
  }
  if (IsTutorialFreeGacha(data, gachaCount)) {
    Gacha(data, gachaCount, "");
    return true;
  }
  // Either daily flag halves the price; both together do not halve it twice.
  const int cost = GachaCost(data, gachaCount, isDiscount, isDailyGacha || isDailyCostumeGacha);
  if (!PlayData::HaveGem(cost)) {
    PopupManager::Instance()->AlertError("no_gem");
    return false;
  }
  SaveData& save = PlayData::MyData();
  // The daily offers are used up after the gem check, so a player who is short of gems keeps them.
  if (isDailyGacha) save.SetIsDailyGachaAvailable(false);
  if (isDailyCostumeGacha) save.SetIsDailyCostumeGachaAvailable(false);
  PlayData::AddGem(-cost, Strings::IsBlank(rateUpCat) ? "paid gacha: " + data.ID : "rate up: " + rateUpCat);
  Gacha(data, gachaCount, rateUpCat);
  return true;
}

// Grants each draw at once and gathers the results for a single reward screen. The caller must
// have settled payment or cooldown, because nothing is charged here. A box without a reward row
// ends the batch early, and the draws made before it stand.
void ShopManager::Gacha(const ShopProductData& data, int count, const std::string& rateUpCat) {
  onGachaStarted();
  SaveData& save = PlayData::MyData();
  std::vector<Reward> results;
  // The rate-up count before this batch, from which the log below works out how many draws the
  // batch has added.
  const int start = save.CurrentRateUpGachaPerformedCount();
  for (int draw = 0; draw < count; ++draw) {
    const Reward reward = RewardBoxData::Find(data.ID, rateUpCat);
    if (!reward) {
      Log::Warning("no reward for the lucky box " + data.ID);
      break;
    }
    // Added before the ceiling is worked out, so that invite items from this very draw can count
    // as held.
    PlayData::AddReward(reward, "luckyBox: " + data.ID);
    if (const Reward ceiling = ProcessGachaCeiling(rateUpCat)) {
      const auto counts = ceiling->invenItemDic.Values();
      // A ceiling of zero items, reached when the player already holds enough, is left off the
      // reward screen.
      if (std::ranges::any_of(counts, [](int n) { return n > 0; })) results.push_back(ceiling);
    }
    results.push_back(reward);
    if (data.ID == LuckyBoxId) {
      const int performed = save.CurrentRateUpGachaPerformedCount();
      save.SetMileage(save.Mileage() + 1);
      DBManager::LogEvent(DBLogEventType::ItemMileageAdd, save.Mileage());
      // The count moves just for rate-up draws, so other draws log nothing here. If it stood at 12
      // before the batch, the third draw logs 3 and 15 after the cat's key.
      if (performed != start && !Strings::IsBlank(save.CurrentRateUpCatKey())) {
        DBManager::LogEvent(
            Format("ceiling-{0}-{1}-{2}", save.CurrentRateUpCatKey(), performed - start, performed));
      }
    } else if (data.ID == CostumeBoxId) {
      save.SetCostumeMileage(save.CostumeMileage() + 1);
      DBManager::LogEvent(DBLogEventType::CostumeMileageAdd, save.CostumeMileage());
    }
  }
  // Runs once a batch, not once a draw.
  RunQuestHook(&QuestManager::onOpenLuckyBox);
  // Called even when no draw gave a reward, so onGachaFinished is handed over for each
  // onGachaStarted.
  PopupManager::Instance()->ShowRewards(results, onGachaFinished, true, true);
}

// Counts one rate-up draw and, on the draw that reaches the ceiling, tops the player up to the
// cat's invite cost. The items are added to the inventory here; the returned box is for showing,
// and adding it again would grant them twice.
ShopManager::Reward ShopManager::ProcessGachaCeiling(const std::string& rateUpCat) {
  if (Strings::IsBlank(rateUpCat)) return nullptr;
  SaveData& save = PlayData::MyData();
  save.SetCurrentRateUpGachaPerformedCount(save.CurrentRateUpGachaPerformedCount() + 1);
  const GameData& data = GameData::Instance();
  // Tested for equality, so the ceiling pays out on one draw. Later draws count past it and bring
  // nothing more until TryResetRateUpCatGachaCeiling sets the count back to zero.
  if (save.CurrentRateUpGachaPerformedCount() != data.maxGachaCeilingCount) return nullptr;
  DBManager::LogEvent("ceiling-max-" + rateUpCat);
  const CatBaseData* cat = nullptr;
  for (const CatBaseData* row : GameData::Instance().AllCatBaseDatas()) {
    if (row->key == rateUpCat) cat = row;
  }
  if (!cat) {
    CrashReporter::Report("cat base data " + rateUpCat + " does not exist!");
    return nullptr;
  }
  const std::string& itemKey = cat->favoriteCatItem;
  // The grade is an index into the grade table, and at() throws if the table has no such row.
  const int cost = data.catGradeStatDatas.at(static_cast<size_t>(cat->grade)).inviteItemCost;
  const std::shared_ptr<InvenItemData> held = PlayData::FindInvenItem(itemKey);
  // Just the shortfall is given: with a cost of 30 and 12 held it is 18, and with 40 held it is 0
  // rather than a negative amount.
  const int amount = std::max(0, cost - (held ? held->value : 0));
  if (Runtime::IsDebugBuild())
    Log::Warning(Format("invite cost for {0}: {1}, remains: {2}", itemKey, cost, amount));
  PlayData::AddInvenItem(itemKey, amount, "gachaCeiling");
  auto reward = std::make_shared<RewardBoxData>();
  reward->AddInvenItem(itemKey, amount);
  AnalyticsManager::LogEvent("gacha_ceiling_" + rateUpCat, true);
  return reward;
}

// Starts the count afresh when the rate-up event changes. While no event runs, the old key and
// count stay, so an event that comes back under the same id carries on where it stopped.
void ShopManager::TryResetRateUpCatGachaCeiling() {
  if (!SNGManager::IsMyData()) return;
  const auto event = CurrentEventRateUpCatInfo();
  if (!event || Strings::IsBlank(event->id)) return;
  SaveData& save = PlayData::MyData();
  if (save.CurrentRateUpCatKey() == event->id) return;
  // Logged before the key is overwritten, since the line names both the old and the new one.
  DBManager::LogEvent("ceiling-reset-" + save.CurrentRateUpCatKey() + "-" + event->id);
  save.SetCurrentRateUpCatKey(event->id);
  save.SetCurrentRateUpGachaPerformedCount(0);
}

}  // namespace pt
