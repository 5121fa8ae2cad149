/*
 * Builds display strings and icons for a facility's income and score from its data and the
 * localization tables, keeping no state.
 */
#include "world/facilities/screens/FacilityTexts.h"

#include <algorithm>
#include <cmath>

#include "foundation/numbers/Numbers.h"
#include "foundation/save/FacilityData.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt::FacilityTexts {

std::string Income(const FacilityData& facility) {
  return Numbers::NumberFormat(facility.GoldEarningPerInterval()) + " " +
         Locale::Get("facilityUpgradePopup.goldEarning.desc2",
                     facility.FacilityBaseData()->goldEarningInterval);
}

std::string GoldGain(double gain) {
  // Written as a negation so that NaN also lands here along with zero and negatives. Below one,
  // 0.47 is cut to "+0.4", and 0.04, which would be cut to 0, is raised to "+0.1".
  if (!(gain > 0) || gain >= 1) return "+" + Numbers::NumberFormat(gain);
  // Cut, as every amount is, but never to nothing.
  return "+" + Numbers::Decimal(std::max(0.1, std::floor(gain * 10) / 10), "0.#");
}

std::string ScoreName(ScoreType type) {
  // The type's own localized name is inserted into the outer localized phrase.
  return Locale::Get("scoreTypeFacilityPoint", Locale::Get(Format("scoreType.{0}", type)));
}

Sprite ScoreIcon(ScoreType type) { return ImageData::Get(Format("ScoreType.{0}", type)); }

}  // namespace pt::FacilityTexts
