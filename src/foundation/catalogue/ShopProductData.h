#pragma once

#include <memory>
#include <string>

#include "foundation/catalogue/PriceData.h"

namespace pt {

class RewardBoxData;

NAMED_ENUM(ShopProductCategory, none = -1, package, costume, luckyBox, adTicket, gold, gem, resource, season,
           deco, suggestion, dailyReward, gemBonus);

// One product of the shop: a row of the catalogue, or one that the shop builds for a rotation or an event.
struct ShopProductData {
  std::string ID;  // Also the key of its reward row, and of the inventory entry that counts its purchases.
  ShopProductCategory category = ShopProductCategory::package;
  CurrencyType currency = CurrencyType::Cash;
  int price = 0;
  int limit = 0;  // How often a player may take it; 0 or less for no limit.
  float cooldownHours = 0;
  std::string resetTimeAt;
  bool visible = false;
  int valueDisplay = 0;  // The multiplier on its value badge; 0 hides the badge.
  bool useDBOpen = false;
  bool isOpen = false;

  RECORD_FIELDS(ID, category, currency, price, limit, cooldownHours, resetTimeAt, visible, valueDisplay,
                useDBOpen, isOpen);

  std::shared_ptr<RewardBoxData> costumeRotationReward;

  std::shared_ptr<RewardBoxData> GetReward() const;
  // The key of a product's picture in icons/Shop: the product's id, but for the two cat parcels, whose
  // pictures are named after their cats.
  static std::string IconKey(const std::string& productId);
  std::string ToString() const;
};

}  // namespace pt
