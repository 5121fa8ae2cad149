// Granting a product, the daily gift and the decoration goods.

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPopup.h"
#include "shop/store/StoreSheet.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// Keeps the day and drops the time, which is enough because AbleToGetDailyReward compares dates.
constexpr char DayPattern[] = "yyyy-MM-dd";

// What the player lacks to pay a price in gold or gems, or nothing.
std::string MissingFunds(const ShopProductData& data) {
  if (data.currency == CurrencyType::Gold && !PlayData::HaveGold(data.price)) return "no_gold";
  if (data.currency == CurrencyType::Gem && !PlayData::HaveGem(data.price)) return "no_gem";
  // A cash price is not looked at here, as TryBuyProduct hands it to the store sheet.
  return {};
}

}  // namespace

// The store sheet opens for a cash product with a price above zero. Anything else goes straight to
// onBuy, an unknown id included, so a gold or gem price still has to be checked further on, as
// OnBuyProduct does.
void ShopManager::TryBuyProduct(const std::string& productId, const Action<>& onBuy) {
  const auto product = GameData::FindShopProduct(productId);
  if (!product || product->currency != CurrencyType::Cash || product->price <= 0) return onBuy();
  StoreSheet::Open(*product, onBuy);
}

// Checks come before changes: a reached limit or missing funds calls onFail and leaves the save as
// it was. After that it takes the price, adds the purchase and its reward, saves, and updates the
// screens. onSuccess runs last and gets an empty reward when the product has none.
void ShopManager::OnBuyProduct(const ShopProductData& data, const Action<Reward>& onSuccess,
                               const Action<const std::string&>& onFail) {
  if (IsShopProductLimitReached(data)) {
    onFail("limit_reached");
    return Log::Warning(Format("[buyitem] limit reached: {0} => {1}", data.ID, data.limit));
  }
  // Every road to a grant comes here, so here the price is checked, not only spent.
  if (const std::string missing = MissingFunds(data); !missing.empty()) {
    onFail(missing);
    return Log::Warning(Format("[buyitem] {0}: {1} => {2}", missing, data.ID, data.price));
  }
  switch (data.currency) {
    case CurrencyType::Cash:
      AnalyticsManager::LogEvent("c_shop_buy", {{"id", data.ID}}, true);
      // Both tests must hold: an id like gem_5_event counts, while gem_5 or costume_event does
      // not.
      if (Strings::Contains(data.ID, "_event") && data.ID.starts_with("gem_"))
        AnalyticsManager::LogEvent("buy_event_gem", true);
      break;
    case CurrencyType::Gold: PlayData::AddGold(-data.price, "shop"); break;
    case CurrencyType::Gem: PlayData::AddGem(-data.price, "buy_shop_item"); break;
    default: break;
  }
  if (data.currency == CurrencyType::Gold || data.currency == CurrencyType::Gem) {
    AnalyticsManager::LogEvent("spend_virtual_currency",
                               {{"item_name", data.ID},
                                {"virtual_currency_name", std::string(EnumName(data.currency))},
                                {"value", data.price}},
                               true);
  }
  // The product's own id goes into the inventory as the record of the purchase.
  // IsIAPSuggestionValid and CheckBoughtSuggestionProduct look for it there, so without this line
  // a sold offer would still count as unsold.
  PlayData::AddInvenItem(data.ID, 1, "shop");
  Reward reward = data.GetReward();
  if (!reward) reward = data.costumeRotationReward;
  if (reward) PlayData::AddReward(reward, "shop_item:" + data.ID);
  // Saved after the price, the purchase and the reward, so that one save covers all three.
  PlayData::SaveToServer(SaveReason::buyShopItem);
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (popups->CurrentShopPopup) popups->CurrentShopPopup->TryRemoveLimitedProduct(data);
  if (reward) popups->ShowRewards(reward);
  onSuccess(reward);
}

// A date that is missing or unreadable counts as never received. Only the days are compared: a
// gift taken at 23:50 on the 3rd can be followed by the next at 00:10 on the 4th, while a saved
// day equal to or later than today gives false.
bool ShopManager::AbleToGetDailyReward(const SaveData& save, DateTime localToday) {
  const std::optional<DateTime> last = DateTime::TryParse(save.LastDailyRewardReceiveDate());
  return !last || last->Date() < localToday.Date();
}

// Without giveBaseReward nothing is granted here, but the day is still marked as used.
void ShopManager::GiveDailyReward(const ShopProductData& data, bool giveBaseReward) {
  if (giveBaseReward) {
    if (const Reward reward = data.GetReward()) {
      PlayData::AddReward(reward, "shop_item:" + data.ID);
      PopupManager::Instance()->ShowRewards(reward);
    }
  }
  // Written in local time, because AbleToGetDailyReward compares it with the local day.
  PlayData::MyData().SetLastDailyRewardReceiveDate(
      NetworkManager::GetCurrentTime().ToLocalTime().ToString(DayPattern));
  PlayData::SaveToServer(SaveReason::buyShopItem);
  if (const Ref<ShopPopup> shop = PopupManager::Instance()->CurrentShopPopup) shop->RefreshDailyRewardUI();
}

void ShopManager::BuyDecoPackage() {
  const Product row = GameData::FindShopProduct("decopackage");
  if (!row) return;
  TryBuyProduct(row->ID, {this, [this, row] { OnBuyProduct(*row); }});
}

void ShopManager::BuyDecoResource(DecoResource resource) {
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.title.check"), Locale::Get("ui.popup.buyconfirm"),
                                    Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"), Unowned{[resource] {
                                      // The balance is checked once the player has said yes, not
                                      // when the question opens, since it may change in between.
                                      if (!PlayData::HaveGem(DecoResourcePrice)) {
                                        PopupManager::Instance()->AlertError("no_resource");
                                        return;
                                      }
                                      PlayData::AddGem(-DecoResourcePrice, "buyDecoResource");
                                      // The reward row is found by the enum's name, so renaming a
                                      // DecoResource value also changes the key that the table
                                      // must hold.
                                      const std::string key = Format("shop_{0}_1000", EnumName(resource));
                                      const Reward reward = RewardBoxData::Find(key);
                                      if (!reward) return;
                                      PlayData::AddReward(reward, "buyDecoResource");
                                      PopupManager::Instance()->ShowRewards(reward);
                                    }});
}

}  // namespace pt
