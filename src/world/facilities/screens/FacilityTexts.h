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
// What the next level adds to a payout, "+3" or, while it is less than one a payout, "+0.4": the early levels
// add less than a coin, and "+0" would say the upgrade earns nothing.
std::string GoldGain(double gain);
std::string ScoreName(ScoreType type);
Sprite ScoreIcon(ScoreType type);

}  // namespace FacilityTexts
}  // namespace pt
