#pragma once

// The content check's topics. Each reads the loaded catalogue and adds what is wrong to the report.

#include "contentcheck/Report.h"
#include "foundation/catalogue/GameData.h"

namespace pt::contentcheck {

void CheckFacilities(Report& report, GameData& game);
void CheckCats(Report& report, GameData& game);
void CheckItems(Report& report, GameData& game);
void CheckCostumes(Report& report, GameData& game);
void CheckDecorations(Report& report, GameData& game);
void CheckQuests(Report& report, GameData& game);
void CheckRewards(Report& report, GameData& game);
void CheckShop(Report& report, GameData& game);
void CheckEvents(Report& report, GameData& game);
void CheckStrings(Report& report, GameData& game);
void CheckClipsAndSounds(Report& report, GameData& game);
void CheckSettings(Report& report, GameData& game);
// The reward exists, and the small reward picture of quests, attendance, seasons and the draw board can show
// its first part.
void NeedsShownReward(const Row& row, const std::string& key);
// The string and icon keys that the code and the layouts spell out.
void CheckSources(Report& report, GameData& game);

}  // namespace pt::contentcheck
