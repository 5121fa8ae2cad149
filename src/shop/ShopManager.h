#pragma once

// The shop: what is on sale, and every way of taking it. One class, in a file per topic:
//
//   ShopManager.cpp            the catalogue: the lists by category, the event products, prices
//   ShopManagerBuying.cpp      granting a product, the daily gift and the decoration goods
//   ShopManagerLuckyBoxes.cpp  draws from the lucky boxes, their mileage and the rate-up ceiling
//   ShopManagerOffers.cpp      the day-long offers that the next locked facility brings
//
// The live-event reader fills the event lists; the shop screen rebuilds its lists from them each time it
// opens.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/CostumeRotation.h"
#include "foundation/catalogue/SearchTypes.h"
#include "foundation/collections/Lists.h"
#include "foundation/singletons/Singleton.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

class Facility;
class RewardBoxData;
class SaveData;
struct SuggestionShopData;
class Text;

class ShopManager : public Singleton<ShopManager> {
 public:
  using Product = std::shared_ptr<ShopProductData>;
  using ProductList = std::vector<Product>;
  using Reward = std::shared_ptr<RewardBoxData>;

  // The id of the item lucky box, of the costume box and of the hourly free box.
  static constexpr char LuckyBoxId[] = "rare_lucky_box_01";
  static constexpr char CostumeBoxId[] = "costume_box_01";
  static constexpr char FreeLuckyBoxId[] = "free_lucky_box";
  // The cooldown of the free box.
  static constexpr char FreeLuckyBoxCooldown[] = "free_lucky_box";
  // Gems for one of the decoration resources.
  static constexpr int DecoResourcePrice = 200;

  // Set by the lucky-box screens: they take their cat away while a draw runs, and bring it back after.
  Action<> onGachaStarted;
  Action<> onGachaFinished;
  // The cat that the open preview screen shows; the box-opening scene shows the same one. Blank means any.
  std::string deliveryCatKey;

  // Filled from the server's event configuration.
  std::vector<std::shared_ptr<EventShopProductInfo>> eventShopCostumeProductInfos;
  std::vector<std::shared_ptr<EventShopProductInfo>> eventShopPackageProductInfos;
  std::vector<std::shared_ptr<EventCostumeInfo>> eventCostumes;
  std::vector<std::shared_ptr<EventRateUpCatInfo>> eventRateUpCatInfos;
  std::shared_ptr<EventGemBonusInfo> eventGemBonusInfo;
  std::vector<std::shared_ptr<EventGemBonusInfo>> eventGemBonusInfos;
  ShopCostumeRotationInfo costumeRotationInfo;

  // What the shop lists, by category.
  ProductList packageDataList;
  ProductList suggestionPackageDataList;
  ProductList costumeSetDataList;
  ProductList costumeSetRotationDataList;
  ProductList luckyBoxDataList;
  ProductList adTicketDataList;
  ProductList goldDataList;
  ProductList gemProductDataList;
  ProductList eventGemProductDataList;
  ProductList dailyRewardDataList;
  std::map<ShopProductCategory, ProductList*> productTable;

  bool IsInitialized() const { return initialized; }

  // The catalogue.
  void Init();
  // This week's costume sets, while the catalogue and the remote settings both switch the rotation on. The
  // server's rotation settings build it again when they arrive.
  static bool IsCostumeRotationOn();
  void BuildCostumeRotation();
  void UpdateEventProducts();
  void AddDefaultShopProducts();
  void AddProductToList(ProductList& list, const EventShopProductInfo& item);
  void AddProductToList(ShopProductCategory category, const std::string& productId);
  static void RemoveProductFromList(ProductList& list, const EventShopProductInfo& item);
  static void RemoveSuggestionProductFromList(ProductList& list);

  // Each grant of a product is counted in the inventory, under the product's id. An event product that the
  // shop builds has no limit of its own, so the catalogue row of the same id gives it.
  static bool IsShopProductLimitReached(const ShopProductData& data);
  static bool IsShopProductLimitReached(const std::string& productId);
  static bool IsProductOnEvent(const EventShopProductInfo& eventProduct);
  std::shared_ptr<EventRateUpCatInfo> CurrentEventRateUpCatInfo() const {
    return FindFirst(eventRateUpCatInfos,
                     [](const PTEventInfo& info) { return PTEventInfo::IsOnEvent(&info); });
  }
  std::shared_ptr<EventGemBonusInfo> EventGemBonusInfo() const;
  bool IsGemBonusEvent() const;
  static bool IsRateUpCatValid(const EventRateUpCatInfo& info);
  std::shared_ptr<EventCostumeInfo> GetEventCostumeInfo(const std::string& costumeKey) const;
  // Writes the price of a product; `mul` gives a multiple of it, such as the former price of an offer.
  void UpdatePriceText(const ShopProductData& data, Text& text, float mul) const;
  std::string PriceText(const ShopProductData& data, float mul = 1) const;
  // The product whose store price a product for money is sold at: itself, or the one that its event names.
  ShopProductData CashPriceProduct(const ShopProductData& data) const;
  // The product whose price one of the week's costume sets is sold at, by the set's grade and its number
  // of parts; a grade that the shop has no price for is sold as a special set.
  static std::shared_ptr<ShopProductData> RotationPriceProduct(Grade grade, int count);
  static std::shared_ptr<ShopProductData> RotationPriceProduct(const std::string& setName);
  // What the store asks for a product for money, such as "US$2.99"; "Free" for one without a price.
  static std::string StorePriceLabel(const ShopProductData& data, float mul = 1);

  // Buying.
  // A product for money goes through the store's sheet, which grants it on Buy and does nothing on Cancel;
  // any other product is granted at once.
  static void TryBuyProduct(const std::string& productId, const Action<>& onBuy);
  // Refuses a product at its limit ("limit_reached") and a Gold or Gem price that the player cannot pay
  // ("no_gold", "no_gem"), changing nothing.
  void OnBuyProduct(const ShopProductData& data, const Action<Reward>& onSuccess = {},
                    const Action<const std::string&>& onFail = {});
  void GiveDailyReward(const ShopProductData& data, bool giveBaseReward);
  // Whether the daily gift may be collected: the day it was last collected lies before `localToday`.
  static bool AbleToGetDailyReward(const SaveData& save, DateTime localToday);
  void BuyDecoPackage();
  void BuyDecoResource(DecoResource resource);

  // Lucky boxes.
  void FreeGacha(const ShopProductData& data, const Action<>& onGacha);
  void FreeGachaByTicket(const ShopProductData& data, const Action<>& onGacha);
  void FreeGachaByAd(const ShopProductData& data, const Action<>& onGacha,
                     const Action<>& onWatchAdWithTicket);
  void DoFreeGachaByAd(const ShopProductData& data, const Action<>& onGacha,
                       const Action<>& onWatchAdWithTicket);
  static void SetFreeGachaCooldown();
  // Whether the next single draw of the item box is the quest's free one.
  static bool IsTutorialFreeGacha(const ShopProductData& data, int gachaCount);
  static int GachaCost(const ShopProductData& data, int gachaCount, bool isDiscount, bool isDaily);
  // False when it was refused for want of gems.
  bool PaidGacha(const ShopProductData& data, int gachaCount, bool isDiscount, bool isDailyGacha,
                 bool isDailyCostumeGacha, const std::string& rateUpCat);
  void Gacha(const ShopProductData& data, int count, const std::string& rateUpCat);
  Reward ProcessGachaCeiling(const std::string& rateUpCat);
  void TryResetRateUpCatGachaCeiling();

  // Timed offers. Each runs for a day from when the facility unlock screen first shows it.
  void TryResetIAPSuggestion();
  static std::string GetSuggestionShopProductId(const std::string& facilityKey);
  static void AddSuggestionShopItem(const std::string& shopItemID);
  static bool IsIAPSuggestionValid(const SuggestionShopData* data);
  static bool IsTransferSuggestionValid(const SuggestionShopData* data);
  static bool CheckBoughtSuggestionProduct(const std::string& facilityKey, const std::string& productId);
  static bool IsSuggestionFacility(const Facility& facility);
  static std::shared_ptr<SuggestionShopData> FindSuggestionShopData(const Facility& facility);
  static Product GetAvailableSuggestionShopData(const Facility& facility);
  // The offers that the shop lists now: those of the first saved offer that still runs.
  ProductList AvailableSuggestions() const;
  // An offer still below its limit runs, a cat is featured, or the gem bonus is on: the shop button says so.
  bool HasLimitedOffer() const;

 private:
  void ListDefaultRow(const Product& row);
  void AddSuggestionProducts();
  static Product MakeRotationProduct(const std::string& setName);
  static void FillRotationReward(RewardBoxData& reward, const std::string& setName);
  bool initialized = false;
};

}  // namespace pt
