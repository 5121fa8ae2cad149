// The lessons on the shop (open it, open the lucky box and make the quest's free draw) and on dressing a cat
// (give a resident a costume part from the inventory, and put it on).

#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CatCostumeTradePopup.h"
#include "cat_screens/costumes/GiveCostumePopup.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/QuestStatus.h"
#include "shop/rewards/RandomBoxBuyButton.h"
#include "shop/screens/ShopLuckyBoxPopup.h"
#include "shop/screens/ShopPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

PopupManager& Screens() { return *PopupManager::Instance(); }

Ref<ShopLuckyBoxPopup> OpenLuckyBox() { return FindOfType<ShopLuckyBoxPopup>(); }

Ref<CatInfoPopup> ResidentCatScreen() {
  const Ref<CatInfoPopup> screen = Screens().CurrentCatInfoPopup;
  return screen && screen->cat && screen->cat->data && screen->cat->data->type == CatType::resident ? screen
                                                                                                    : nullptr;
}

bool IsQuestRewardWaiting() {
  const auto& quest = PlayData::MyData().MainQuest();
  return quest && quest->questPhase == QuestPhase::WaitForReward;
}

}  // namespace

Routine TutorialManager::MiniTutorialShop() {
  BeginLesson(MiniTutorial::Shop);
  co_await LeadOutOfQuestScreen({});

  // A screen opened meanwhile is closed first, and the hand goes back to the shop's button.
  co_await LeadPastStrayScreens([this] { PointAt(MainUI::Instance()->Bind("Button (shop)")); },
                                [] { return Screens().IsShopPopupOpen(); });
  co_await Until([] { return !Screens().CurrentShopPopup || Screens().CurrentShopPopup->IsInitialized(); });
  Clear();
  const Ref<ShopPopup> shop = Screens().CurrentShopPopup;
  if (!shop) co_return;
  Lock(shop);
  shop->SetTutorialMode(true);
  shop->SnapToLuckyBox();
  co_await HighlightUIByName(&shop->object(), "luckyBoxItem (1)", true, true);

  co_await Until([] { return static_cast<bool>(OpenLuckyBox()); });
  Clear();
  const Ref<ShopLuckyBoxPopup> luckyBox = OpenLuckyBox();
  Lock(luckyBox);
  co_await HighlightUIByName(&luckyBox->object(), luckyBox->GachaButton()->object().name(), true, true);

  // The box opens over the screen and hides the button, so the hand goes with the tap; the way out is shown
  // once it is done.
  co_await Until([] { return IsQuestRewardWaiting() || Screens().IsRewardPopupOpen(); });
  Clear();
  co_await Until([] { return IsQuestRewardWaiting() && !Screens().IsRewardPopupOpen(); });
  Clear();
  if (luckyBox) {
    Lock(luckyBox, false);
    EndLesson(MiniTutorial::Shop);
    if (const Ref<SceneObject> close = FindActive(&luckyBox->object(), "CloseButton"))
      highlighter->CircleScreenPointTransform(close);
    co_await Until([luckyBox] { return !luckyBox; });
  } else {
    EndLesson(MiniTutorial::Shop);
  }

  Clear();
  if (!shop) co_return;
  shop->SetTutorialMode(false);
  co_await HighlightCloseButton(shop, true);
  co_await Until([] { return !Screens().IsShopPopupOpen(); });
  Clear();
}

Routine TutorialManager::MiniTutorialCostume() {
  BeginLesson(MiniTutorial::Costume);
  for (;;) {
    co_await LeadOutOfQuestScreen({});
    // A resident is pointed at, unless the player has one's screen open already.
    if (!ResidentCatScreen()) co_await LeadToCat(RandomResidentCat(), [] { return !!ResidentCatScreen(); });
    co_await Until([] { return static_cast<bool>(ResidentCatScreen()); });
    Clear();
    const Ref<CatInfoPopup> catScreen = ResidentCatScreen();
    catScreen->EnableChangeCatButton(false);
    // Not locked: its switch to the costume screen closes it, and a locked screen refuses that.
    co_await HighlightUIByName(catScreen, "ChangePopupButton", true);
    co_await Until([] { return Screens().IsCatCostumePopupOpen() || !Screens().IsCatInfoPopupOpen(); });
    Clear();
    const Ref<CatCostumePopup> costumes = Screens().CurrentCatCostumePopup;
    if (!costumes) continue;
    if (catScreen) catScreen->CloseWithKeepFocus();
    costumes->EnableChangePopupButton(false);
    costumes->EnableChangeCatButton(false);
    Lock(costumes);
    co_await HighlightUIByName(costumes, "Btn_present", true);
    co_await Until(
        [] { return Screens().IsCatCostumeTradePopupOpen() || !Screens().IsCatCostumePopupOpen(); });
    Clear();
    const Ref<CatCostumeTradePopup> trade = Screens().CurrentCatCostumeTradePopup;
    if (!trade) continue;
    Lock(trade);
    trade->SetGiveCostumeTutorialMode(true);

    // With nothing in the inventory to hand over there is no row to point at: the screens are let go, and the
    // lesson waits for the next visit to a cat's screen.
    bool nothingToGive = false;
    while (trade) {
      if (trade->IsItemSelected()) {
        co_await HighlightUIByName(trade, "OkButton", true);
        co_await Until(
            [trade] { return !trade || Screens().IsGiveCostumePopupOpen() || !trade->IsItemSelected(); });
        Clear();
        const Ref<GiveCostumePopup> confirm = Screens().CurrentGiveCostumePopup;
        if (!confirm) continue;
        confirm->EnableCloseButton(false);
        confirm->EnableCancelButton(false);
        co_await HighlightUIByName(confirm, confirm->confirmButton.object().name(), true);
        co_await Until([] { return !Screens().IsGiveCostumePopupOpen(); });
        Clear();
        if (trade) {
          Lock(trade, false);
          trade->Close();
        }
        co_await Until([] { return !Screens().IsCatCostumeTradePopupOpen(); });
        break;
      }
      const Ref<Widget> firstRow = trade->CostumeItemForHighlight();
      if (!firstRow) {
        nothingToGive = true;
        break;
      }
      PointAt(&firstRow->object());
      co_await Until([trade] { return !trade || trade->IsItemSelected(); });
      Clear();
      co_await NextFrame();
    }
    if (nothingToGive) {
      Lock(trade, false);
      trade->SetGiveCostumeTutorialMode(false);
      if (costumes) {
        Lock(costumes, false);
        costumes->EnableChangePopupButton(true);
        costumes->EnableChangeCatButton(true);
      }
      co_await Until(
          [] { return !Screens().IsCatCostumePopupOpen() && !Screens().IsCatCostumeTradePopupOpen(); });
      continue;
    }

    if (!costumes) continue;
    if (const Ref<Widget> row = costumes->HighlightCostumeItem()) PointAt(&row->object());
    co_await Until([costumes] { return !costumes || costumes->IsEquipped(); });
    Clear();
    if (costumes) {
      co_await HighlightCloseButton(costumes, true);
      co_await Until([] { return !Screens().IsCatCostumePopupOpen(); });
    }
    Clear();
    EndLesson(MiniTutorial::Costume);
    co_return;
  }
}

}  // namespace pt
