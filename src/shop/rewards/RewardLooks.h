#pragma once

// The lookups that the reward widgets and the reward screen share.

#include <optional>
#include <string>

#include "foundation/catalogue/Grade.h"
#include "foundation/collections/Maps.h"
#include "platform/ui/Sprite.h"

namespace pt {
class Image;
struct CatBaseData;
}  // namespace pt

namespace pt::RewardLooks {

// The first entry with a count above 0, or null.
const KeyAndCount::value_type* FirstHeld(const KeyAndCount& entries);
// Null when no open kind does.
const CatBaseData* CatThatLoves(const std::string& itemKey);

std::string SeasonPointIconKey();
// For any key of RewardBoxData::AllItems.
Sprite Thumbnail(const std::string& key);
// Of an item, a costume part or a decoration.
std::optional<Grade> GradeOf(const std::string& key);
// No grade switches the badge off.
void ShowGrade(Image& badge, std::optional<Grade> grade);

}  // namespace pt::RewardLooks
