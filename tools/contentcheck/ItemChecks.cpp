/*
 * Checks the inventory items, the effects that some of them have and the prices for trading by
 * grade. CheckItems first makes sure that the ids the game asks for by name exist. CheckItem then
 * follows each item to the table that gives it a use, which depends on its category: cats,
 * facilities or item effects.
 */
#include "contentcheck/Checks.h"

namespace pt::contentcheck {

namespace {

constexpr char Table[] = "invenItems";

void CheckItem(const Row& row, const InvenItemInfo& item, const GameData& game) {
  row.NeedsText("CatItem." + item.name);
  row.NeedsIcon(EnumName(item.category) + "." + item.name);
  switch (item.category) {
    case InvenItemCategory::CatItem:
      row.Require(std::ranges::count(game.catBaseDatas, item.name, &CatBaseData::favoriteCatItem) > 0,
                  "is no cat's favourite");
      break;
    case InvenItemCategory::FacilityAddOn:
      // An add-on is tied to its facility only through its name, which must equal the key that
      // some facility builds for add-on 1 or 2.
      row.Require(std::ranges::any_of(game.facilityBaseDatas,
                                      [&](const FacilityBaseData& facility) {
                                        return item.name == facility.AddOnItemKey(1) ||
                                               item.name == facility.AddOnItemKey(2);
                                      }),
                  "belongs to no facility");
      break;
    case InvenItemCategory::CatEffect:
      // The link is tested from both ends: here each effect item needs exactly one row, and
      // CheckItems reports a row that names no item.
      row.Require(std::ranges::count(game.itemEffectDatas, item.name, &ItemEffectData::itemId) == 1,
                  "needs a row in itemEffectDatas");
      row.NeedsText("ui.ItemInfoPopup." + item.name);
      break;
    case InvenItemCategory::Resource: row.NeedsText("ui.popup.reward." + item.name + ".desc"); break;
    // Fails on purpose for each item that was left without a category.
    case InvenItemCategory::None: row.Require(false, "has no category");
  }
}

void CheckTradePrices(Report& report, const std::string& table, const std::vector<TradeData>& prices) {
  for (const Grade grade : {Grade::Normal, Grade::Rare, Grade::Special, Grade::SuperSpecial}) {
    const auto price = std::ranges::find(prices, grade, &TradeData::grade);
    // A missing grade stops at the first test, before the iterator is read. Selling at 50 and
    // buying at 50 passes; selling at 51 or at 0 does not.
    report.At(table, EnumName(grade))
        .Require(price != prices.end() && price->sell > 0 && price->sell <= price->buy,
                 "needs a selling price that is no higher than its buying price");
  }
}

}  // namespace

void CheckItems(Report& report, GameData& game) {
  report.RequireIds(Table, report.UniqueIds(Table, game.invenItems, &InvenItemInfo::name),
                    {"churu", "catnip", "skein", "adTicket", "freeItemGachaTicket", "sandGlass",
                     "seasonEventPoint", "seasonEventPass", "wood", "cloth", "seed", "shootingStar",
                     "giantCandy", GameData::TutorialInviteItemKey, "snack_tuna", "fishing_flower"});
  for (const InvenItemInfo& item : game.invenItems) CheckItem(report.At(Table, item.name), item, game);
  for (const ItemEffectData& effect : game.itemEffectDatas) {
    const Row row = report.At("itemEffectDatas", effect.itemId);
    row.Require(GameData::FindItem(effect.itemId), "is no item");
    // Both ends are excluded, so 0 and 60 are reported.
    row.Require(effect.durationMinutes > 0 && effect.durationMinutes < 60, "must last less than an hour");
    row.NeedsText("catEffect." + EnumName(effect.effect));
    row.NeedsIcon("CatEffect." + EnumName(effect.effect));
  }
  // Cats' and costumes' tables follow the same rule, and the table name passed along tells their
  // findings apart.
  CheckTradePrices(report, "tradePriceData", game.tradePriceData);
  CheckTradePrices(report, "costumeTradePriceData", game.costumeTradePriceData);
}

}  // namespace pt::contentcheck
