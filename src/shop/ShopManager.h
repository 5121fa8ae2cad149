#pragma once

#include "foundation/catalogue/CostumeRotation.h"
#include "foundation/collections/Lists.h"
#include "foundation/singletons/Singleton.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

// The shop.
// TODO(shop): the product lists, buying and the lucky boxes.
class ShopManager : public Singleton<ShopManager> {
 public:
  // Filled from the server's event configuration.
  std::vector<std::shared_ptr<EventRateUpCatInfo>> eventRateUpCatInfos;
  std::vector<std::shared_ptr<EventShopProductInfo>> eventShopPackageProductInfos;
  ShopCostumeRotationInfo costumeRotationInfo;
  // The cat that the shop last previewed brings the lucky box. Blank means any.
  std::string deliveryCatKey;

  // Each grant of a product is counted in the inventory, under the product's id.
  static bool IsShopProductLimitReached(const ShopProductData& data);

  std::shared_ptr<EventRateUpCatInfo> CurrentEventRateUpCatInfo() const {
    return FindFirst(eventRateUpCatInfos,
                     [](const PTEventInfo& info) { return PTEventInfo::IsOnEvent(&info); });
  }
};

}  // namespace pt
