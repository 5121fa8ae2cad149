/*
 * Offers the next season quests early for one sand glass. The opener adds the caller's callback
 * and then shows the dialog, and showing it fills in the price, the countdown and the player's
 * stock. Buying a sand glass from here redraws the stock, so the confirm button follows the new
 * count.
 */
#include "quests/season/RefreshSeasonQuestPopup.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/BuySandGlassPopup.h"
#include "quests/season/SeasonEventManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(RefreshSeasonQuestPopup);

Ref<RefreshSeasonQuestPopup> PopupManager::OpenRefreshSeasonQuestPopup(std::string_view title,
                                                                       std::string_view message,
                                                                       const Action<>& onConfirm) {
  // The result is null when IsMyData() is false, so a caller has to check it before use.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<RefreshSeasonQuestPopup>("quests/RefreshSeasonQuestPopup");
  popup->AddConfirmCallback(onConfirm);
  popup->Show(title, message);
  return popup;
}

void RefreshSeasonQuestPopup::OnCreate() {
  ConfirmPopup::OnCreate();
  buySandGlass->onClick.Set(this, &RefreshSeasonQuestPopup::OpenBuySandGlassPopup);
}

void RefreshSeasonQuestPopup::OnShow() {
  SetResource("Resource.sandGlass");
  // The same 1 is tested in RefreshUI and spent in
  // SeasonEventManager::UseSandGlassAndMoveToNextLevel; change the three together.
  SetPrice(1);
  SetRefreshCooldownTimer();
  RefreshUI();
}

void RefreshSeasonQuestPopup::SetRefreshCooldownTimer() {
  nextQuestCoolDownTimer->SetCooldownTimeFormat(CooldownTimeFormat::Hours);
  // Counts down the cooldown that SeasonEventManager::ResetSeasonEventQuestTimer sets.
  nextQuestCoolDownTimer->SetTimer(GameData::SeasonEventQuest);
}

void RefreshSeasonQuestPopup::RefreshUI() {
  sandGlassCount->SetText(std::to_string(PlayData::SandGlassData()->value));
  confirmButton->SetInteractable(PlayData::HaveSandGlass(1));
}

void RefreshSeasonQuestPopup::OpenBuySandGlassPopup() {
  PopupManager::Instance()->OpenBuySandGlassPopup(
      Locale::Get("ui.BuySandGlassPopup.title"),
      Locale::Get("ui.BuySandGlassPopup.message", SeasonEventManager::SandGlassGemPrice),
      {this, [this] {
         // This buys nothing when the gems don't suffice; the redraw then shows the old count.
         SeasonEventManager::ConfirmBuySandGlass();
         RefreshUI();
       }});
  MainUI::PreventTouchUntil();
}

}  // namespace pt
