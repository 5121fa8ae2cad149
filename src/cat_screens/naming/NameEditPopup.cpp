/*
 * Takes a new name for a cat and shows it wherever the cat is on view. OpenNameEditPopup fills in
 * the record and the invite flag before Show, because OnShow reads both for the portrait and the
 * price. Confirming checks and takes the gold, writes the name into the record, and then tells the
 * cat and any open info or costume panel.
 */
#include "cat_screens/naming/NameEditPopup.h"

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/talk/CatTalk.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/InputFieldPopup.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr double RenameCostSeconds = 30;

}  // namespace

REGISTER_COMPONENT(NameEditPopup);

Ref<NameEditPopup> PopupManager::OpenNameEditPopup(std::shared_ptr<CatData> data, bool invite) {
  // Null when the data on show is not the player's own, so callers must check the result.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<NameEditPopup>("cat_screens/NameEditPopup");
  popup->data = std::move(data);
  popup->invite = invite;
  popup->Show();
  return popup;
}

void NameEditPopup::OnCreate() {
  FieldEditPopup::OnCreate();
  onConfirm.Add(this, &NameEditPopup::OnConfirm);
  onClose.Add(&InputFieldPopup::RestoreHud);
}

void NameEditPopup::OnShow() {
  SelectInputField();
  portrait->SetSprite(data->GetIcon());
  // Worked out once per showing, so that the price drawn, the check and the charge in OnConfirm
  // agree.
  cost = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(RenameCostSeconds);
  if (invite) return;
  SetCurrencyType(CurrencyType::Gold);
  SetPrice(cost);
}

void NameEditPopup::OnConfirm() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!invite && !PlayData::HaveGold(cost)) {
    popups->Alert(Locale::Get("ui.popup.no_money.title"), Locale::Get("ui.popup.buy_failed.no_gold.msg"));
    return;
  }
  if (!invite) PlayData::AddGold(-cost, "ch_name");
  ChangeName();
  // Null when the cat has no object in the world, and the new name stands all the same.
  if (const Ref<Cat> cat = CatManager::Instance()->FindCat(*data)) {
    cat->catTalk->Talk(invite ? CatTalkSituation::InviteFinish : CatTalkSituation::NewName);
  }
  if (const Ref<CatInfoPopup> panel = popups->CurrentCatInfoPopup) panel->UpdateCatName();
  if (const Ref<CatCostumePopup> wardrobe = popups->CurrentCatCostumePopup) wardrobe->UpdateCatName();
}

void NameEditPopup::ChangeName() {
  // An input method holds back the last syllable until the field lets go of the keyboard.
  nameInputField->Deselect();
  const std::string typed = nameInputField->text();
  // An empty field or one of blanks alone gives back the kind's localized name.
  data->name = Strings::IsBlank(typed) ? Locale::Get("catName." + data->key) : typed;
  PlayData::SetDirty();
}

}  // namespace pt
