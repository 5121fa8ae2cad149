#include "shop/ShopManager.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(ShopManager);

bool ShopManager::IsShopProductLimitReached(const ShopProductData& data) {
  return data.category != ShopProductCategory::dailyReward && data.limit > 0 &&
         PlayData::HaveInvenItem(data.ID, data.limit);
}

}  // namespace pt
