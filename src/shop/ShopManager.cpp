/*
 * Fills the shop's lists from the catalogue and from the event records, and finds the limit and
 * price of what is listed. Init ties categories to their lists and has to come first, since a
 * rebuild clears and fills the lists through that table. UpdateEventProducts then starts over from
 * the catalogue rows and lets the event records add to them or take from them. The rotation's sets
 * are kept in a list outside the table, so such a rebuild leaves them alone. Products built here
 * for events and for the rotation are given no price or limit, so both are looked up by id when
 * they are asked for.
 */
#include "shop/ShopManager.h"

#include <array>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/CostumeSetData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

// Marks the id of a rotation product. CashPriceProduct cuts it off again to get the set's name, so
// ids must be built and read with this same prefix.
constexpr std::string_view RotationPrefix = "rotation_";

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}

// Hands out the catalogue's own row, not a copy, so a caller can tell by its address whether it
// already holds that row. Null when the id is unknown.
ShopManager::Product FindRow(const std::string& id) {
  for (const ShopManager::Product& row : GameData::Instance().shopProducts) {
    if (row->ID == id) return row;
  }
  return nullptr;
}

// A costume entered with a count of zero is not held, and a null reward holds nothing. Contains is
// asked first, so At is reached only for a key that is there.
bool HoldsCostume(const std::shared_ptr<RewardBoxData>& reward, const std::string& costumeKey) {
  return reward && reward->costumeDic.Contains(costumeKey) && reward->costumeDic.At(costumeKey) > 0;
}

}  // namespace

REGISTER_COMPONENT(ShopManager);

// Runs its body once: AddDefaultShopProducts appends without clearing, so a second pass would list
// the rows twice.
void ShopManager::Init() {
  if (initialized) return;
  // The table points at this object's own lists. It has to be filled before the rows are listed,
  // because ListDefaultRow drops a row whose category it does not find here.
  productTable = {{ShopProductCategory::package, &packageDataList},
                  {ShopProductCategory::costume, &costumeSetDataList},
                  {ShopProductCategory::luckyBox, &luckyBoxDataList},
                  {ShopProductCategory::adTicket, &adTicketDataList},
                  {ShopProductCategory::gold, &goldDataList},
                  {ShopProductCategory::gem, &gemProductDataList},
                  {ShopProductCategory::gemBonus, &eventGemProductDataList},
                  {ShopProductCategory::dailyReward, &dailyRewardDataList},
                  {ShopProductCategory::suggestion, &suggestionPackageDataList}};
  AddDefaultShopProducts();
  BuildCostumeRotation();
  initialized = true;
}

bool ShopManager::IsCostumeRotationOn() {
  return GameData::Instance().useShopCostumeRotation && GameData::RemoteConfigUseCostumeRotation();
}

void ShopManager::BuildCostumeRotation() {
  if (!IsCostumeRotationOn()) return;
  costumeSetRotationDataList.clear();
  const std::array<std::string, 3> remoteSets = {GameData::RemoteConfigCostumeRotationSet1(),
                                                 GameData::RemoteConfigCostumeRotationSet2(),
                                                 GameData::RemoteConfigCostumeRotationSet3()};
  if (std::ranges::all_of(remoteSets, [](const std::string& set) { return set.empty(); })) {
    // The week's sets follow the server's order; until it has come there are none to sell.
    if (costumeRotationInfo.data.empty()) return;
    // The current time picks the week, so the same server settings give other sets when the list
    // is built later.
    for (const SimpleCostumeSet& set :
         CostumeData::Instance().GetCurrentCostumeRotation(NetworkManager::GetCurrentTime()))
      costumeSetRotationDataList.push_back(MakeRotationProduct(set.name));
    return;
  }
  // The remote settings name the sets themselves; the columns they leave blank sell the ballet set.
  for (int i = 0; i < GameData::Instance().shopRotationColumn; ++i)
    costumeSetRotationDataList.push_back(MakeRotationProduct("balletSet"));
  // The shorter of the two lengths bounds the loop. With two columns the third setting is ignored;
  // with four, the last column keeps the ballet set. A blank or unknown name also leaves its
  // column as it was, so "a", "", "b" over three columns sells a, ballet, b.
  for (size_t i = 0; i < remoteSets.size() && i < costumeSetRotationDataList.size(); ++i) {
    const std::string& name = remoteSets[i];
    if (name.empty()) continue;
    if (!CostumeSetData::Instance().Find(name)) {
      Log::Error("no costume set named: " + name);
      continue;
    }
    // The pointer is shared with the list, so these lines change the listed product in place. Its
    // rewards are cleared first because FillRotationReward only adds, and the ballet parts would
    // otherwise be sold along with the named set.
    const Product& product = costumeSetRotationDataList[i];
    product->ID = std::string(RotationPrefix) + name;
    product->costumeRotationReward->costumeDic.Clear();
    FillRotationReward(*product->costumeRotationReward, name);
  }
}

// The product's id carries the prefix while its reward's id is the bare set name. No price is set
// here, which is what sends CashPriceProduct to the price of the set's grade.
ShopManager::Product ShopManager::MakeRotationProduct(const std::string& setName) {
  auto product = std::make_shared<ShopProductData>();
  product->ID = std::string(RotationPrefix) + setName;
  product->category = ShopProductCategory::costume;
  product->currency = CurrencyType::Cash;
  product->isOpen = true;
  product->costumeRotationReward = std::make_shared<RewardBoxData>();
  product->costumeRotationReward->ID = setName;
  FillRotationReward(*product->costumeRotationReward, setName);
  if (GameData::Instance().debugCostumeRotation) Log::Warning(setName + " is rotation!");
  return product;
}

// Takes one of each part whose name contains the set's name. Entries already in the reward stay.
void ShopManager::FillRotationReward(RewardBoxData& reward, const std::string& setName) {
  // Straight into the map: putting the set on sale announces nothing.
  for (const CostumePartData* part : CostumeData::Instance().All()) {
    if (Strings::Contains(part->name, setName)) reward.costumeDic[part->name] = 1;
  }
}

// Decides whether a catalogue row is on sale without any event. A daily reward skips the tests of
// visibility and limit, so it stays listed after it has been collected; other rows must pass both.
void ShopManager::ListDefaultRow(const Product& row) {
  const auto list = productTable.find(row->category);
  if (row->category != ShopProductCategory::dailyReward) {
    if (!row->visible || list == productTable.end()) return;
    if (row->limit > 0 && IsShopProductLimitReached(*row)) return;
  }
  if (list == productTable.end()) return;
  // For such a row isOpen alone decides, and the always-open lists below are not consulted.
  if (row->useDBOpen) {
    if (row->isOpen) list->second->push_back(row);
    return;
  }
  const GameData& data = GameData::Instance();
  // Packages and costume sets need to be named in their always-open list; rows of the other
  // categories go straight in.
  if (row->category == ShopProductCategory::package) {
    if (!Contains(data.alwaysOpenCatPackage, row->ID)) return;
    if (data.debugAlwaysOpenPackage) Log::Warning("!!!product " + row->ID + " is in alwaysOpenCatPackage");
  } else if (row->category == ShopProductCategory::costume) {
    if (!Contains(data.alwaysOpenCostumePackage, row->ID)) return;
    if (data.debugAlwaysOpenPackage)
      Log::Warning("!!!product " + row->ID + " is in alwaysOpenCostumePackage");
  }
  list->second->push_back(row);
}

void ShopManager::AddDefaultShopProducts() {
  for (const Product& row : GameData::Instance().shopProducts) ListDefaultRow(row);
}

// The lists must be emptied first, as the default rows are appended. The events come after those
// rows because an event that is over, or whose product is at its limit, also takes away a default
// row with the same id.
void ShopManager::UpdateEventProducts() {
  for (auto& [category, list] : productTable) list->clear();
  AddDefaultShopProducts();

  // An event sells only what has a catalogue row. For an id without one, `dropUnknown` chooses
  // whether a listed product of that id is removed, as for costumes, or left, as for packages.
  const auto addEvents = [this](const std::vector<std::shared_ptr<EventShopProductInfo>>& events,
                                ProductList& list, bool dropUnknown, std::string_view missingLine) {
    for (const auto& event : events) {
      const Product row = FindRow(event->id);
      if (!row) {
        Log::Warning(std::string(missingLine) + event->id);
        if (dropUnknown) RemoveProductFromList(list, *event);
      } else if (!IsProductOnEvent(*event) || IsShopProductLimitReached(*row)) {
        RemoveProductFromList(list, *event);
      } else {
        Log::Warning("show " + event->id);
        AddProductToList(list, *event);
      }
    }
  };
  addEvents(eventShopCostumeProductInfos, costumeSetDataList, true, "no costume data: ");
  addEvents(eventShopPackageProductInfos, packageDataList, false, "no package data: ");
  AddSuggestionProducts();
}

// Builds a product with an id and a category but no price or limit. If the id is already listed,
// the listed product stays and the new one is dropped, so a full catalogue row is not replaced by
// a bare one.
void ShopManager::AddProductToList(ProductList& list, const EventShopProductInfo& item) {
  auto product = std::make_shared<ShopProductData>();
  product->ID = item.id;
  product->category =
      item.type == ShopProductCategory::package ? ShopProductCategory::package : ShopProductCategory::costume;
  product->currency = CurrencyType::Cash;
  product->visible = true;
  if (FindFirst(list, [&](const ShopProductData& row) { return row.ID == item.id; })) {
    return Log::Warning(Format("target {0} already added", item.ToString()));
  }
  list.push_back(product);
  Log::Warning("Added " + product->ID);
}

void ShopManager::AddProductToList(ShopProductCategory category, const std::string& productId) {
  ProductList& list = category == ShopProductCategory::package ? packageDataList : costumeSetDataList;
  if (FindFirst(list, [&](const ShopProductData& row) { return row.ID == productId; })) {
    return Log::Warning("target " + productId + " already added");
  }
  auto product = std::make_shared<ShopProductData>();
  product->ID = productId;
  product->category = category;
  product->currency = CurrencyType::Cash;
  product->visible = true;
  list.push_back(product);
  Log::Warning("Added " + productId);
}

// Removes the first product with the item's id. Finding none is ordinary, as an ended event asks
// for this on each rebuild, and the list is then unchanged.
void ShopManager::RemoveProductFromList(ProductList& list, const EventShopProductInfo& item) {
  Log::Warning(Format("RemoveProductFromList: {0}, ", item.ToString()));
  const auto found = std::ranges::find_if(list, [&](const Product& row) { return row->ID == item.id; });
  if (found == list.end()) return Log::Warning(Format("target {0} does not exists, remove item", item.id));
  list.erase(found);
}

// Goes by the id's text alone, and takes out all matches rather than the first.
void ShopManager::RemoveSuggestionProductFromList(ProductList& list) {
  std::erase_if(list, [](const Product& row) { return Strings::Contains(row->ID, "suggestion"); });
}

bool ShopManager::IsShopProductLimitReached(const ShopProductData& data) {
  if (data.category == ShopProductCategory::dailyReward) return false;
  int limit = data.limit;
  // A product built for an event carries no limit; its catalogue row does.
  if (limit <= 0) {
    // The address test skips the lookup's result when `data` is the catalogue row itself, whose
    // limit is already known. For an event product with limit 0 whose row says 2, the inventory is
    // asked for 2 of that id.
    if (const Product row = FindRow(data.ID); row && row.get() != &data) limit = row->limit;
  }
  // No limit in either place means that the product can be taken without end.
  if (limit <= 0 || !PlayData::HaveInvenItem(data.ID, 1)) return false;
  return PlayData::HaveInvenItem(data.ID, limit);
}

// An id that the catalogue lacks counts as not at its limit, so false does not prove that the
// product exists.
bool ShopManager::IsShopProductLimitReached(const std::string& productId) {
  const Product row = FindRow(productId);
  if (!row) {
    if (Runtime::IsDebugBuild()) Log::Warning("no product <" + productId + "> found!");
    return false;
  }
  return IsShopProductLimitReached(*row);
}

// Besides running now, the event must name in `p` the product it is paid through, which
// CashPriceProduct looks up. A blank or test value keeps the event off sale even within its dates.
bool ShopManager::IsProductOnEvent(const EventShopProductInfo& eventProduct) {
  if (!PTEventInfo::IsOnEvent(&eventProduct)) return false;
  if (Strings::IsBlank(eventProduct.p) || eventProduct.p == "costume_test") {
    Log::Warning("eventProduct " + eventProduct.id + " has invalid product id");
    return false;
  }
  return true;
}

// With the alternative setting, this gives the first running event of the list, or null. Without
// it, the single record comes back whether or not it is running, which is why IsGemBonusEvent
// checks the dates again.
std::shared_ptr<EventGemBonusInfo> ShopManager::EventGemBonusInfo() const {
  if (!GameData::Instance().useAlternativeGemBonus) return eventGemBonusInfo;
  return FindFirst(eventGemBonusInfos, [](const PTEventInfo& info) { return PTEventInfo::IsOnEvent(&info); });
}

bool ShopManager::IsGemBonusEvent() const {
  const auto info = EventGemBonusInfo();
  return info && PTEventInfo::IsOnEvent(info.get());
}

// Stops at the first failing test and logs that one: both dates, then a positive `mod`, then a cat
// key known to the catalogue. An unknown cat is logged in debug builds only.
bool ShopManager::IsRateUpCatValid(const EventRateUpCatInfo& info) {
  const auto isDate = [](const std::string& text) {
    const auto date = DateTime::TryParse(text);
    return !Strings::IsBlank(text) && date && *date != DateTime::MinValue();
  };
  if (!isDate(info.start)) {
    Log::Error("IsRateUpCatValid: wrong EventRateUpCatInfo.start: " + info.start);
    return false;
  }
  if (!isDate(info.end)) {
    Log::Error("IsRateUpCatValid: wrong EventRateUpCatInfo.end: " + info.end);
    return false;
  }
  if (info.mod <= 0) {
    Log::Error(Format("IsRateUpCatValid: wrong mod: {0}", info.mod));
    return false;
  }
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->key == info.id) return true;
  }
  if (Runtime::IsDebugBuild()) Log::Error("IsRateUpCatValid: no catKey: " + info.id);
  return false;
}

// Asks three sources in turn, and the first that has the costume wins: the event costumes, the
// rewards of the event shop products, then catalogue rows that are opened by the server and closed
// now. The last two build a new record on each call, so its address should not be compared or kept
// as an identity. Null means that none of them has it.
std::shared_ptr<EventCostumeInfo> ShopManager::GetEventCostumeInfo(const std::string& costumeKey) const {
  for (const auto& info : eventCostumes) {
    if (Contains(info->costumes, costumeKey)) return info;
  }
  for (const auto& event : eventShopCostumeProductInfos) {
    // A record may name a product that the catalogue lacks; it sells nothing then.
    const auto reward = RewardBoxData::Find(event->id);
    if (HoldsCostume(reward, costumeKey)) return std::make_shared<EventCostumeInfo>(reward->ID);
  }
  for (const Product& row : GameData::Instance().shopProducts) {
    if (row->useDBOpen && !row->isOpen && HoldsCostume(RewardBoxData::Find(row->ID), costumeKey))
      return std::make_shared<EventCostumeInfo>(row->ID);
  }
  return nullptr;
}

// A price in game currency is cut to a whole number, not rounded: 25 times 1.5 shows 37. A money
// price first goes through CashPriceProduct.
std::string ShopManager::PriceText(const ShopProductData& data, float mul) const {
  if (data.currency != CurrencyType::Cash)
    return Format("{0}", static_cast<int>(static_cast<float>(data.price) * mul));
  return StorePriceLabel(CashPriceProduct(data), mul);
}

// A rare set has one price whatever its number of parts. Other grades go by count: three or more
// share one product, while two asks for "costume_special_2". The result may be null, so callers
// test it before use.
std::shared_ptr<ShopProductData> ShopManager::RotationPriceProduct(Grade grade, int count) {
  std::string id;
  if (grade == Grade::Rare) {
    id = "costume_rare_3";
  } else if (count > 2) {
    id = "costume_special_3_new";
  } else {
    id = Format("costume_{0}_{1}", Strings::ToLower(EnumName(Grade::Special)), count);
  }
  return GameData::FindShopProduct(id);
}

std::shared_ptr<ShopProductData> ShopManager::RotationPriceProduct(const std::string& setName) {
  int count = 0;
  for (const CostumePartData* part : CostumeData::Instance().All()) {
    if (part->setName == setName) ++count;
  }
  return RotationPriceProduct(CostumeData::Instance().GetRotationCostumeGrade(setName), count);
}

// Tries the sources from the most specific to the plainest, and a lookup that finds nothing falls
// through to the next. For example, "rotation_balletSet" without a price becomes "balletSet", and
// its grade and part count choose the priced product. The result is a copy, so changing it does
// not touch the catalogue.
ShopProductData ShopManager::CashPriceProduct(const ShopProductData& data) const {
  // One of the week's costume sets has no price of its own: it is sold at the price of its grade.
  if (data.price <= 0 && data.costumeRotationReward && data.ID.starts_with(RotationPrefix)) {
    if (const auto priced = RotationPriceProduct(data.ID.substr(RotationPrefix.size()))) return *priced;
  }
  // An event's package or costume set is paid through the product that the event names.
  if (data.category == ShopProductCategory::package || data.category == ShopProductCategory::costume) {
    for (const auto* infos : {&eventShopPackageProductInfos, &eventShopCostumeProductInfos}) {
      for (const auto& info : *infos) {
        // An event that names the product itself redirects nothing, so it is passed over and the
        // product's own price stands.
        if (info->id != data.ID || info->p == data.ID) continue;
        if (const auto priced = GameData::FindShopProduct(info->p)) return *priced;
      }
    }
  }
  // A product that an event opens is built without a price; the store sells it at its own row's.
  if (data.price <= 0) {
    // The row must be sold for money, since StorePriceLabel would otherwise show an amount of gold
    // or gems as a money price.
    if (const auto row = GameData::FindShopProduct(data.ID); row && row->currency == CurrencyType::Cash)
      return *row;
  }
  return data;
}

// Prices for money are held in hundredths: 299 shows as 2.99, and with `mul` 2 as 5.98.
std::string ShopManager::StorePriceLabel(const ShopProductData& data, float mul) {
  // A product of the store with no price, such as the daily gift, is a present.
  if (data.price <= 0) return Locale::Get("ui.btn.free");
  return Locale::Get("ui.store.price", Numbers::Decimal(static_cast<double>(data.price) * mul / 100, "0.00"));
}

void ShopManager::UpdatePriceText(const ShopProductData& data, Text& text, float mul) const {
  text.SetText(PriceText(data, mul));
}

}  // namespace pt
