/*
 * Fills a small dialog from a cat kind's key, which serves as the suffix of the picture, name and
 * description keys.
 */
#include "cat_screens/info/AdditionalCatInfoPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AdditionalCatInfoPopup);

void PopupManager::OpenAdditionalCatInfoPopup(const std::string& catName) {
  Create<AdditionalCatInfoPopup>("cat_screens/AdditionalCatInfoPopup")->Show(catName);
}

void AdditionalCatInfoPopup::Show(const std::string& catName) {
  Popup::Show();
  // The three lookups share one key, so a new kind needs an entry under each prefix.
  catThumnail->SetSprite(ImageData::Get("Cat." + catName));
  nameText->SetKey("catName." + catName);
  contentsText->SetKey("ui.AdditionalCatInfoPopup." + catName);
}

}  // namespace pt
