/*
 * Answers questions about the loaded catalogue in three ways: filtered lists of row pointers,
 * lookups by key, and figures worked out from a table together with the player's state. The lists
 * share one filter on isOpen, and several decoration queries share IsOffered, which also lets
 * closed rows through in the developer view. The keyed lookups read the indexes that Initialize
 * builds, so it has to run first.
 */
#include <algorithm>
#include <stdexcept>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/GameHooks.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"

namespace pt {

// The catalogue's views and lookups.

namespace {

// The pointers lead into `table`, which must therefore outlive them and not be resized while they
// are in use.
template <class Row>
std::vector<Row*> Rows(std::vector<Row>& table, bool withClosed) {
  return FindRows(table, [withClosed](const Row& row) { return withClosed || row.isOpen; });
}

std::vector<std::string> SetNames(const std::vector<DecoSetData*>& sets) {
  std::vector<std::string> names;
  for (const DecoSetData* set : sets) names.push_back(set->setName);
  return names;
}

bool IsOffered(const DecoItem* deco) { return deco->isOpen || GameData::IsDeveloperView(); }

// Any mode but Buy reads the sell price, TradeMode::None included.
int TradePrice(const std::vector<TradeData>& prices, Grade grade, TradeMode mode) {
  const TradeData* row = FindRow(prices, [grade](const TradeData& price) { return price.grade == grade; });
  if (!row) throw std::out_of_range(Format("no trade price for grade {0}", grade));
  return mode == TradeMode::Buy ? row->buy : row->sell;
}

// Clamps the level to the list: with {10, 20, 30}, -1 gives 10 and 7 gives 30. The lower clamp
// comes first because a negative number turned into size_t would be huge and pick the last entry.
// For an empty list size() - 1 wraps round, and at() throws.
int LimitAt(const std::vector<int>& limits, int level) {
  return limits.at(std::min<std::size_t>(std::max(level, 0), limits.size() - 1));
}

}  // namespace

bool GameData::IsDeveloperView() { return GameHooks::isDeveloperView(); }

std::vector<CatBaseData*> GameData::DevCatBaseDatas() { return Rows(catBaseDatas, true); }
std::vector<CatBaseData*> GameData::OpenCatBaseDatas() { return Rows(catBaseDatas, false); }
std::vector<CatBaseData*> GameData::AllCatBaseDatas() { return Rows(catBaseDatas, IsDeveloperView()); }

std::vector<InvenItemInfo*> GameData::DevInvenItems() { return Rows(invenItems, true); }
std::vector<InvenItemInfo*> GameData::OpenInvenItems() { return Rows(invenItems, false); }
std::vector<InvenItemInfo*> GameData::AllInvenItems() { return Rows(invenItems, IsDeveloperView()); }

std::vector<InvenItemInfo*> GameData::RandomBoxItems() {
  std::vector<InvenItemInfo*> items = AllInvenItems();
  std::erase_if(items, [](const InvenItemInfo* item) { return !item->isRandomBox; });
  return items;
}

std::vector<DecoSetData*> GameData::DevDecoSetDatas() { return Rows(decoSetDatas, true); }
std::vector<DecoSetData*> GameData::OpenDecoSetDatas() { return Rows(decoSetDatas, false); }
std::vector<DecoSetData*> GameData::AllDecoSetDatas() { return Rows(decoSetDatas, IsDeveloperView()); }
std::vector<DecoItem*> GameData::OpenDecoItems() { return Rows(decoItems, false); }
std::vector<DecoItem*> GameData::AllDecoItems() { return Rows(decoItems, IsDeveloperView()); }

std::vector<std::string> GameData::DecoSetNames() { return SetNames(DevDecoSetDatas()); }
std::vector<std::string> GameData::OpenDecoSetNames() { return SetNames(OpenDecoSetDatas()); }
std::vector<std::string> GameData::AllDecoSetNames() { return SetNames(AllDecoSetDatas()); }

DecoSetMap GameData::GetDecoSetsToShow() const {
  DecoSetMap shown;
  for (const auto& [setName, decos] : decoSetItems) {
    // One offered decoration brings in its whole set: with 1 of 5 open, all 5 are shown. A set
    // with none is left out.
    if (std::ranges::any_of(decos, IsOffered)) shown.Add(setName, decos);
  }
  return shown;
}

std::vector<DecoItem*> GameData::GetOpenDecos(const std::string& setId) const {
  // A local copy, so the erasing below leaves the index whole.
  std::vector<DecoItem*> decos = decoSetItems.ValueOr(setId);
  std::erase_if(decos, [](const DecoItem* deco) { return !IsOffered(deco); });
  return decos;
}

InvenItemInfo* GameData::FindItem(std::string_view itemKey) { return Instance().itemsByName.Find(itemKey); }

DecoItem* GameData::FindDecoItem(std::string_view itemKey) {
  DecoItem* deco = Instance().decosByName.Find(itemKey);
  // The null test comes first because IsOffered reads the row.
  return deco && IsOffered(deco) ? deco : nullptr;
}

DecoItem* GameData::FindDecoItemByTemplateName(std::string_view objectName) {
  const std::size_t blank = objectName.find(' ');
  // "bench (2)" is cut at position 5 to "bench". Without a blank, find gives npos and substr keeps
  // the whole name. A leading blank would leave an empty key, so such a name is passed on uncut.
  return FindDecoItem(blank == 0 ? objectName : objectName.substr(0, blank));
}

std::shared_ptr<ShopProductData> GameData::FindShopProduct(std::string_view id) {
  const auto* product = Instance().productsById.Find(id);
  return product ? *product : nullptr;
}

const QuestData* GameData::FindQuest(std::string_view id) { return Instance().questsById.Find(id); }

int GameData::MainQuestIndex(std::string_view id) {
  const GameData& data = Instance();
  const QuestData* quest = data.mainQuestsById.Find(id);
  // The rows lie side by side, so the distance from the first is the index: the third quest gives
  // 2.
  return quest ? static_cast<int>(quest - data.mainQuests.data()) : -1;
}

const ItemEffectData* GameData::GetCatEffectFromItem(std::string_view itemKey) const {
  const auto* effect =
      FindRow(itemEffectDatas, [&](const ItemEffectData& row) { return row.itemId == itemKey; });
  if (!effect) Log::Error(Format("GetCatEffectFromItem: effect not found:{0}", itemKey));
  return effect;
}

int GameData::GetCatItemTradePrice(Grade grade, TradeMode mode) {
  return TradePrice(Instance().tradePriceData, grade, mode);
}

int GameData::GetCostumeTradePrice(Grade grade, TradeMode mode) {
  return TradePrice(Instance().costumeTradePriceData, grade, mode);
}

int GameData::CurrentMaxMileage() const {
  return LimitAt(MaxMileageLimits, PlayData::MyData().MileageLevel());
}

int GameData::CurrentMaxCostumeMileage() const {
  return LimitAt(MaxCostumeMileageLimits, PlayData::MyData().CostumeMileageLevel());
}

// The remote value is not read while the local switch is off.
int GameData::LastIslandIndex() const { return island5Open && RemoteConfigIsland5Open() ? 5 : 4; }

int GameData::NextRepeatScore() const {
  const int lastScore = miniGameRewardDatas.at(miniGameRewardDatas.size() - 1).score;
  // Widened to 64 bits so that the product below cannot overflow before ClampToInt brings it into
  // range. With a last score of 1000, a step of 500 and a count of 2, the result is 1000 + 500 * 3
  // = 2500.
  const std::int64_t repeats = std::int64_t{PlayData::MyData().MiniGameRepeatRewardCount()} + 1;
  return ClampToInt(lastScore + miniGameRepeatScore * repeats);
}

std::string GameData::GetVersionInfo() {
  return Format("{0} ({1})", PTUtility::GetVersionName(), PTUtility::GetVersionCode());
}

std::string GameData::Publisher() {
  return Device::PackageId() == AppIdPlovertide ? "plovertide" : "unknown";
}

std::string GameData::ReviewURL() { return Format("{0}?id={1}", AndroidLinkPlovertide, Device::PackageId()); }

std::string GameData::FirebaseCouponURL() {
  // Both must hold, so a build that is not a debug build uses the production address whatever the
  // hook says.
  const bool useDevDatabase = Runtime::IsDebugBuild() && GameHooks::isDevDatabase();
  return useDevDatabase ? FirebaseCouponDevURL : FirebaseCouponProdURL;
}

}  // namespace pt
