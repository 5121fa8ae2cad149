/*
 * Fills one row of a cat's invitation checklist: progress, check mark, and an icon and description
 * chosen by the kind of condition. UpdateUI works everything out afresh from Data, so a row can be
 * given another condition and drawn again. The cat house row may also offer a shortcut, wired once
 * in OnCreate, which closes the cat screens, turns the camera to the house and opens its popup.
 */
#include "cat_screens/invite/InviteConditionListUI.h"

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/list/CatsPopup.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

REGISTER_COMPONENT(InviteConditionListItem);
REGISTER_COMPONENT(InviteConditionListUI);

void InviteConditionListItem::OnCreate() { linkToCatHouseButton->onClick.Add(&OpenCatHousePopup); }

void InviteConditionListItem::UpdateUI() {
  const int shown = std::max(Data.currentPoint, 0);
  // Being full is settled before the division below, so a requirement of 0 never divides by zero
  // and the bar never passes 1. With 3 of 4 the bar is at 0.75; with 7 of 5 it is at 1, while the
  // text still reads 7 / 5.
  const bool isFull = shown >= Data.requiredPoint;
  progressText->SetText(Format("{0} / {1}", shown, Data.requiredPoint));
  progressImage->SetFillAmount(isFull ? 1
                                      : static_cast<float>(shown) / static_cast<float>(Data.requiredPoint));
  checkImage->SetEnabled(isFull);
  // The shortcut is offered only while the house condition has no progress at all, and only if the
  // game data allows it and the tutorials are done.
  linkToCatHouseButton.SetActive(Data.mainType == InviteConditionType::house && Data.currentPoint <= 0 &&
                                 GameData::Instance().useLinkButtonOnInviteCondition &&
                                 PlayData::IsTutorialCompleteAll());

  // The string table spells these keys so.
  const std::string plainKey = Format("InviteCondiotionType.{0}.desc", Data.mainType);
  switch (Data.mainType) {
    case InviteConditionType::inviteItem:
      return Describe("CatItem." + Data.favoriteItemKey, Locale::Get(plainKey));
    case InviteConditionType::house:
      return Describe(Format("InviteConditionType.{0}", Data.mainType), Locale::Get(plainKey));
    case InviteConditionType::score:
      return Describe("ScoreType." + Data.subType,
                      Locale::Get("InviteCondiotionType.score.desc", Locale::Get("scoreType." + Data.subType),
                                  Data.requiredPoint));
    case InviteConditionType::facility:
      return Describe("Facility." + Data.subType,
                      Locale::Get("InviteCondiotionType.facilitylevel.desc",
                                  Locale::Get("facilityName." + Data.subType), Data.requiredPoint));
    // An unknown kind clears the text, so that the description of an earlier condition does not
    // stay in the row.
    default: Log::Warning("No such ScoreType!!!"); descriptionText->SetText("");
  }
}

void InviteConditionListItem::Describe(const std::string& iconKey, const std::string& text) {
  conditionIcon->SetSprite(ImageData::Get(iconKey));
  descriptionText->SetText(text);
}

void InviteConditionListItem::OpenCatHousePopup() {
  const Ref<Facility> house = FacilityManager::Instance()->CatHouse();
  // This is public and static, so it cannot rely on the button having been hidden and checks the
  // tutorials itself.
  if (!PlayData::IsTutorialCompleteAll() || !house) return;
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (const Ref<CatInfoPopup> panel = popups->CurrentCatInfoPopup) panel->Close();
  if (const Ref<CatsPopup> list = popups->CurrentCatsPopup) list->Close();
  const Ref<CameraController> camera = CameraController::Instance();
  camera->SetFocusTarget(house->touchCollider, house->key);
  camera->uiOffsetBase = 0.5f;
  popups->OpenFacilityPopup(house);
}

}  // namespace pt
