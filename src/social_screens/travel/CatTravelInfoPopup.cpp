/*
 * Builds the window that explains cat travel: the popup manager creates and shows it, OnShow fills
 * one line with the travel hours and one with the rest hours, both localized, and the ok button
 * closes it.
 */
#include "social_screens/travel/CatTravelInfoPopup.h"

#include "foundation/catalogue/GameData.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(CatTravelInfoPopup);

Ref<CatTravelInfoPopup> PopupManager::OpenCatTravelInfoPopup() {
  const auto popup = Create<CatTravelInfoPopup>("social/CatTravelInfoPopup");
  popup->Show();
  return popup;
}

// The argument is ignored, so both overloads bring up the same window.
void CatTravelInfoPopup::Show(const std::string&) { Popup::Show(); }

void CatTravelInfoPopup::OnCreate() {
  Popup::OnCreate();
  okButton->onClick.Add(this, &CatTravelInfoPopup::Close);
}

// The hours are the catalogue's.
void CatTravelInfoPopup::OnShow() {
  const GameData& catalogue = GameData::Instance();
  travelText->SetText(Locale::Get("ui.travel.info.travel", catalogue.CatTravelPeriodInHour));
  restText->SetText(Locale::Get("ui.travel.info.rest", catalogue.CatTravelCooltimeInHour));
}

}  // namespace pt
