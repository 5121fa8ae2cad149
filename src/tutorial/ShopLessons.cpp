// The lesson on the shop: open it, open the lucky box and make the quest's free draw.

#include "foundation/player/PlayData.h"
#include "quests/QuestStatus.h"
#include "shop/rewards/RandomBoxBuyButton.h"
#include "shop/screens/ShopLuckyBoxPopup.h"
#include "shop/screens/ShopPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

PopupManager& Screens() { return *PopupManager::Instance(); }

Ref<ShopLuckyBoxPopup> OpenLuckyBox() { return FindOfType<ShopLuckyBoxPopup>(); }

// A save without a main quest gives false here, so the lesson's wait for the draw goes on until
// there is a quest and it has reached the reward phase.
bool IsQuestRewardWaiting() {
  const auto& quest = PlayData::MyData().MainQuest();
  return quest && quest->questPhase == QuestPhase::WaitForReward;
}

}  // namespace

Routine TutorialManager::MiniTutorialShop() {
  BeginLesson(MiniTutorial::Shop);
  co_await While(IsQuestPopupOpen);

  CircleHudButton("Button (shop)");
  co_await Until([] { return Screens().IsShopPopupOpen(); });
  // The screen can count as open before it is initialized. The wait also ends when the current
  // popup is gone, as it would otherwise hang on a shop closed in the meantime; the null check
  // below catches that case.
  co_await Until([] { return !Screens().CurrentShopPopup || Screens().CurrentShopPopup->IsInitialized(); });
  highlighter->StopCircle();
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

  // The box opens over the screen; the way out is shown once it is done.
  co_await Until([] { return IsQuestRewardWaiting() && !Screens().IsRewardPopupOpen(); });
  Clear();
  // The box may have gone while the draw was awaited. Both branches end the lesson, so the draw
  // counts either way, and only a box that is still there needs unlocking and a pointer to its way
  // out.
  if (luckyBox) {
    Lock(luckyBox, false);
    EndLesson(MiniTutorial::Shop);
    if (const Ref<SceneObject> close = FindActive(&luckyBox->object(), "CloseButton"))
      highlighter->CircleScreenPointTransform(close);
    // The lambda holds its own copy of the reference, which turns false once the box is gone.
    co_await Until([luckyBox] { return !luckyBox; });
  } else {
    EndLesson(MiniTutorial::Shop);
  }

  Clear();
  if (!shop) co_return;
  shop->SetTutorialMode(false);
  // This also gives back the closing that Lock took away above, so the wait after it can end.
  co_await HighlightCloseButton(shop, true);
  co_await Until([] { return !Screens().IsShopPopupOpen(); });
  Clear();
}

}  // namespace pt
