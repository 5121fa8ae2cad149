#pragma once

// The HUD of the main scene. It polls the game rather than listening to it: most of it once a second, a few
// buttons every frame. Set-up and fading are in MainUI.cpp, the rules of the badges and status buttons in
// MainUIStatus.cpp, and what the buttons do in MainUIActions.cpp.

#include <vector>

#include "foundation/singletons/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace pt {

class Facility;
class MiniUpgradeButton;
class ScreenshotUI;
class UnlockFacilityUI;
class WorldFacilityUI;

class MainUI : public Singleton<MainUI> {
 public:
  // Blocks every touch for a moment. Button handlers call it, so that one tap cannot count twice.
  static void PreventTouchUntil(int frames = 10);

  // Call it once the save is loaded.
  void Init();

  // Fades the buttons, and with `includeTopUI` the counters too. During the tutorial this only ever hides,
  // unless it is forced; a forced fade always takes the counters along.
  void ShowUI(bool visible, float time, bool includeTopUI = false, bool force = false);
  void ShowTopUI(bool visible, float time);

  // The whole HUD but the skip button, at once and whatever the fades above have left. Popups stay.
  void ShowCanvasOverlay(bool show);
  void ShowCanvasOverlayCanvasGroup(bool show) { ShowCanvasOverlay(show); }
  void ShowCanvasOverlayOnlyAlpha(bool show);

  // The upgrade suggestion.
  void ShowMiniUpgradeButton(bool visible, bool useTween);
  void PauseMiniUpgradeButton(bool pause);
  void StopUpgrade();

  // The button that skips a camera event. Actions add up; an empty one removes them all.
  void ShowCameraEventSkipButton(bool visible) { cameraEventSkipButton.SetActive(visible); }
  void SetCameraEventSkipButtonEvent(const Action<>& onButtonPressed);

  // The labels over the facilities. Init finds them in the scene.
  Ref<WorldFacilityUI> worldFacilityUI;
  Ref<UnlockFacilityUI> unlockFacilityUI;
  void ShowUnlockFacilityUI(Ref<Facility> facility);
  void HideUnlockFacilityUI();

  // Photos. Init makes the panel.
  Ref<ScreenshotUI> screenshotUI;
  bool IsScreenshotMode() const;
  bool IsScreenshotTaken() const;
  void ReadyScreenshot(bool isPopupOpen, const Action<>& onReady = {}, const Action<>& onUnready = {});

  // The game's own video ad. False when there is none to show; `onFail` hears of one whose clip cannot be
  // fetched or played. Defined beside the panel, in online/ads.
  static bool OpenInHouseAd(const Action<>& onSuccess, const Action<>& onFail = {});

  // For a change that should not wait for the next second.
  void UpdateGoldBuffUI();
  void PlayGoldBuffFX();
  void UpdateShopButton();
  void UpdateMarinaButton();
  void UpdateDecoButtons();
  void UpdateAirplaneButton();
  void UpdateAttendance7();
  void RefreshFriendButton();
  void RefreshChatButton();
  void UpdateSpecialVisitCatButton();
  // The draw board's manager decides when its button shows.
  void OfferDrawLots(bool visible) { Offer(drawLots, visible); }

  // The developer build's command panel, once it has been opened; it is hidden, never destroyed, on closing.
  Ref<Component> adminpopup;
  // The developer build's inspection panels over the HUD: hidden at every start, shown by the panel's toggle.
  std::vector<Ref<SceneObject>> runtimeHierarchyGO;

  Ref<SceneObject> SeasonEventGO() const { return &seasonButton.object(); }
  Ref<SceneObject> FriendButton() const { return &friendButton.object(); }

  // The gold buff's own manager works these two.
  Bound<Button> GoldBuffBtn{this, "GoldBuffBtn"};
  Bound<Image> goldBuffFillImage{this, "goldBuffFillImage"};
  // Where flying gold and gems land.
  Bound<Widget> goldIcon{this, "goldIcon"};
  Bound<Widget> gemIcon{this, "gemIcon"};

 protected:
  void OnBuilt() override;
  void OnUpdate() override;

 private:
  void HideForVisit();

  void Tick();
  void RefreshButtons();
  void UpdateIncome();
  void UpdateNotiIcons();
  void UpdateOfflineRewardButton();
  void UpdateNoInternet();
  void UpdateMiniGameButton();
  void UpdateSeasonButton();
  void UpdateSuggestionButtons();

  void BindButtons();
  void OpenMarinaPopup();
  // Asks for the app update first when the event needs a newer version.
  void OpenMiniGame();
  // A button that leads nowhere stays hidden.
  static void Offer(const Bound<Button>& button, bool visible);

  // The first is the top bar.
  std::vector<Ref<Widget>> UICanvasGroups;
  Ref<MiniUpgradeButton> miniUpgradeButton;

  Bound<Widget> canvas_overlay{this, "canvas_overlay"};
  Bound<SceneObject> incomeLine{this, "incomeLine"};
  Bound<Text> incomeGoldsText{this, "incomeGoldsText"};
  Bound<Text> incomeGoldsPerSecondText{this, "incomeGoldsPerSecondText"};
  Bound<Text> catGoldBonusText{this, "catGoldBonusText"};
  Bound<SceneObject> noInternetGO{this, "noInternetGO"};
  Bound<Widget> goldBuffIcon{this, "goldBuffIcon"};
  Bound<Text> offlineRewardButtonText{this, "offlineRewardButtonText"};
  Bound<SceneObject> selectSpecialVisitCatCount{this, "selectSpecialVisitCatCount"};
  Bound<Text> selectSpecialVisitCatCountText{this, "selectSpecialVisitCatCountText"};
  Bound<Image> seasonEventIcon{this, "seasonEventIcon"};
  Bound<Text> seasonEventButtonText{this, "seasonEventButtonText"};

  Bound<Button> questButton{this, "Button (quest)"};
  Bound<Button> catButton{this, "Button (cat)"};
  Bound<Button> islandButton{this, "Button (island)"};
  Bound<Button> editDecoButton{this, "Button (edit)"};
  Bound<Button> inventoryButton{this, "Button (inventory)"};
  Bound<Button> friendButton{this, "Button (friend)"};
  Bound<Button> shopButton{this, "Button (shop)"};
  // The shop's three calls: a free lucky box, the day's lucky box, and a timed offer or an event.
  Bound<SceneObject> freeChuruBadge{this, "freeChuru"};
  Bound<SceneObject> dailyLuckyBoxBadge{this, "dailyLuckyBox"};
  Bound<SceneObject> shopSuggestionBadge{this, "shopSuggestionBadge"};

  Bound<Button> settingsButton{this, "Button (settings)"};
  Bound<Button> costumeButton{this, "Button (costume)"};
  Bound<Button> tradeButton{this, "Button (trade)"};
  Bound<Button> giftButton{this, "Button (gift)"};
  Bound<Button> chatButton{this, "Button (chat)"};
  Bound<Button> resourceSearchButton{this, "Button (searchDecoResource)"};
  Bound<Button> drawLots{this, "Button (drawLots)"};
  Bound<Button> seasonButton{this, "Button (season)"};
  Bound<Button> miniGameButton{this, "Button (miniGame)"};
  Bound<Button> attendance7Button{this, "Button (attendance)"};

  Bound<Button> offlineRewardButton{this, "offlineRewardButton"};
  Bound<Button> marinaButton{this, "marinaButton"};
  Bound<Button> selectAirplaneButton{this, "selectAirplaneButton"};
  Bound<Button> selectSpecialVisitCatButton{this, "selectSpecialVisitCatButton"};
  Bound<Button> transferSupportButton{this, "transferSupportButton"};
  Bound<Button> facilitySupportButton{this, "facilitySupportButton"};
  Bound<Button> catBoosterButton{this, "catBoosterButton"};
  Bound<Button> cameraEventSkipButton{this, "cameraEventSkipButton"};
  // The developer build's panel, plain and at its social page.
  Bound<Button> adminButton{this, "adminButton"};
  Bound<Button> adminSNGButton{this, "adminSNGButton"};

  float sinceTick = 0;
  bool initialized = false;
  bool buttonsRefreshed = false;
};

}  // namespace pt
