// Coupons: operators publish them under "coupon3"/{code}. A code is looked up only as one segment of that
// path, so that whatever a player types can name no other node.

#include "foundation/catalogue/GameData.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "shop/coupons/CouponData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

constexpr char CouponKey[] = "coupon3";

}  // namespace

void DBManager::GetCoupon(const std::string& code,
                          const Action<const std::optional<CouponData>&>& onReceived) {
  if (Runtime::IsDebugBuild())
    Log::Warning(std::string("---GetCoupon, key: ") + CouponKey + ", code: " + code);
  const std::string segment = CouponData::PathSegment(code);
  // First a plain look at whether the code exists at all.
  RealtimeNode::At(GameData::FirebaseCouponURL())
      .Child(segment)
      .Read({this, [this, segment, onReceived](const Answer<Json>& exists) {
               const Ref<PopupManager> popups = PopupManager::Instance();
               popups->HideWaitingPopup();
               if (!exists.ok()) {
                 Log::Warning("CheckCouponExist error!");
                 return popups->AlertError("required_connection");
               }
               if (exists.value.isNull()) {
                 popups->Alert(Locale::Get("ui.popup.error.title"), Locale::Get("ui.popup.coupon.wrongcode"));
                 return;
               }
               DB().Child(CouponKey).Child(segment).Read(
                   {this, [onReceived](const Answer<Json>& answer) {
                      if (!answer.ok()) {
                        Log::Warning("DBManager: can't get coupon info");
                        PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                                        Locale::Get("ui.popup.coupon.failedreq"));
                        return;
                      }
                      std::optional<CouponData> coupon;
                      try {
                        coupon = CouponData::FromNode(answer.value);
                      } catch (const std::exception& error) {
                        Log::Warning(error.what());
                      }
                      onReceived(coupon);
                    }});
             }});
}

}  // namespace pt
