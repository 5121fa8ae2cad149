// The marina's travel block: a cat sent off from here travels for a day, the block counts the time down, and
// the cat's return is collected here too.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ProgressGauge.h"
#include "world/marina/MarinaFacilityPopup.h"

namespace pt {
namespace {

constexpr float TravelRefreshSeconds = 1;

void AlertNoConnection() {
  PopupManager::Instance()->Alert(" ", Locale::Get("ui.popup.error.required_connection"));
}

}  // namespace

// Unscaled time keeps the refresh at one second whatever the game's time scale is. The counter
// starts below zero, so the first frame refreshes at once.
void MarinaFacilityPopup::OnUpdate() {
  if (!SNGManager::SngOn()) return;
  leftUpdateTime -= Time::UnscaledDelta();
  if (leftUpdateTime >= 0) return;
  leftUpdateTime = TravelRefreshSeconds;
  const Ref<CatManager> cats = CatManager::Instance();
  // A travel collected while the panel stays open takes its block back to the start as well.
  const bool showsTravel = catTravelOnGoing->activeSelf() || catTravelResult->activeSelf();
  if ((cats && cats->GetTravelCat()) || showsTravel) UpdateTravelCat();
}

// Everything is hidden first and then the blocks for one state are shown: locked alone, or
// unlocked together with one of ready, ongoing or result. An early return therefore never leaves a
// block from the previous state visible.
void MarinaFacilityPopup::UpdateTravelCat() {
  if (!SNGManager::SngOn()) return;
  for (const Bound<SceneObject>* block :
       {&catTravelUnlocked, &catTravelLocked, &catTravelOnGoing, &catTravelReady, &catTravelResult})
    block->SetActive(false);
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social || !social->catTravelOn) return catTravelLocked.SetActive(true);
  catTravelUnlocked.SetActive(true);
  const Ref<CatManager> cats = CatManager::Instance();
  const Ref<Cat> cat = cats ? cats->GetTravelCat() : nullptr;
  // A cat that is found but not marked as travelling counts as no traveller, and the block offers
  // a new trip.
  if (!cat || !cat->data->messengerCatData.travelCat) {
    catTravelIcon->SetSprite(ImageData::Get("Guest.travel"));
    return catTravelReady.SetActive(true);
  }
  const MessengerCatData& travel = cat->data->messengerCatData;
  catTravelIcon->SetSprite(cat->data->GetIcon());
  if (travel.IsFinishTravel()) return catTravelResult.SetActive(true);
  catTravelOnGoing.SetActive(true);
  const int period = GameData::Instance().CatTravelPeriodInHour;
  // The travel's own span is the time since it began; what is shown is the time left.
  const TimeSpan elapsed = travel.GetLeftTime().span;
  catTravelOnGoingProgress->UpdateProgress(elapsed.TotalHours(), period);
  // With a period of 24 hours and 5:14:20 elapsed, 67540 seconds are left: 67540 / 3600 gives 18,
  // 67540 / 60 % 60 gives 45 and 67540 % 60 gives 40, shown as 18:45:40.
  const auto left = static_cast<int64_t>((TimeSpan::FromHours(period) - elapsed).TotalSeconds());
  catTravelOnGoingProgress->UpdateText(Format("{0}:{1}:{2}", left / 3600, left / 60 % 60, left % 60));
}

void MarinaFacilityPopup::InitTravels() {
  catTravelResultButton->onClick.Set(this, &MarinaFacilityPopup::OnClickTravelResult);
  catTravelReadyButton->onClick.Set(this, &MarinaFacilityPopup::OnClickTravelReady);
}

// The result opens only from the first callback, after the friend data has been refreshed; the
// second callback reports a missing connection instead. The popup check is made inside the
// callback because the player may have opened the cat selection while the request was running.
void MarinaFacilityPopup::OnClickTravelResult() {
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) return;
  social->RefreshFriendActionStatic({this,
                                     [] {
                                       const Ref<PopupManager> popups = PopupManager::Instance();
                                       if (!popups->IsTravelCatSelectPopupOpen())
                                         popups->OpenSNGCatTravelResultPopup();
                                     }},
                                    {this, [] { AlertNoConnection(); }});
}

// The conditions are tested from the most basic up: a connection, then a signed-in user, then an
// SNS id. Each one that fails ends the click with its own popup, and the cat selection opens only
// when all three hold.
void MarinaFacilityPopup::OnClickTravelReady() {
  if (!NetworkManager::IsNetworkAvailable()) return AlertNoConnection();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!auth || auth->UserId().empty()) {
    popups->OpenAuthForSngPopup();
    return;
  }
  if (auth->HaveSNSId()) {
    if (!popups->IsTravelCatSelectPopupOpen()) popups->OpenTravelCatSelectPopup();
    return;
  }
  // The request is given an empty callback, so nothing opens when the id arrives. The player reads
  // the notice and presses the button again.
  auth->GetMySNSId({});
  popups->Alert(Locale::Get("ui.popup.title.notice"), Locale::Get("ui.sng.needSnsId"));
}

}  // namespace pt
