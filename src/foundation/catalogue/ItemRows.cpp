/*
 * Gives inventory rows their icon, looked up by a name built from the row, and a readable text
 * form.
 */
#include "foundation/catalogue/ItemRows.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"

namespace pt {

Sprite InvenItemInfo::Thumbnail() const {
  // The season point may have an icon of its own. If the hook names none, it falls through to the
  // usual category.name icon.
  if (name == GameData::seasonEventPoint) {
    if (const std::string seasonIcon = GameHooks::seasonEventPointIcon(); !seasonIcon.empty())
      return GameHooks::icon(seasonIcon);
  }
  return GameHooks::icon(Format("{0}.{1}", category, name));
}

std::string InvenItemInfo::ToString() const {
  return Format("name: {0}, grade: {1}, category: {2}, isOpen: {3}, isRandomBox: {4}, isHidden: {5}", name,
                grade, category, isOpen, isRandomBox, isHidden);
}

std::string ItemEffectData::ToString() const {
  return Format("itemId: {0}, effect: {1}, durationMinutes: {2}", itemId, effect, durationMinutes);
}

}  // namespace pt
