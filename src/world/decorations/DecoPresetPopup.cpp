/*
 * Opens the list of saved layouts and fills it from the player's save.
 */
#include "world/decorations/DecoPresetPopup.h"

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(DecoPresetPopup);
REGISTER_COMPONENT(DecoPresetList);

// Gives null on another player's island, when the list is already open, or when offline; only the
// last tells the player why.
Ref<DecoPresetPopup> PopupManager::OpenDecoPresetPopup() {
  if (!SNGManager::IsMyData() || IsDecoPresetPopupOpen()) return nullptr;
  if (!NetworkManager::IsNetworkAvailable()) {
    Alert(" ", Locale::Get("ui.decoPreset.offline"));
    return nullptr;
  }
  const auto popup = Create<DecoPresetPopup>("world/DecoPresetPopup");
  popup->Show();
  Track(CurrentDecoPresetPopup, popup);
  return popup;
}

void DecoPresetPopup::OnShow() {
  // The layouts are filed under the player's friend code, which a new player is only given now.
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // The id is requested before the list is shown, and the list does not depend on the answer.
  if (auth && !auth->HaveSNSId()) auth->GetMySNSId({});
  decoPresetList->ShowList(PlayData::MyData().DecoPresets());
}

void DecoPresetPopup::UpdateUI() { decoPresetList->UpdateList(); }

}  // namespace pt
