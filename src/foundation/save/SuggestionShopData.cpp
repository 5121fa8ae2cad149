/*
 * Keeps only the start of an offer, as UTC ticks, and works out its end from that, so a reset
 * moves both.
 */
#include "foundation/save/SuggestionShopData.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"

namespace pt {

SuggestionShopData::SuggestionShopData(std::string productId) : id(std::move(productId)) { ResetDate(); }

DateTime SuggestionShopData::startDate() const { return DateTime(startDateTick, DateTimeKind::Utc); }
// An offer begun at 15:00 UTC on the 3rd ends at 15:00 on the 4th.
DateTime SuggestionShopData::endDate() const { return startDate().AddDays(1); }
void SuggestionShopData::ResetDate() { startDateTick = Clock::UtcNow().Ticks(); }

std::string SuggestionShopData::ToString() const {
  return Format("id: {0}, startDate: {1}, endDate: {2}", id, startDate(), endDate());
}

}  // namespace pt
