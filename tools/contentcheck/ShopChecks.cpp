/*
 * Checks the shop's products against the rewards, texts and icons that they depend on. Price,
 * reward, name and id rules apply to every product; the icon and the contents are examined only
 * for visible products whose reward row exists. Lucky boxes are collected in table order during
 * the same pass and compared with the expected order afterwards. A product is tied to its reward
 * by sharing its id, and its texts are found under "shopItem." and that id.
 */
#include "contentcheck/Checks.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/catalogue/ShopProductData.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "shopProducts";
using Category = ShopProductCategory;

void CheckPrice(const Row& row, const ShopProductData& product) {
  // Nothing is charged for cash, so only the limit keeps such a product from being endless.
  row.Require(product.currency != CurrencyType::Cash || product.limit > 0 ||
                  product.category == Category::dailyReward,
              "a cash product needs a limit");
  row.Require(product.currency != CurrencyType::Gold, "nothing can be priced in gold");
  // The remaining rules concern gem prices only.
  if (product.currency != CurrencyType::Gem) return;
  row.Require(product.category == Category::gold || product.category == Category::luckyBox,
              "only gold and lucky boxes can be priced in gems");
  // Half of an odd price is not a whole number: 30 gives 15, but 25 has no exact half.
  row.Require(product.category != Category::luckyBox || product.price % 2 == 0,
              "the daily draw halves its price");
}

// An offer's description is given one argument for each thing in it.
int DescriptionArguments(const ShopProductData& product, const RewardBoxData& reward) {
  // Zero means that the description may not contain any placeholder.
  if (product.category != Category::suggestion) return 0;
  if (product.ID.ends_with("ship02") || product.ID == GameData::SuggestionFacilityUnlock) return 2;
  // Gems and gold add one argument each when present, whatever the amount. One costume part, two
  // items and 100 gems without gold make 1 + 2 + 1 + 0 = 4, which allows {0} to {3}.
  return static_cast<int>(reward.costumeDic.size() + reward.invenItemDic.size()) + (reward.gem > 0) +
         (reward.gold > 0);
}

void CheckContents(const Row& row, const ShopProductData& product, const RewardBoxData& reward) {
  const std::string text = "shopItem." + product.ID;
  // TastePackage follows the costume rules whatever its category, and since that branch comes
  // first below, the rules of its own category are passed over.
  const bool showsCostume = product.category == Category::costume || product.ID == GameData::TastePackage;
  if (showsCostume || product.category == Category::package || product.category == Category::suggestion) {
    row.NeedsText(text + ".description", DescriptionArguments(product, reward));
  }
  if (showsCostume) {
    row.Require(!reward.costumeDic.empty() && reward.invenItemDic.empty(),
                "must hold costume parts, and no items");
  } else if (product.category == Category::package) {
    row.NeedsText(text + ".catname");
    // An empty item list gives null, which fails the check below just as an unknown item does.
    const InvenItemInfo* first =
        reward.invenItemDic.empty() ? nullptr : GameData::FindItem(reward.invenItemDic.begin()->first);
    row.Require(first && first->category == InvenItemCategory::CatItem,
                "its first item must be a cat's favourite");
  } else if (product.category == Category::suggestion) {
    row.Require(product.valueDisplay > 0, "an offer needs a valueDisplay");
    // The gold line is a text of its own, required only when the offer pays gold.
    if (reward.gold > 0) row.NeedsText("ui.IAPSuggestionPopup.GoldDesc." + product.ID, 1);
  } else if (product.category == Category::gold) {
    row.Require(reward.goldSecond > 0, "must pay goldSecond");
  } else if (product.category == Category::gem) {
    // The product "x" needs a product "x_event". Only visible products come here, so a hidden twin
    // is not asked for a twin of its own.
    row.Require(GameData::FindShopProduct(product.ID + "_event") != nullptr,
                "needs a twin for the gem bonus");
  }
}

}  // namespace

void CheckShop(Report& report, GameData& game) {
  const auto ids = report.UniqueIds(Table, game.shopProducts, &ShopProductData::ID);
  report.RequireIds(Table, ids, game.alwaysOpenCatPackage);
  report.RequireIds(Table, ids, game.alwaysOpenCostumePackage);
  report.RequireIds(Table, ids,
                    {"suggestion_tubelent", "suggestion_catbooster", "suggestion_ship01", "suggestion_ship02",
                     "suggestion_facilityunlock", "decopackage", "deco_ss", "seasoneventpoint_small",
                     "seasoneventpoint_large", "costume_rare_3", "costume_special_1", "costume_special_2",
                     "costume_special_3_new"});
  std::vector<std::string> luckyBoxes;
  for (const auto& product : game.shopProducts) {
    const Row row = report.At(Table, product->ID);
    CheckPrice(row, *product);
    row.NeedsReward(product->ID);
    row.NeedsText("shopItem." + product->ID);
    // Collected before hidden products are skipped, so they count in the order too.
    if (product->category == Category::luckyBox) luckyBoxes.push_back(product->ID);
    // The offers' corner sorts them by these words.
    const size_t ship = product->ID.find("ship");
    // For "suggestion_ship01" the search gives 11 and the tail "ship01", which must be in
    // suggestionShips exactly. The npos test has to come first, because substr throws on that
    // position.
    const bool namesShip =
        ship != std::string::npos && std::ranges::count(game.suggestionShips, product->ID.substr(ship)) == 0;
    const bool namesBooster =
        product->ID.find("catbooster") != std::string::npos && product->ID != "suggestion_catbooster";
    row.Require(
        product->category != Category::suggestion || (!namesShip && !namesBooster),
        "only the ships' and the cat booster's offers may have \"ship\" or \"catbooster\" in their id");
    // A missing reward has been reported above, and CheckContents needs the row itself.
    if (!product->visible || !RewardBoxData::IsExist(product->ID)) continue;
    row.NeedsIcon(ShopProductData::IconKey(product->ID));
    CheckContents(row, *product, *RewardBoxData::Get(product->ID));
  }
  // The comparison is exact: a fourth lucky box, a missing one or a swapped pair is a fault.
  report.At(Table).Require(
      luckyBoxes == std::vector<std::string>{"free_lucky_box", "rare_lucky_box_01", "costume_box_01"},
      "the lesson points at the lucky boxes in the order free, rare, costume");
  // One fault covers all three tables, and its place is that of the first.
  report.At("shopPackageAnims")
      .Require(
          !game.shopPackageAnims.empty() && !game.shopLuckyBoxAnims.empty() && !game.shopCostumeAnims.empty(),
          "each of the shop's three animation tables needs a row");
}

}  // namespace pt::contentcheck
