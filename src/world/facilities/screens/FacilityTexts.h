#pragma once

// How the panels and the island's list word a facility's income and score.

#include <string>

#include "foundation/catalogue/ScoreType.h"
#include "platform/ui/Sprite.h"

namespace pt {

class FacilityData;

namespace FacilityTexts {

// One payout and how often it comes.
std::string Income(const FacilityData& facility);
std::string ScoreName(ScoreType type);
Sprite ScoreIcon(ScoreType type);

}  // namespace FacilityTexts
}  // namespace pt
