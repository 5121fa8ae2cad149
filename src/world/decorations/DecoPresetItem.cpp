/*
 * Draws a layout slot as open or locked and handles the taps on it. UpdateUI rebuilds the whole
 * row from Data, listeners included, so it can run again after any change. Saving and loading go
 * through their own popup, while an unlock is paid for here and then redraws the open list.
 */
#include "world/decorations/DecoPresetItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoPresetPopup.h"
#include "world/decorations/EditModePopup.h"

namespace pt {

REGISTER_COMPONENT(DecoPresetItem);

void DecoPresetItem::UpdateUI() {
  if (!Data) return;
  // The row is redrawn many times, and without clearing, each redraw would add one more listener
  // and a single tap would act repeatedly.
  saveButton->onClick.Clear();
  loadButton->onClick.Clear();
  deleteButton->onClick.Clear();
  unlockButton->onClick.Clear();
  lockCover->SetActive(!Data->isOpen);
  saveButton->object().SetActive(Data->isOpen);
  loadButton->object().SetActive(Data->isOpen);
  deleteButton->object().SetActive(false);

  if (Data->isOpen) {
    saveButton->onClick.Add(this, [this] { PopupManager::Instance()->OpenDecoPresetSavePopup(Data); });
    loadButton->onClick.Add(this, &DecoPresetItem::OnClickLoadButton);
    // Deleting needs both a debug build and the debug rules; otherwise the button stays hidden, as
    // set above.
    if (Runtime::IsDebugBuild() && Runtime::options().debugRules) {
      deleteButton->object().SetActive(true);
      deleteButton->onClick.Add(this,
                                [this] { AuthenticationManager::Instance()->DeleteDecoPreset(Data->index); });
    }
    unlockButton->object().SetActive(false);
  } else {
    const SharedList<DecoPresetData>& presets = PlayData::MyData().DecoPresets();
    // A price shows only if the entry at index - 1 is open. For index 3 the list needs at least
    // three entries and presets[2] must be open; index 1 and below never show one.
    const bool next =
        Data->index > 1 && Data->index - 1 < std::ssize(presets) && presets[Data->index - 1]->isOpen;
    unlockButton->object().SetActive(next);
    unlockCostText->SetText(Format("{0}", Data->unlockCost));
    unlockButton->SetInteractable(PlayData::HaveGem(Data->unlockCost));
    unlockButton->onClick.Add(this, &DecoPresetItem::OnClickUnlockButton);
  }
  nameText->SetText(Data->presetName);
  decoCostText->SetText(Format("{0} / {1}", Data->decoCost, EditModePopup::MaxDecoCost));
}

void DecoPresetItem::OnClickUnlockButton() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  // The button was drawn from an earlier balance, so the gems are checked again before they are
  // taken.
  if (!PlayData::HaveGem(Data->unlockCost)) {
    popups->Alert(" ", Locale::Get("ui.popup.error.no_gem"));
    return;
  }
  AnalyticsManager::LogEvent(Format("decopreset_unlock_{0}", Data->index));
  PlayData::AddGem(-Data->unlockCost, "decoPresetUnlock");
  Data->Unlock();
  PlayData::SetDirty();
  // The whole list is redrawn, as the slot after this one may now show its price.
  if (popups->IsDecoPresetPopupOpen()) popups->CurrentDecoPresetPopup->UpdateUI();
}

void DecoPresetItem::OnClickLoadButton() {
  // A cost of 0 marks a slot without a stored layout.
  if (Data->decoCost == 0) {
    PopupManager::Instance()->Alert(" ", Locale::Get("ui.DecoSetSaveConfirmPopup.load.nosnapshot"));
    return;
  }
  PopupManager::Instance()->OpenDecoPresetLoadPopup(Data);
}

}  // namespace pt
