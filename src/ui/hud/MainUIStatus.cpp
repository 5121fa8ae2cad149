// When each badge and status button of the HUD shows. None of these rules changes the game.

#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "inventory/search/ResourceSearchManager.h"
#include "online/ads/AdOffers.h"
#include "quests/QuestManager.h"
#include "quests/mini_game/MiniGameManager.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "shop/draw_lots/DrawLotsManager.h"
#include "shop/gifts/GiftManager.h"
#include "shop/offers/CurrentSuggestion.h"
#include "social/SNGManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/widgets/NotificationIcon.h"
#include "world/airplane/AirplaneManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaBadges.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

// Works out which HUD buttons, badges and texts show, asking the save and the managers afresh on
// each call and remembering nothing between calls. OnUpdate drives it on the player's own island:
// Tick once a second, and the visitor, season and suggestion buttons every frame. The friend and
// chat buttons are outside that loop and change only when their Refresh methods are called.
// Buttons go through Offer, so BindButtons must have run first; badges go through ShowBadge.
constexpr int IncomeSeconds = 10;
constexpr float BuffPopScale = 1.7f;
constexpr float BuffPopSeconds = 0.6f;

// Every button passed here must carry a NotificationIcon, because the component is used straight
// away.
void ShowBadge(const Bound<Button>& button, bool visible) {
  button->GetComponent<NotificationIcon>()->ShowNotiIcon(visible);
}

}  // namespace

// Income is updated only here, so its line first appears about a second after the buttons, which
// OnUpdate refreshes once on its own beforehand.
void MainUI::Tick() {
  UpdateIncome();
  RefreshButtons();
}

void MainUI::RefreshButtons() {
  UpdateNotiIcons();
  UpdateShopButton();
  UpdateGoldBuffUI();
  UpdateOfflineRewardButton();
  UpdateMarinaButton();
  UpdateNoInternet();
  UpdateDecoButtons();
  UpdateAirplaneButton();
  UpdateMiniGameButton();
}

void MainUI::UpdateIncome() {
  const double income = FacilityManager::GetElapseTimeGoldEarning(IncomeSeconds);
  incomeLine.SetActive(true);
  incomeGoldsText->SetText(Format("+{0}", Numbers::NumberFormat(income)));
  // Despite the field's name, this label is given the 10-second window. It shares IncomeSeconds
  // with the amount above, so that the number and its caption cannot drift apart.
  incomeGoldsPerSecondText->SetText(Locale::Get("facilityUpgradePopup.goldEarning.desc2", IncomeSeconds));
  catGoldBonusText->SetText(Numbers::Percent(CatManager::GetTotalCatGoldBonus()));
}

void MainUI::UpdateNotiIcons() {
  // Until the tutorial is complete, nothing below is touched, so the gift button is not offered
  // from here either.
  if (!PlayData::IsTutorialCompleteAll()) return;
  ShowBadge(questButton, PlayData::IsQuestRewardAvailable());
  ShowBadge(catButton, CatManager::CanMakeResidentCat() || CatManager::IsInviteItemCollected());
  ShowBadge(islandButton, FacilityManager::Instance()->CanTransferIsland());
  ShowBadge(inventoryButton, PlayData::flags().GotNewItem);
  Offer(giftButton, SNGManager::IsMyData());
  // Find may give nothing, and the badge then keeps its last state.
  if (const Ref<GiftManager> gifts = GiftManager::Find()) ShowBadge(giftButton, gifts->IsNotiOn());
  // Also shows the button while a season runs.
  if (const Ref<SeasonEventManager> season = SeasonEventManager::Find())
    ShowBadge(seasonButton, season->ShowNoti());
  // The badge is off only when the search is neither idle nor finished. It is set even while
  // UpdateDecoButtons keeps the button hidden.
  ShowBadge(resourceSearchButton, ResourceSearchManager::IsIdle() || ResourceSearchManager::IsFinished());
  ShowBadge(drawLots, DrawLotsManager::IsNotiOn());
  ShowBadge(miniGameButton, MiniGameManager::IsFreePlayAvailable());
  if (SNGManager::Instance()) {
    // The badge lights once the quest is completed and goes out when the mini tutorial is
    // complete. Before the quest it stays off.
    ShowBadge(friendButton, !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenFriendList) &&
                                QuestManager::IsQuestCompleted("levelUpFacility_drinkShop110"));
  }
  UpdateAttendance7();
}

void MainUI::UpdateShopButton() {
  Offer(shopButton, SNGManager::IsMyData());
  if (!SNGManager::IsMyData()) return;
  const SaveData& save = PlayData::MyData();
  const auto& dailyAll = save.DailyAllQuest();
  // The daily quest can be absent, so it is tested before its phase is read. An available box with
  // the quest in any phase but Completed shows no badge.
  dailyLuckyBoxBadge.SetActive(save.IsDailyGachaAvailable() && dailyAll &&
                               dailyAll->questPhase == QuestPhase::Completed);
  freeChuruBadge.SetActive(PlayData::CanGetFreeReward());
  shopSuggestionBadge.SetActive(ShopManager::Instance()->HasLimitedOffer());
}

// Icon and button never show together. A running buff gives the icon; no buff and no passing offer
// gives the button; no buff during an airplane offer gives neither.
void MainUI::UpdateGoldBuffUI() {
  const bool isRunning = GoldBuffManager::Instance()->IsGoldBuff();
  goldBuffIcon.SetActive(SNGManager::IsMyData() && isRunning);
  // The buff can be had at any time, so it gives way to an offer that passes.
  Offer(GoldBuffBtn, SNGManager::IsMyData() && !isRunning &&
                         AdOffers::CurrentPassingOffer() == AdOffers::PassingOffer::none);
}

// Jumps to 1.7 times the size and shrinks to 1 in 0.6 seconds, with OutBack dipping slightly below
// 1 before it settles. It does not show the icon; UpdateGoldBuffUI does.
void MainUI::PlayGoldBuffFX() {
  goldBuffIcon->transform().SetLocalScale(BuffPopScale);
  goldBuffIcon->transform().ScaleTo(1, BuffPopSeconds).SetEase(Ease::OutBack);
}

void MainUI::UpdateOfflineRewardButton() {
  const double gold = PlayData::MyData().AdditionalRewardGold();
  // Losing the network hides the button even with gold waiting; the next tick after it returns
  // brings the button back.
  Offer(offlineRewardButton, gold > 0 && NetworkManager::IsNetworkAvailable());
  offlineRewardButtonText->SetText(Numbers::NumberFormat(gold));
}

void MainUI::UpdateMarinaButton() {
  // Any one of the three reasons is enough. On a friend's island the first test fails and the
  // marina is not asked at all.
  const bool hasNews =
      SNGManager::IsMyData() && (MarinaManager::IsMarinaIdle() || MarinaManager::IsMarinaVisitReady() ||
                                 AdOffers::CurrentPassingOffer() == AdOffers::PassingOffer::marinaSkip);
  Offer(marinaButton, hasNews);
  if (hasNews) marinaButton->GetComponent<MarinaShortcutButton>()->UpdateUI();
}

// HideForVisit calls this after switching off the groups' children, so that a missing connection
// can still be shown during a visit.
void MainUI::UpdateNoInternet() { noInternetGO.SetActive(!NetworkManager::IsNetworkAvailable()); }

void MainUI::UpdateDecoButtons() {
  const Ref<Facility> atelier = FacilityManager::Instance()->Atelier();
  // The atelier may be null, so its test must stay ahead of IsUnlocked. Each button then adds its
  // own condition from the save.
  const bool hasAtelier = SNGManager::IsMyData() && atelier && atelier->IsUnlocked();
  Offer(resourceSearchButton, hasAtelier && PlayData::Data().CanResourceSearch());
  Offer(editDecoButton, hasAtelier && PlayData::Data().CanInstallDeco());
}

void MainUI::UpdateAirplaneButton() {
  Offer(selectAirplaneButton, AirplaneManager::Instance()->isMoving &&
                                  AdOffers::CurrentPassingOffer() == AdOffers::PassingOffer::airplane);
}

void MainUI::UpdateMiniGameButton() {
  const Ref<MiniGameManager> manager = MiniGameManager::Find();
  Offer(miniGameButton, PlayData::IsTutorialCompleteAll() && manager && manager->IsOnEvent());
}

void MainUI::UpdateSpecialVisitCatButton() {
  const Ref<VisitManager> visits = VisitManager::Find();
  // A missing manager counts as no visitors, so `visitors > 0` also proves that `visits` is set,
  // and the call below relies on it. With 3 visitors and 2 to do, the button shows a 2; with 3 and
  // 0, it shows no count.
  const int visitors = visits && SNGManager::IsMyData() ? visits->VisitCatCount() : 0;
  Offer(selectSpecialVisitCatButton, visitors > 0);
  const int todo = visitors > 0 ? visits->GetTodoVisitCatCount() : 0;
  selectSpecialVisitCatCount.SetActive(todo > 0);
  if (todo > 0) selectSpecialVisitCatCountText->SetText(Numbers::NumberFormat(todo));
}

void MainUI::UpdateSeasonButton() {
  // This only dresses a button that is already switched on; it never shows or hides it.
  if (!SeasonEventManager::UseAutomation() || !seasonButton->object().activeSelf()) return;
  const Ref<SeasonEventManager> season = SeasonEventManager::Find();
  if (!season || season->CurrentSeasonName().empty()) return;
  // One key picks both picture and text, so a season needs an entry for it in ImageData and in
  // Locale.
  const std::string key = season->seasonEventKey();
  seasonEventIcon->SetSprite(ImageData::Get(key));
  seasonEventButtonText->SetText(Locale::Get(key));
}

// Uses the same CurrentSuggestion lookup as the tap handlers. Each offer is tested for null before
// its id or pointer is used.
void MainUI::UpdateSuggestionButtons() {
  const SaveData& save = PlayData::MyData();
  const auto transfer = CurrentSuggestion(save, SuggestionKind::Transfer);
  const auto facility = CurrentSuggestion(save, SuggestionKind::Facility);
  const auto booster = CurrentSuggestion(save, SuggestionKind::CatBooster);
  Offer(transferSupportButton, transfer && ShopManager::IsTransferSuggestionValid(transfer.get()));
  // Owning the item normally ends the offer, but "suggestion_facilityunlock" skips that test and
  // depends on IsIAPSuggestionValid alone.
  Offer(facilitySupportButton,
        facility &&
            (facility->id == "suggestion_facilityunlock" || !PlayData::HaveInvenItem(facility->id, 1)) &&
            ShopManager::IsIAPSuggestionValid(facility.get()));
  Offer(catBoosterButton, booster && !PlayData::HaveInvenItem(booster->id, 1));
}

// Init calls this for the first state, and UpdateNotiIcons repeats it each tick, so the badge can
// follow a change of day while the game runs.
void MainUI::UpdateAttendance7() {
  const SaveData& save = PlayData::MyData();
  const bool isOn = SNGManager::IsMyData() && save.Attendance7On() && PlayData::IsTutorialCompleteAll() &&
                    GameData::RemoteConfigAttendance7();
  Offer(attendance7Button, isOn);
  if (isOn) ShowBadge(attendance7Button, PlayData::IsLaterLocalDay(save.LastAttendance7CheckDate()));
}

// Call this again after a change to any of the three conditions, since no tick repeats it.
void MainUI::RefreshFriendButton() {
  Offer(friendButton, SNGManager::SngOn() && SNGManager::IsMyData() && SNGManager::IsFriendObjOn());
}

// The rule does not ask whose island this is. Init calls it after HideForVisit, so its result also
// stands during a visit.
void MainUI::RefreshChatButton() {
  Offer(chatButton, UserChatManager::UserChatOn() && PlayData::IsTutorialCompleteAll());
}

}  // namespace pt
