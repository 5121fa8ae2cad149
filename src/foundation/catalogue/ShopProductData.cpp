/*
 * Links a shop product to its reward and its icon through the product's id.
 */
#include "foundation/catalogue/ShopProductData.h"

#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Format.h"

namespace pt {

// Each call looks up the reward row afresh, so a random box is rolled again. Callers that show and
// then grant a reward must keep the one they got.
std::shared_ptr<RewardBoxData> ShopProductData::GetReward() const { return RewardBoxData::Find(ID); }

std::string ShopProductData::IconKey(const std::string& productId) {
  if (productId == "special_cat_package01") return "Shop.persian_package";
  if (productId == "special_cat_package02") return "Shop.mainecoon_package";
  return "Shop." + productId;
}

std::string ShopProductData::ToString() const { return Format("ID: {0}, price: {1}", ID, price); }

}  // namespace pt
