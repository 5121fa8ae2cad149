/*
 * Fills two windows of the profile from data. The first clones a hidden template row for each kind
 * of help that earns points and writes its title and value into the copy. The second chooses its
 * explanation and help link by platform when it is created.
 */
#include "social_screens/profile/ProfileInfoPopups.h"

#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AdditionalSNGProfilePopup);
REGISTER_COMPONENT(NeedAuthForSngPopup);

void PopupManager::OpenAdditionalSNGProfilePopup() {
  Create<AdditionalSNGProfilePopup>("social/AdditionalSNGProfilePopup")->Show();
}

Ref<NeedAuthForSngPopup> PopupManager::OpenAuthForSngPopup() {
  const auto popup = Create<NeedAuthForSngPopup>("social/NeedAuthForSngPopup");
  popup->Show();
  return popup;
}

void AdditionalSNGProfilePopup::OnCreate() {
  Popup::OnCreate();
  // The templates stay hidden for good; what the player sees are copies of them.
  infoTemplateCatQuest.SetActive(false);
  infoTemplateFacilityHelp.SetActive(false);
  infoTemplate.SetActive(false);
}

void AdditionalSNGProfilePopup::OnShow() {
  const Ref<SceneObject> parent = infoTemplate->parent();
  // Rows from an earlier showing go first, or each opening would add the whole list again. The
  // templates may sit among the same children and must survive as the source of the new copies.
  for (const Ref<SceneObject>& row : parent->children()) {
    if (row != infoTemplate.ref() && row != infoTemplateCatQuest.ref() &&
        row != infoTemplateFacilityHelp.ref())
      row->Destroy();
  }
  for (const ContributionPointData& entry : GameData::Instance().contributionPointList) {
    // Kinds of help that earn nothing are left out of the list.
    if (entry.contributionPoint <= 0) continue;
    const Ref<SceneObject> templ =
        entry.friendActionType == FriendActionType::FacilityHelp ? infoTemplateFacilityHelp.ref()
        : entry.friendActionType == FriendActionType::CatQuest   ? infoTemplateCatQuest.ref()
                                                                 : infoTemplate.ref();
    const Ref<SceneObject> row = templ->Clone(parent);
    // The template was switched off in OnCreate, so its copy has to be switched on.
    row->SetActive(true);
    // The text key ends in the name of the action type, so a newly added type needs its own text
    // under ui.sng.title.
    row->FindNearest("actionTypeText")
        ->RequireComponent<Text>()
        ->SetText(Locale::Get(Format("ui.sng.title.{0}", EnumName(entry.friendActionType))));
    row->FindNearest("contributionPointText")
        ->RequireComponent<Text>()
        ->SetText(std::to_string(entry.contributionPoint));
  }
}

void NeedAuthForSngPopup::OnCreate() {
  Popup::OnCreate();
  const bool android = Device::Platform() == DevicePlatform::Android;
  authDescText->SetText(Locale::Get(android ? "ui.sng.needAuthAOS" : "ui.sng.needAuthIOS"));
  const std::string address = Settings::Get(android ? AndroidHelpSetting : OtherHelpSetting);
  authLinkText->SetText(address);
  authLinkText->object().SetActive(!address.empty());
  // The address is captured by value because the click comes long after OnCreate has ended; an
  // empty one makes the button do nothing.
  authButton->onClick.Set(this, [address] {
    if (!address.empty()) Device::OpenLink(address);
  });
}

}  // namespace pt
