#include <limits>

#include "foundation/catalogue/GameData.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace pt {

// A save's text may come from the cloud or from another player. The game indexes tables, counts loops and
// builds dates from the values checked here, so a text with one that no game could have written is refused
// whole.

namespace {

// Far above anything that play reaches, and far below what would overflow or stall.
constexpr int HighestLevel = 1'000'000;
constexpr int HighestStep = 100;
constexpr double LongestPlayingTime = static_cast<double>(DateTime::MaxTicks) / TimeSpan::TicksPerMillisecond;
constexpr float MostReducedHours = 1e6f;

template <class T>
void RequireInRange(std::string_view field, T value, std::type_identity_t<T> lowest,
                    std::type_identity_t<T> highest) {
  if (!(value >= lowest && value <= highest))
    throw JsonError(Format("{0}: {1} is out of range", field, value));
}

template <NamedEnum E>
void RequireDefined(std::string_view field, E value) {
  if (!IsEnumDefined(value)) throw JsonError(Format("{0}: {1} is out of range", field, value));
}

void RequireTicks(std::string_view field, std::int64_t ticks) {
  RequireInRange(field, ticks, 0, DateTime::MaxTicks);
}

void ValidateFacility(const FacilityData& facility) {
  // The marina has a slot for each of its levels.
  RequireInRange("level", facility.level, 0, facility.key == GameData::Marina ? HighestStep : HighestLevel);
  RequireInRange("seatLevel", facility.seatLevel, 0, HighestStep);
  RequireInRange("specialLevel", facility.specialLevel, 0, HighestStep);
  RequireInRange("favoriteLevel", facility.favoriteLevel, 0, HighestStep);
  RequireInRange("maxFavoriteLevel", facility.maxFavoriteLevel, 0, HighestStep);
}

void ValidateCat(const CatData& cat) {
  RequireDefined("type", cat.type);
  RequireInRange("level", cat.level, 0, HighestLevel);
  RequireInRange("grade", cat.grade, 0, HighestStep);
  RequireTicks("travelStartTimeTick", cat.messengerCatData.travelStartTimeTick);
}

void ValidateSlots(const SaveData& save) {
  for (const auto& slot : save.CatVisits()) {
    RequireDefined("phase", slot->phase);
    RequireDefined("grade", slot->grade);
    RequireInRange("reducedHours", slot->reducedHours, -MostReducedHours, MostReducedHours);
  }
  for (const auto& slot : save.ResourceSearchData()) {
    RequireDefined("phase", slot->phase);
    RequireDefined("resource", slot->resource);
    RequireInRange("reducedHours", slot->reducedHours, -MostReducedHours, MostReducedHours);
  }
}

void ValidateMoments(const SaveData& save) {
  RequireInRange("playingTime", save.PlayingTime(), 0, LongestPlayingTime);
  RequireTicks("lastOnlineDateTick", save.LastOnlineDateTick());
  RequireTicks("recommandListRefreshDate", save.RecommandListRefreshDate());
  RequireTicks("lastSendSNGOpenLogTick", save.LastSendSNGOpenLogTick());
  for (const auto& [id, ticks] : save.Cooldowns()) RequireTicks("cooldowns", ticks);
  for (const auto& [key, ticks] : save.FacilityHelpGoldBuff()) RequireTicks("facilityHelpGoldBuff", ticks);
  for (const auto& offer : save.SuggestionShopData()) RequireTicks("startDateTick", offer->startDateTick);
  for (const auto& effect : save.CatEffects()) RequireTicks("dueTick", effect->dueTick);
  for (const auto& rank : save.ContributionRank())
    RequireTicks("lastAddDateTimeTick", rank->lastAddDateTimeTick);
}

}  // namespace

void SaveData::Validate() const {
  const int lastIsland = static_cast<int>(GameData::Instance().islands.size()) - 1;
  RequireInRange("currentIslandIndex", currentIslandIndex, 0, lastIsland);
  RequireDefined("graphicSetting", graphicSetting);
  RequireInRange("profileObjectLevel", profileObjectLevel, 0, HighestStep);
  RequireInRange("lastAttendance7CheckCount", lastAttendance7CheckCount, 0, HighestStep);
  for (const auto& facility : facilityDatas) ValidateFacility(*facility);
  for (const auto& cat : residentCatDatas) ValidateCat(*cat);
  for (const auto& deco : decoData.installedDecos)
    RequireInRange("islandIndex", deco->islandIndex, -1, DecoData::IslandCount - 1);
  ValidateSlots(*this);
  ValidateMoments(*this);
}

}  // namespace pt
