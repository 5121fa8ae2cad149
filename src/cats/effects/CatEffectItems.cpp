/*
 * Use makes all the checks that can refuse an item before it spends one, then hands CatManager the
 * effect with its end time.
 */
#include "cats/effects/CatEffectItems.h"

#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"

namespace pt {

bool CatEffectItems::HasEffect(const std::string& catKey) {
  return FindFirst(PlayData::MyData().CatEffects(),
                   [&](const CatEffectStatus& status) { return status.catKey == catKey; }) != nullptr;
}

bool CatEffectItems::Use(const std::string& catKey, const std::string& itemKey) {
  if (HasEffect(catKey) || !PlayData::HaveInvenItem(itemKey, 1)) return false;
  const ItemEffectData* row = GameData::Instance().GetCatEffectFromItem(itemKey);
  if (!row || row->effect == CatEffect::None) return false;
  PlayData::AddInvenItem(itemKey, -1, catKey);
  // The end is stored as a moment, not as time left: 30 minutes used at 10:00 are due at 10:30.
  const auto due = Clock::Now() + TimeSpan::FromMinutes(row->durationMinutes);
  CatManager::SetCatEffect(catKey, row->effect, due.Ticks());
  return true;
}

}  // namespace pt
