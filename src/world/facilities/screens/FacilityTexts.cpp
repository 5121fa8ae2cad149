#include "world/facilities/screens/FacilityTexts.h"

#include "foundation/numbers/Numbers.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "world/facilities/FacilityData.h"

namespace pt::FacilityTexts {

std::string Income(const FacilityData& facility) {
  return Numbers::NumberFormat(facility.GoldEarningPerInterval()) + " " +
         Locale::Get("facilityUpgradePopup.goldEarning.desc2",
                     facility.FacilityBaseData()->goldEarningInterval);
}

std::string ScoreName(ScoreType type) {
  return Locale::Get("scoreTypeFacilityPoint", Locale::Get(Format("scoreType.{0}", type)));
}

Sprite ScoreIcon(ScoreType type) { return ImageData::Get(Format("ScoreType.{0}", type)); }

}  // namespace pt::FacilityTexts
