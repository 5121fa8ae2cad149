/*
 * Picks a tip's id from the catalogue and derives from an id the keys of its picture and its text.
 */
#include "online/ads/TipView.h"

#include "foundation/catalogue/GameData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "ui/localization/ImageData.h"

namespace pt {

std::string PickRandomTip() {
  const auto& ids = GameData::Instance().houseAdIds;
  if (ids.empty()) Log::Error("no house ads!");
  return ids.empty() ? "" : Random::Pick(ids);
}

void ShowTip(const std::string& id, Image& picture, Text& text) {
  picture.SetSprite(ImageData::Get("Tip." + id));
  // The id ad_tip_3 gives the text key ui.adtip.desc3, while the picture's key keeps the whole id.
  text.SetKey("ui.adtip.desc" + Strings::Replace(id, "ad_tip_", ""));
}

}  // namespace pt
