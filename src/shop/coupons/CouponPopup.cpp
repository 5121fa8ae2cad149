/*
 * Takes a typed code through cleaning, lookup and grant. OnClickConfirmButton turns away blank and
 * used codes, then asks the database, and the answer arrives in ValidateCoupon, which checks
 * account, expiry and reuse before it grants anything. A problem found before the lookup leaves
 * the screen open for another try, while a refusal after it closes the screen. The save's coupon
 * list is what makes a code work once.
 */
#include "shop/coupons/CouponPopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(CouponPopup);

void PopupManager::OpenCouponPopup() {
  if (SNGManager::IsMyData()) Create<CouponPopup>("shop/CouponPopup")->Show();
}

void CouponPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  // The screen can be closed while the database has yet to answer, and the waiting overlay must
  // not outlive it.
  onClose.Add(this, [] {
    PopupManager::Instance()->HideWaitingPopup();
    MainUI::PreventTouchUntil(10);
  });
}

void CouponPopup::OnShow() { messageText->SetText(""); }

// Compares exact text, so it has to be given the cleaned code, which is also the form that
// ValidateCoupon stores.
bool CouponPopup::IsUsed(const std::string& code) {
  const auto& used = PlayData::MyData().Coupons();
  return std::ranges::find(used, code) != used.end();
}

void CouponPopup::Refuse(const std::string& messageKey) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"), Locale::Get(messageKey));
}

void CouponPopup::ShowError(const std::string& error) {
  // The error is the end of a text key: used_coupon reads ui.popup.error.used_coupon.
  messageText->SetText(Locale::Get("ui.popup.error." + error));
  MainUI::PreventTouchUntil(10);
}

void CouponPopup::OnClickConfirmButton() {
  MainUI::PreventTouchUntil(10);
  const std::string code = CouponData::Normalize(codeInput->text());
  if (Runtime::IsDebugBuild()) Log::Warning("Coupon code: " + code);
  if (!NetworkManager::IsNetworkAvailable())
    return PopupManager::Instance()->AlertError("required_connection");
  // A code that cleaning leaves empty names no coupon, and must not name the whole list of them.
  if (Strings::IsBlank(code)) return Refuse("ui.popup.coupon.wrongcode");
  if (IsUsed(code)) return ShowError("used_coupon");
  PopupManager::Instance()->ShowWaitingPopup(false);
  DBManager::Instance()->GetCoupon(
      code, {this, [this, code](const std::optional<CouponData>& coupon) { ValidateCoupon(code, coupon); }});
}

void CouponPopup::ValidateCoupon(const std::string& couponCode, const std::optional<CouponData>& couponData) {
  if (Runtime::IsDebugBuild()) Log::Warning("ValidateCoupon");
  PopupManager::Instance()->HideWaitingPopup();
  const auto refuse = [this](const std::string& key) {
    Refuse(key);
    Close();
  };
  if (!couponData) return refuse("ui.popup.coupon.wrongcode");
  const CouponData& coupon = *couponData;
  if (coupon.uid && !Strings::IsBlank(*coupon.uid)) {
    // Spaces are removed before the split, so "ab, cd" gives ab and cd.
    const std::vector<std::string> ids = Strings::Split(Strings::Replace(*coupon.uid, " ", ""), ',');
    const auto account = AuthenticationManager::Instance();
    const std::string me = account ? account->UserId() : "";
    // Without an account the id is empty and is refused outright; otherwise it could match the
    // empty entry in a list like "ab,,cd".
    if (me.empty() || std::ranges::find(ids, me) == ids.end()) return refuse("ui.popup.coupon.wronguid");
  }
  if (coupon.t && !Strings::IsBlank(*coupon.t)) {
    const std::optional<DateTime> expiry = DateTime::TryParse(*coupon.t);
    // An expiry that cannot be read refuses the coupon instead of letting it run for ever.
    if (!expiry || *expiry == DateTime::MinValue()) return refuse("ui.popup.coupon.wrongdate");
    if (Clock::UtcNow() > *expiry) return refuse("ui.popup.coupon.expireddate");
  }
  // A second press may have been answered first.
  if (IsUsed(couponCode)) return refuse("ui.popup.error.used_coupon");
  // Built after all the checks, because GetReward may show alerts about faulty entries, which a
  // refused player should not see.
  const std::shared_ptr<RewardBoxData> reward = coupon.GetReward();
  DBManager::LogEvent(DBLogEventType::CouponUse, couponCode);
  // Recording the code is what lets IsUsed refuse it next time, so it belongs with the grant
  // below.
  PlayData::MyData().Coupons().push_back(couponCode);
  PlayData::AddReward(reward, "coupon");
  PopupManager::Instance()->ShowRewards(reward);
  Close();
}

}  // namespace pt
