/*
 * Builds the figures for comparing saves: three are read straight from the save, residents are
 * counted by type, and the gold is summed over the facilities. Ships and facilities missing from
 * the catalogue add nothing to it. At 3 gold per second in all, the result is 30.
 */
#include "foundation/player/SaveSummary.h"

#include <algorithm>
#include <optional>

#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/save/FacilityData.h"
#include "platform/base/Log.h"

namespace pt {

namespace {

constexpr int EarningSeconds = 10;

}  // namespace

SaveSummary SaveSummary::Of(const SaveData& save) {
  return {.lastOnlineDateTick = save.LastOnlineDateTick(),
          .goldOfTenSeconds = GoldOfTenSeconds(save),
          .gems = save.Gems(),
          .residentCats = std::ranges::count(save.ResidentCatDatas(), CatType::resident, &CatData::type),
          .playingTime = save.PlayingTime()};
}

double SaveSummary::GoldOfTenSeconds(const SaveData& save) {
  double sum = 0;
  Guard("the income of a save", [&] {
    std::optional<float> multiplier;
    for (const auto& facility : save.FacilityDatas()) {
      // Another save may hold a facility that this version does not know.
      const FacilityBaseData* row = FacilityBaseData::Find(facility->key);
      if (!row || row->IsShip()) continue;
      // The multiplier is reckoned once, at the first facility that counts, and inside the guard,
      // so that a failure there is caught too.
      if (!multiplier) multiplier = FacilityBaseData::CloudGoldMultiplier(save);
      sum += row->GetGoldsEarningPerSecondWithoutTemporaryBonusForCloud(save, facility->level, *multiplier);
    }
  });
  return sum * EarningSeconds;
}

}  // namespace pt
