/*
 * Finds a sprite by comparing exact names and returns it by value, so a miss gives callers a
 * default Sprite instead of a null pointer.
 */
#include "foundation/catalogue/DataAssetSpriteList.h"

#include "foundation/collections/Lists.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

Sprite DataAssetSpriteList::Get(std::string_view ObjName) const {
  const Sprite* sprite = FindRow(sprites, [ObjName](const Sprite& entry) { return entry.Name() == ObjName; });
  if (!sprite) Log::Error(Format("에셋에 해당 항목이 없습니다: {0}", ObjName));
  return sprite ? *sprite : Sprite();
}

}  // namespace pt
