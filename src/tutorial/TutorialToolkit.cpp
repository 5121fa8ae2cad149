// The messages, pointers and waits that every step and lesson is written with.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/invite/InviteConditionListUI.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/talk/CatTalk.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/services/Device.h"
#include "quests/screens/QuestPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/UnlockFacilityUI.h"
#include "world/facilities/screens/CatHouseFacilityPopup.h"
#include "world/facilities/screens/FacilityUnlockPopup.h"

namespace pt {
namespace {

constexpr float MessageBottomMargin = 500;
// Over a cat's screen the box goes just above the panel, below the cat.
constexpr float GapAbovePanel = 24;
constexpr float RoomAbovePanel = 280;
// Clear of the top bar and of what the cat is saying.
constexpr float BelowTopBar = 330;
constexpr float MessageFadeSeconds = 1;

PopupManager& Popups() { return *PopupManager::Instance(); }

// The margins that keep the box off the cat on its screen, or none without a cat's screen. It goes between
// the cat's paws and the panel when there is room, and else between the top bar and the cat's head.
std::optional<std::pair<float, float>> MarginsOverCatScreen() {
  const Ref<CatInfoPopup> screen = Popups().CurrentCatInfoPopup;
  const Ref<SceneObject> panel = screen ? screen->Bind("catInfoMainPannel") : nullptr;
  if (!panel) return std::nullopt;
  float panelTop = 0;
  for (const Ref<Widget>& part : panel->GetComponentsInChildren<Widget>()) {
    const Rect rect = part->ScreenRect();
    if (part->IsVisible()) panelTop = std::max(panelTop, rect.y + rect.height);
  }
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  const float screenHeight = static_cast<float>(Screen::Height()) * unitsPerPixel;
  const float bottom = panelTop * unitsPerPixel + GapAbovePanel;
  const float paws =
      screen->cat ? Camera::Main()->WorldToScreenPoint(screen->cat->object().position()).y * unitsPerPixel
                  : screenHeight;
  if (paws - bottom >= RoomAbovePanel) return std::pair(screenHeight - bottom - RoomAbovePanel, bottom);
  return std::pair(BelowTopBar, screenHeight - BelowTopBar - RoomAbovePanel);
}
}  // namespace

bool TutorialManager::IsFacilityPopupOpen() { return Popups().IsFacilityPopupOpen(); }
bool TutorialManager::IsCatInfoPopupOpen() { return Popups().IsCatInfoPopupOpen(); }
bool TutorialManager::IsFacilityUnlockPopupOpen() { return Popups().IsFacilityUnlockPopupOpen(); }
bool TutorialManager::IsQuestPopupOpen() { return Popups().IsQuestPopupOpen(); }
Ref<FacilityBasePopup> TutorialManager::CurrentFacilityPopup() { return Popups().CurrentFacilityPopup; }
Ref<CatInfoPopup> TutorialManager::CurrentCatInfoPopup() { return Popups().CurrentCatInfoPopup; }
Ref<FacilityUnlockPopup> TutorialManager::CurrentFacilityUnlockPopup() {
  return Popups().CurrentFacilityUnlockPopup;
}
Ref<QuestPopup> TutorialManager::CurrentQuestPopup() { return Popups().CurrentQuestPopup; }

Until TutorialManager::While(Condition condition) { return Until(std::not_fn(std::move(condition))); }

void TutorialManager::Lock(Ref<Popup> popup, bool locked) {
  if (popup) popup->preventClose = locked;
}

Ref<SceneObject> TutorialManager::FindActive(Ref<SceneObject> root, std::string_view objectName) {
  return root ? root->FindDescendant(objectName, Search::ActiveOnly) : nullptr;
}

Routine TutorialManager::WaitforFacilityUpgrade(std::string facilityKey, int level) {
  const Ref<Facility> facility = FacilityManager::Instance()->FindFacility(facilityKey);
  while (facility->data->level < level) co_await NextFrame();
}

Routine TutorialManager::SequentialRoutine(std::vector<Routine> routines) {
  for (Routine& routine : routines) {
    co_await routine;
    co_await NextFrame();
  }
  co_await NextFrame();
}

void TutorialManager::OpenReviewURL() { Device::OpenLink(GameData::ReviewURL()); }

// Messages.

Routine TutorialManager::Message(std::string key) {
  return OpenMessageAndWaitForClick(Locale::Get("tutorial." + key), TapGuardSeconds, 0);
}

Routine TutorialManager::OpenMessageAndWaitForClick(std::string msg, float preDelay, float closeDelay) {
  return OpenMessageAndWaitForClickWithMargin(std::move(msg), 0, MessageBottomMargin, preDelay, closeDelay);
}

Routine TutorialManager::OpenMessageAndWaitForClickWithMargin(std::string msg, float topMargin,
                                                              float bottomMargin, float preDelay,
                                                              float closeDelay) {
  if (const auto margins = MarginsOverCatScreen()) std::tie(topMargin, bottomMargin) = *margins;
  co_await CloseOnTap(Popups().OpenMessagePopup(msg, 0, topMargin, bottomMargin), preDelay, closeDelay);
  co_await Seconds(closeDelay + MessageFadeSeconds);
}

Routine TutorialManager::OpenMessageAndWaitForClick(std::string msg, Ref<SceneObject> parent, float preDelay,
                                                    float closeDelay) {
  co_await CloseOnTap(Popups().OpenMessagePopup(parent, msg, 0, 0, MessageBottomMargin), preDelay,
                      closeDelay);
}

void TutorialManager::OpenMessage(const std::string& msg, float closeDelay) {
  const auto [top, bottom] = MarginsOverCatScreen().value_or(std::pair(0.0f, MessageBottomMargin));
  ReplaceMessage(Popups().OpenMessagePopup(msg, closeDelay, top, bottom, false));
}

Routine TutorialManager::CloseOnTap(Ref<MessagePopup> box, float preDelay, float closeDelay) {
  ReplaceMessage(box);
  co_await Seconds(preDelay);
  co_await Until(*waitForClick);
  if (box && !box->isClosing()) box->Close(closeDelay);
}

// A message that runs beside its step may still be waiting for a tap when the next one is due.
void TutorialManager::ReplaceMessage(Ref<MessagePopup> box) {
  if (messageBox) messageBox->Dismiss();
  messageBox = box;
}

void TutorialManager::TutorialCatSays(const std::string& line, bool showBalloon) {
  TutorialCat()->cat->catTalk->TutorialTalk("catTalk.Tutorial." + line, showBalloon);
}

// Pointers.

void TutorialManager::Clear() { highlighter->StopAll(); }

Routine TutorialManager::StopHighlight(float duration) {
  co_await Seconds(duration);
  Clear();
}

void TutorialManager::PointAt(Ref<SceneObject> element) {
  highlighter->CircleScreenPointTransform(element);
  highlighter->FingerScreenPointTransform(element);
}

void TutorialManager::PointAndFlyTo(Ref<SceneObject> target) {
  highlighter->CircleWorldTransform(target);
  highlighter->FingerWorldTransform(target);
  cam->MoveTo(target);
}

void TutorialManager::PointAtUnlockMarker() {
  const Ref<UnlockFacilityUI> marker = MainUI::Instance()->unlockFacilityUI;
  PointAt(marker->object().child(0));
  // The marker hangs on the screen, over the facility that the camera has to show.
  cam->MoveTo(marker->facility ? marker->facility->touchCollider.ref() : Ref<SceneObject>(&marker->object()));
}

void TutorialManager::PointAtRoomButton(Ref<FacilityBasePopup> houseScreen) {
  const Ref<SceneObject> button =
      FindActive(houseScreen.As<CatHouseFacilityPopup>()->UpgradeList_catRoom, "UpgradeButton");
  if (button) Log::Warning("cathouse button " + button->path());
  PointAt(button);
}

void TutorialManager::CircleHudButton(std::string_view buttonName) {
  highlighter->CircleScreenPointTransform(MainUI::Instance()->Bind(buttonName));
}

// For a target that changes with what the player does meanwhile.
Routine TutorialManager::KeepPointing(std::function<Ref<SceneObject>()> findElement, Condition isDone) {
  for (const SceneObject* shown = nullptr; !isDone(); co_await NextFrame()) {
    const Ref<SceneObject> element = findElement();
    if (std::exchange(shown, element.get()) != element.get()) PointAt(element);
  }
  Clear();
}

Ref<SceneObject> TutorialManager::HighlightFacility(std::string_view facilityKey, bool showFinger) {
  const Ref<Facility> facility = FacilityManager::Instance()->FindFacility(facilityKey);
  if (!facility) return nullptr;
  highlighter->CircleWorldTransform(facility->touchCollider);
  if (showFinger) highlighter->FingerWorldTransform(facility->touchCollider);
  return facility->touchCollider;
}

Routine TutorialManager::HighlightCloseButton(Ref<Popup> popup, bool showFinger) {
  Lock(popup, false);
  co_await HighlightUIByName(popup, "CloseButton", showFinger);
}

Routine TutorialManager::HighlightUIByName(Ref<Popup> popup, std::string objectName, bool showFinger) {
  // A screen that has only just opened is still growing, so its buttons have to be followed.
  return HighlightUIByName(popup ? &popup->object() : nullptr, std::move(objectName), showFinger, true);
}

Routine TutorialManager::HighlightUIByName(Ref<SceneObject> uiRoot, std::string objectName, bool showFinger,
                                           bool follow) {
  if (const Ref<SceneObject> target = FindActive(uiRoot, objectName)) {
    Log::Warning(Format("HighlightUIByName: {0}, objectName: {1}", uiRoot->name(), objectName));
    const Vec2 place = target->RequireComponent<Widget>()->ScreenPosition();
    follow ? highlighter->CircleScreenPointTransform(target) : highlighter->CircleScreenPointPosition(place);
    if (showFinger)
      follow ? highlighter->FingerScreenPointTransform(target)
             : highlighter->FingerScreenPointPosition(place);
  }
  co_await NextFrame();
}

Routine TutorialManager::HighlightInviteCondition(int index) {
  if (const Ref<CatInfoPopup> screen = CurrentCatInfoPopup()) {
    const SceneObject& list = screen->inviteConditionList.object();
    const bool isRow = index >= 0 && index < list.childCount();
    highlighter->CircleScreenPointTransform(isRow ? list.child(index) : screen->inviteWindow.ref());
  }
  co_await NextFrame();
}

// Stretches of the way that several steps share.

// A tap that closes a message also reaches what lies under it, so the player may open a screen that was not
// asked for. It would hide the pointer, so the way out of it is shown first.
Ref<Popup> TutorialManager::StrayScreen() {
  if (const Ref<Popup> screen = CurrentFacilityPopup()) return screen;
  if (const Ref<Popup> screen = CurrentCatInfoPopup()) return screen;
  return CurrentFacilityUnlockPopup();
}

Routine TutorialManager::LeadPastStrayScreens(std::function<void()> point, Condition hasArrived) {
  point();
  while (!hasArrived()) {
    const Ref<Popup> stray = StrayScreen();
    if (!stray) {
      co_await NextFrame();
      continue;
    }
    Clear();
    co_await HighlightCloseButton(stray, true);
    while (stray && !stray->isClosing() && !hasArrived()) co_await NextFrame();
    Clear();
    if (!hasArrived()) point();
  }
}

Routine TutorialManager::LeadToTutorialCat() {
  co_await LeadPastStrayScreens([this] { PointAndFlyTo(TutorialCat()->cat->spineTransform); },
                                IsCatInfoPopupOpen);
  Clear();
}

Routine TutorialManager::LeadOutOfCatScreen() {
  if (IsCatInfoPopupOpen()) co_await HighlightCloseButton(CurrentCatInfoPopup(), true);
  while (IsCatInfoPopupOpen()) co_await NextFrame();
  Clear();
}

Routine TutorialManager::LeadThroughUnlockScreen(std::string facilityKey) {
  const Ref<FacilityUnlockPopup> screen = CurrentFacilityUnlockPopup();
  Clear();
  Lock(screen);
  co_await HighlightUIByName(screen, "UpgradeButton", true);
  co_await WaitforFacilityUpgrade(facilityKey, 1);
  Clear();
  Lock(screen, false);
  if (screen) screen->Close();
  FacilityManager::Instance()->HideNextUnlockableFacility();
}

}  // namespace pt
