// The day-long offers that the next locked facility brings: a booster for the restaurant, goods for the tube
// rental and the two ships, and a bundle that helps unlock the facilities of the suggestion list. The
// facility unlock screen starts an offer; the shop, the HUD and the offer's own screen sell it until its day
// is over.

#include <functional>

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SuggestionShopData.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

namespace {

constexpr char TubeRent[] = "tubelent";
constexpr char Restaurant[] = "fancyRestaurant";
// Each of these ids is at once a shop product, an entry in the saved offers and the key of a
// cooldown, so a change to one has to be made in all three places.
constexpr char TubeRentOffer[] = "suggestion_tubelent";
constexpr char BoosterOffer[] = "suggestion_catbooster";
constexpr char FacilityOffer[] = "suggestion_facilityunlock";

bool Contains(const std::vector<std::string>& list, const std::string& key) {
  return std::ranges::find(list, key) != list.end();
}

// Tells whether a facility can bring an offer at all. A listed ship can still end up without one,
// as GetSuggestionShopProductId knows just ship01 and ship02.
bool IsListedFacility(const std::string& key) {
  const GameData& data = GameData::Instance();
  return Contains(data.suggestionShips, key) || Contains(data.suggestionFacilities, key) || key == TubeRent ||
         key == Restaurant;
}

// Gives the first match in saved order, skipping empty entries, or null when none matches.
std::shared_ptr<SuggestionShopData> SavedOffer(const std::function<bool(const SuggestionShopData&)>& match) {
  for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
    if (offer && match(*offer)) return offer;
  }
  return nullptr;
}

// The facility that an offer helps to unlock is still to be unlocked: once it is built, whichever way, the
// offer has nothing left to promise.
bool IsStillLocked(const std::string& key) {
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    if (facility && facility->key == key) return facility->level < 1;
  }
  // A facility with no entry in the save has not been built, so it counts as locked.
  return true;
}

// The offer's end, which its cell keeps as a cooldown, is still ahead on the server's clock.
bool IsRunning(const std::string& cooldownKey) {
  // A cooldown that was never set counts as over, which is why the key is looked for before its
  // value is read.
  return PlayData::MyData().Cooldowns().Contains(cooldownKey) &&
         NetworkManager::GetCurrentTime().Ticks() < PlayData::GetCooldown(cooldownKey);
}

}  // namespace

// Works out which facility comes next and whether its offer should be announced. It runs for the
// player's own save once the tutorial is complete. With nothing left to unlock, the next key and
// both flags are cleared.
void ShopManager::TryResetIAPSuggestion() {
  if (!SNGManager::IsMyData() || !PlayData::IsTutorialCompleteAll()) return;
  SaveData& save = PlayData::MyData();
  const auto locked = FacilityManager::Instance()->OrderedLockedFacilities();
  if (locked.empty()) {
    save.SetNextFacilityKey("");
    save.SetShowSuggestionPopup(false);
    save.SetBoughtFacilitySuggestion(false);
    return;
  }
  const std::string key = locked.front()->key;
  // Saved even for a facility that brings no offer, because IsIAPSuggestionValid compares against
  // this key to end offers for earlier facilities.
  save.SetNextFacilityKey(key);
  Log::Warning("next: " + key);
  if (Runtime::IsDebugBuild()) Log::Warning("PlayData.MyData.NextFacilityKey: " + key);
  if (!IsListedFacility(key)) return;
  const std::string id = GetSuggestionShopProductId(key);
  if (Strings::IsBlank(id)) return;
  // The popup is asked for when the offer's id changes, and a second call with the same id takes
  // the request back. Two facilities in a row from suggestionFacilities share one id, so moving
  // from the first to the second does not ask again.
  if (id == save.CurrentIAPSuggestionId()) {
    save.SetShowSuggestionPopup(false);
  } else {
    save.SetShowSuggestionPopup(true);
    save.SetCurrentIAPSuggestionId(id);
  }
}

// Maps a facility to the product that its offer sells. Every entry of suggestionFacilities shares
// one bundle, and a blank result means no offer. FindSuggestionShopData maps the same keys, so the
// two must be changed together.
std::string ShopManager::GetSuggestionShopProductId(const std::string& facilityKey) {
  if (facilityKey == TubeRent) return TubeRentOffer;
  if (facilityKey == Restaurant) return BoosterOffer;
  if (facilityKey == "ship01") return "suggestion_ship01";
  if (facilityKey == "ship02") return "suggestion_ship02";
  if (Contains(GameData::Instance().suggestionFacilities, facilityKey)) {
    if (Runtime::IsDebugBuild()) Log::Warning("!!!Show SuggestionFacilityUnlock package");
    return FacilityOffer;
  }
  return "";
}

// An offer that comes up again gets new dates on its old entry, which keeps one entry for each id.
// SavedOffer stops at the first match, so it would miss a second one.
void ShopManager::AddSuggestionShopItem(const std::string& shopItemID) {
  if (const auto offer = SavedOffer([&](const SuggestionShopData& row) { return row.id == shopItemID; })) {
    offer->ResetDate();
  } else {
    PlayData::MyData().SuggestionShopData().push_back(std::make_shared<SuggestionShopData>(shopItemID));
  }
  PlayData::SaveToDisk();
}

// A ship's offer holds until its product is in the inventory. No time is checked here;
// AddSuggestionProducts compares the dates itself.
bool ShopManager::IsTransferSuggestionValid(const SuggestionShopData* data) {
  if (!data) return false;
  if (!Strings::Contains(data->id, "ship01") && !Strings::Contains(data->id, "ship02")) return false;
  return !PlayData::HaveInvenItem(data->id, 1);
}

// Each kind of offer has its own conditions besides a running cooldown. The tube rental must be
// the next facility and still locked, and the bundle needs a next facility from
// suggestionFacilities that is still locked. The booster depends on no facility. Null or any other
// id, ships included, gives false.
bool ShopManager::IsIAPSuggestionValid(const SuggestionShopData* data) {
  if (!data) return false;
  const SaveData& save = PlayData::MyData();
  std::string cooldownKey;
  if (Strings::Contains(data->id, TubeRent)) {
    if (save.NextFacilityKey() != TubeRent || !IsStillLocked(TubeRent)) return false;
    cooldownKey = TubeRentOffer;
  } else if (Strings::Contains(data->id, "catbooster")) {
    cooldownKey = BoosterOffer;
  } else if (Strings::Contains(data->id, FacilityOffer)) {
    if (!Contains(GameData::Instance().suggestionFacilities, save.NextFacilityKey()) ||
        !IsStillLocked(save.NextFacilityKey()))
      return false;
    // The bundle's purchase is read from a flag and not from the inventory, as
    // CheckBoughtSuggestionProduct does too.
    return !save.BoughtFacilitySuggestion() && IsRunning(FacilityOffer);
  } else {
    return false;
  }
  return !PlayData::HaveInvenItem(data->id, 1) && IsRunning(cooldownKey);
}

// Ships, the tube rental and the restaurant each sell a product of their own, so the inventory
// tells whether it was bought. All other facilities fall under the shared bundle and its one flag,
// and productId is ignored for them.
bool ShopManager::CheckBoughtSuggestionProduct(const std::string& facilityKey, const std::string& productId) {
  if (Contains(GameData::Instance().suggestionShips, facilityKey) || facilityKey == TubeRent ||
      facilityKey == Restaurant)
    return PlayData::HaveInvenItem(productId, 1);
  return PlayData::MyData().BoughtFacilitySuggestion();
}

bool ShopManager::IsSuggestionFacility(const Facility& facility) { return IsListedFacility(facility.key); }

// Finds the saved offer of a facility, whether or not it is still running. The tube rental matches
// any id that contains its key, the others need the exact id, and a facility without an offer
// gives null.
std::shared_ptr<SuggestionShopData> ShopManager::FindSuggestionShopData(const Facility& facility) {
  const std::string& key = facility.key;
  if (key == TubeRent)
    return SavedOffer([](const SuggestionShopData& row) { return Strings::Contains(row.id, TubeRent); });
  std::string id;
  if (key == Restaurant) {
    id = BoosterOffer;
  } else if (key == "ship01" || key == "ship02") {
    id = "suggestion_" + key;
  } else if (Contains(GameData::Instance().suggestionFacilities, key)) {
    id = FacilityOffer;
  } else {
    return nullptr;
  }
  return SavedOffer([&](const SuggestionShopData& row) { return row.id == id; });
}

// Takes the first product in table order whose ID contains the facility's key, as
// suggestion_ship01 does for ship01. Neither the offer's time nor a purchase is checked here.
ShopManager::Product ShopManager::GetAvailableSuggestionShopData(const Facility& facility) {
  for (const Product& row : GameData::Instance().shopProducts) {
    if (Strings::Contains(row->ID, facility.key)) return row;
  }
  return nullptr;
}

// Rebuilds the suggestion part of the package list from the saved offers. An offer gets in when
// its product exists, its limit is not reached, its own conditions hold and now lies between its
// dates.
void ShopManager::AddSuggestionProducts() {
  // The old entries go first, or each call would add the same offers again.
  RemoveSuggestionProductFromList(suggestionPackageDataList);
  const DateTime now = NetworkManager::GetCurrentTime();
  for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
    if (!offer) continue;
    const Product row = GameData::FindShopProduct(offer->id);
    if (!row) {
      Log::Warning("no suggestion data: " + offer->id);
      continue;
    }
    if (IsShopProductLimitReached(*row)) continue;
    // IsIAPSuggestionValid turns ships down, so they must go through their own check.
    const bool valid = Strings::Contains(offer->id, "ship") ? IsTransferSuggestionValid(offer.get())
                                                            : IsIAPSuggestionValid(offer.get());
    // An offer that ends exactly now is already over.
    if (!valid || offer->endDate() <= now) continue;
    if (offer->startDate() < now) {
      Log::Warning("show " + offer->id);
      EventShopProductInfo record;
      record.id = offer->id;
      record.p = offer->id;
      record.start = offer->startDate().ToString();
      record.end = offer->endDate().ToString();
      record.type = ShopProductCategory::suggestion;  // Not a package: it sells as a single product.
      AddProductToList(suggestionPackageDataList, record);
    }
  }
}

// Picks the first saved offer whose end is still ahead and returns its products from
// suggestionPackageDataList. AddSuggestionProducts has to fill that list beforehand; without it
// the result is empty even while an offer runs.
ShopManager::ProductList ShopManager::AvailableSuggestions() const {
  const DateTime now = NetworkManager::GetCurrentTime();
  const auto running = SavedOffer([&](const SuggestionShopData& row) { return row.endDate() > now; });
  ProductList available;
  if (!running) return available;
  for (const Product& product : suggestionPackageDataList) {
    if (product->ID == running->id) available.push_back(product);
  }
  return available;
}

// True when any one of three things is on: a rate-up cat event, a saved offer that has not ended
// and is still below its purchase limit, or a gem bonus event. An offer whose product is no longer
// in the table does not count.
bool ShopManager::HasLimitedOffer() const {
  if (CurrentEventRateUpCatInfo()) return true;
  const DateTime now = Clock::UtcNow();
  const bool liveOffer = static_cast<bool>(SavedOffer([&](const SuggestionShopData& offer) {
    const Product row = GameData::FindShopProduct(offer.id);
    return row && !IsShopProductLimitReached(*row) && offer.endDate() >= now;
  }));
  return liveOffer || IsGemBonusEvent();
}

}  // namespace pt
