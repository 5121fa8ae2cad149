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
  ShopCostumeRotationInfo costumeRotationInfo;

  std::shared_ptr<EventRateUpCatInfo> CurrentEventRateUpCatInfo() const {
    return FindFirst(eventRateUpCatInfos,
                     [](const PTEventInfo& info) { return PTEventInfo::IsOnEvent(&info); });
  }
};

}  // namespace pt
