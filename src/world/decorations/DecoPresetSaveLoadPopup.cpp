/*
 * Runs one popup in two modes, to save the island into a slot or to load a slot onto the island.
 * The opener sets the slot and the mode before showing it, and both OnShow and the confirm button
 * go by them. Saving and loading are handed to AuthenticationManager; a save changes the slot in a
 * callback, which may outlive the popup.
 */
#include "world/decorations/DecoPresetSaveLoadPopup.h"

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/InputFieldPopup.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/EditModePopup.h"

namespace pt {

namespace {

// Long enough for the tap that opened the keyboard to end.
constexpr int NameEditBlockFrames = 10;

Ref<DecoPresetSaveLoadPopup> OpenSaveLoad(PopupManager& popups, std::shared_ptr<DecoPresetData> slot,
                                          bool load) {
  const auto popup = popups.Create<DecoPresetSaveLoadPopup>("world/DecoPresetSaveLoadPopup");
  // The slot and the mode have to be in place before Show, since OnShow reads both.
  popup->SetData(std::move(slot));
  popup->isLoad = load;
  popup->Show();
  return popup;
}

}  // namespace

REGISTER_COMPONENT(DecoPresetSaveLoadPopup);

Ref<DecoPresetSaveLoadPopup> PopupManager::OpenDecoPresetSavePopup(std::shared_ptr<DecoPresetData> slot) {
  return OpenSaveLoad(*this, std::move(slot), false);
}

Ref<DecoPresetSaveLoadPopup> PopupManager::OpenDecoPresetLoadPopup(std::shared_ptr<DecoPresetData> slot) {
  return OpenSaveLoad(*this, std::move(slot), true);
}

void DecoPresetSaveLoadPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  onConfirm.Add(this, &DecoPresetSaveLoadPopup::OnConfirm);
  onClose.Add(&InputFieldPopup::RestoreHud);
  nameInputField->SetCharacterLimit(MaxNameLength);
  nameEditButton->onClick.Add(this, [this] {
    MainUI::PreventTouchUntil(NameEditBlockFrames);
    nameInputField->Select();
  });
}

void DecoPresetSaveLoadPopup::OnShow() {
  presetNameText->SetText(data->presetName);
  costText->SetText(Format("{0} / {1}", data->decoCost, EditModePopup::MaxDecoCost));
  saveGroup->SetActive(!isLoad);
  loadGroup->SetActive(isLoad);
  if (isLoad) {
    SetMessage(Locale::Get("ui.DecoSetSaveConfirmPopup.load"));
    // A slot with cost 0 holds no layout, so there is nothing to confirm.
    confirmButton->SetInteractable(data->decoCost != 0);
  } else {
    SetMessage(Locale::Get("ui.DecoSetSaveConfirmPopup.save"));
    placeholder->SetText(data->presetName);
    // Kept as the name to use if the player leaves the field blank; the placeholder shows the same
    // one.
    oldName = data->presetName;
  }
}

void DecoPresetSaveLoadPopup::OnConfirm() { isLoad ? Load() : Save(); }

// The slot takes its new name and cost only once its layout is stored, so that it never shows a layout that
// the cloud does not hold.
void DecoPresetSaveLoadPopup::Save() {
  nameInputField->Deselect();
  const std::string typed = nameInputField->text();
  const std::string name = Strings::IsBlank(typed) ? oldName : typed;
  // Name and cost are taken now, at the moment of the save, since the island may have changed by
  // the time the write is done.
  const int cost = PlayData::MyData().DecoData().GetCurrentDecoCost();
  // The callback shares ownership of the slot instead of using this popup, which may be closed by
  // then.
  const std::shared_ptr<DecoPresetData> slot = data;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // The slot still has its old name here, and that is the name handed over; the new one is set in
  // the callback below.
  auth->WriteDecoPreset(slot->index, slot->presetName,
                        {auth.get(), &AuthenticationManager::RefreshDecoPresetPopup}, false,
                        Unowned{[slot, name, cost] {
                          slot->presetName = name;
                          slot->decoCost = cost;
                          PlayData::SetDirty();
                        }});
  // Logged at once under the new name, without waiting for the write to succeed.
  DBManager::LogEvent("DecoSave_" + name);
}

// Leaves the slot's data alone. An empty slot does not get here by a tap, as OnShow disables its
// confirm button.
void DecoPresetSaveLoadPopup::Load() {
  AuthenticationManager::Instance()->LoadDecoPreset(data->index);
  DBManager::LogEvent("DecoLoad_" + data->presetName);
}

}  // namespace pt
