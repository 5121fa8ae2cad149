#pragma once

// Which personal offer each of the HUD's three offer buttons stands for.

#include <memory>

#include "foundation/save/SuggestionShopData.h"

namespace pt {

class SaveData;

enum class SuggestionKind { Transfer, Facility, CatBooster };

// The first offer of that kind that has not run out, or null.
std::shared_ptr<SuggestionShopData> CurrentSuggestion(const SaveData& save, SuggestionKind kind);

}  // namespace pt
