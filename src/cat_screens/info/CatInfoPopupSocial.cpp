// The panel's tabs, and the part that it shows for other players' cats.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/CatData.h"
#include "online/auth/AuthenticationManager.h"
#include "social/SNGManager.h"
#include "ui/widgets/TabButton.h"

namespace pt {

void CatInfoPopup::InitTabs() {
  // TODO(social_screens): ask the social side whether the diary is on, and prepare its chat input.
  defaultTab->Select(true);
  diaryTab->Select(false);
  defaultTab->onClick.Add(this, [this] { ChangeTab(TabMode::Default); });
  diaryTab->onClick.Add(this, [this] { ChangeTab(TabMode::Diary); });
}

void CatInfoPopup::ChangeTab(TabMode mode) {
  tabMode = mode;
  defaultTab->Select(mode == TabMode::Default);
  diaryTab->Select(mode == TabMode::Diary);
  UpdateDisplay();
  // TODO(social_screens): the first look at the diary starts its guide, and saves.
}

bool CatInfoPopup::IsVisitingTravelCat() const {
  const MessengerCatData& travel = data->messengerCatData;
  if (!SNGManager::IsMyData() || !SNGManager::SngOn() || !travel.travelCat) return false;
  return !travel.ownerInfo.uid.empty() && travel.ownerInfo.uid != AuthenticationManager::Instance()->UserId();
}

void CatInfoPopup::ShowSocialPart() {
  // TODO(social_screens): the windows for a friend's cat, a travelling cat and the diary.
}

}  // namespace pt
