/*
 * Picks a personal offer from the save for one HUD button, sorting offers into kinds by words in
 * their ids.
 */
#include "shop/offers/CurrentSuggestion.h"

#include "foundation/save/SaveData.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace pt {
namespace {

SuggestionKind KindOf(const SuggestionShopData& offer) {
  const std::string id = Strings::ToLower(offer.id);
  if (Strings::Contains(id, "ship")) return SuggestionKind::Transfer;
  // An id with neither word counts as Facility, so an unfamiliar offer lands there.
  return Strings::Contains(id, "catbooster") ? SuggestionKind::CatBooster : SuggestionKind::Facility;
}

}  // namespace

std::shared_ptr<SuggestionShopData> CurrentSuggestion(const SaveData& save, SuggestionKind kind) {
  for (const auto& offer : save.SuggestionShopData()) {
    if (offer->endDate() > Clock::UtcNow() && KindOf(*offer) == kind) return offer;
  }
  return nullptr;
}

}  // namespace pt
