/*
 * Fills a row from its effect's data: the icon, the text, and a banner colour that sets main
 * effects apart.
 */
#include "world/decorations/SSDecoEffectInfoItem.h"

#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(SSDecoEffectInfoItem);
REGISTER_COMPONENT(SSDecoEFfectInfoItemList);

void SSDecoEffectInfoItem::UpdateUI() {
  bannerImage->SetColor(Data.IsMainEffect() ? mainEffectColor : subEffectColor);
  effectIcon->SetSprite(Data.GetDecoEffectIcon());
  effectText->SetText(Data.GetDecoDesc());
}

}  // namespace pt
