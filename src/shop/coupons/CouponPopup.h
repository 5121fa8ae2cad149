#pragma once

// The coupon screen: the player types a code, and what the coupon holds is granted once for this save.

#include <optional>
#include <string>

#include "platform/ui/TextInput.h"
#include "shop/coupons/CouponData.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {

class CouponPopup : public ConfirmPopup {
 public:
  void OnClickConfirmButton() override;
  // The backend's answer for a code; nothing when its node is no coupon.
  void ValidateCoupon(const std::string& couponCode, const std::optional<CouponData>& couponData);
  // Says what is wrong in the screen's own message line.
  void ShowError(const std::string& error);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  static bool IsUsed(const std::string& code);
  static void Refuse(const std::string& messageKey);

  Bound<TextInput> codeInput{this, "codeInput"};
};

}  // namespace pt
