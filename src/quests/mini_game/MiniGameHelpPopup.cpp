/*
 * Fills a help popup with the texts and picture of one mini game and shows it.
 */
#include "quests/mini_game/MiniGameHelpPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(MiniGameHelpPopup);

void PopupManager::ShowMiniGameHelpPopup(const std::string& gameId) {
  Create<MiniGameHelpPopup>("minigame/MiniGameHelpPopup")->Show(gameId);
}

void MiniGameHelpPopup::Show(const std::string& gameId) {
  // The keys are built from the id: abc gives minigame.help.abc.main and minigame.help.abc.sub,
  // but minigame.helpabc, without the second dot, for the picture.
  helpMainText->SetText(Locale::Get("minigame.help." + gameId + ".main"));
  helpImage->SetSprite(ImageData::Get("minigame.help" + gameId));
  helpImageText->SetText(Locale::Get("minigame.help." + gameId + ".sub"));
  Popup::Show();
}

}  // namespace pt
