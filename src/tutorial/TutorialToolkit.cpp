// The messages, pointers and waits that every step and lesson is written with.

#include <limits>

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/invite/InviteConditionListUI.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatCollider.h"
#include "cats/talk/CatTalk.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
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
#include "world/input/InputManager.h"
#include "world/input/InputX.h"

namespace pt {
namespace {

constexpr float MessageBottomMargin = 500;
// Over a cat's screen the box goes just above the panel, below the cat.
constexpr float GapAbovePanel = 24;
constexpr float RoomAbovePanel = 280;
// What a card between the paws and the panel leaves free above and below it, at the least.
constexpr float CardSlack = 24;
// Clear of the top bar and of what the cat is saying.
constexpr float BelowTopBar = 330;
constexpr float MessageFadeSeconds = 1;

// Half the height of a message, and how far from its middle a target or a cat may be seen.
constexpr float MessageHalfHeight = 160;
constexpr float SightRadius = 190;
constexpr float LowMessageBottomMargin = 160;
// The steps in which the places for a message are tried, down the screen.
constexpr float PlaceStep = 24;

using Margins = std::pair<float, float>;

PopupManager& Popups() { return *PopupManager::Instance(); }

float ScreenHeightUnits() { return static_cast<float>(Screen::Height()) / Widget::PixelsPerUnit(); }

// Units from the top of the screen.
float FromTop(Vec2 screenPos) { return ScreenHeightUnits() - screenPos.y / Widget::PixelsPerUnit(); }

float MiddleOf(const Margins& margins) {
  return margins.first + (ScreenHeightUnits() - margins.first - margins.second) / 2;
}

// The margins that keep the box off the cat on its screen, or none without a cat's screen. It goes between
// the cat's paws and the panel when there is room for its card, and else between the top bar and the cat's
// head. Without its card's height, room for three lines is wanted.
std::optional<Margins> MarginsOverCatScreen(float cardHeight = 0) {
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
  const float room = std::min(paws - bottom, RoomAbovePanel);
  if (room >= (cardHeight > 0 ? cardHeight + CardSlack : RoomAbovePanel))
    return std::pair(screenHeight - bottom - room, bottom);
  return std::pair(BelowTopBar, screenHeight - BelowTopBar - RoomAbovePanel);
}
// Where a message leaves in view what the pointer shows and what the camera looks at: where it was asked for
// when that is clear of them all, or else the place, from just under the top bar to near the bottom, that is
// clear of the pointer's target first, of the rest next, and nearest to where it was asked for.
Margins ClearOf(const Sights& sights, Margins wanted) {
  constexpr float Clear = MessageHalfHeight + SightRadius;
  const auto clearance = [](float middle, const std::vector<float>& points) {
    float nearest = Clear;
    for (const float point : points) nearest = std::min(nearest, std::abs(middle - point));
    return nearest;
  };
  std::vector<float> all = sights.others;
  if (sights.target) all.push_back(*sights.target);
  if (clearance(MiddleOf(wanted), all) >= Clear) return wanted;

  const std::vector<float> target = sights.target ? std::vector{*sights.target} : std::vector<float>{};
  const float height = ScreenHeightUnits();
  const auto score = [&](const Margins& margins) {
    const float middle = MiddleOf(margins);
    return clearance(middle, target) * 1e6f + clearance(middle, sights.others) * 1e3f -
           std::abs(middle - MiddleOf(wanted));
  };
  Margins best{BelowTopBar, height - BelowTopBar - RoomAbovePanel};
  for (float top = BelowTopBar; top + RoomAbovePanel + LowMessageBottomMargin <= height; top += PlaceStep) {
    const Margins place{top, height - top - RoomAbovePanel};
    if (score(place) > score(best)) best = place;
  }
  return best;
}

}  // namespace

Sights TutorialManager::SightsToKeepClear() const {
  Sights sights;
  if (const std::optional<Vec2> target = highlighter->TargetPosition()) sights.target = FromTop(*target);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return sights;
  if (cam->cameraMode == CameraController::CameraMode::focus && cam->cameraTarget)
    sights.others.push_back(FromTop(camera->WorldToScreenPoint(cam->cameraTarget->position())));
  // The top view is flown to what a lesson talks about, which then lies in the middle of the screen.
  if (cam->cameraMode == CameraController::CameraMode::normal)
    sights.others.push_back(ScreenHeightUnits() / 2);
  // The first play's messages are mostly about its cat.
  if (!PlayData::IsTutorialCompleteAll() && tutorialCat && tutorialCat->cat)
    sights.others.push_back(
        FromTop(camera->WorldToScreenPoint(tutorialCat->cat->spineTransform->position())));
  return sights;
}

// What the message is about may come into view while it is read, and a cat's close-up is still flying in
// when its screen opens, so the message keeps moving out of the way.
Routine TutorialManager::KeepClear(Ref<MessagePopup> box, Margins wanted) {
  for (std::optional<Margins> shown; box && !box->isClosing(); co_await NextFrame()) {
    const Margins margins =
        MarginsOverCatScreen(box->CardHeight()).value_or(ClearOf(SightsToKeepClear(), wanted));
    if (std::exchange(shown, margins) != margins) box->SetMargins(margins.first, margins.second);
  }
}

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
  const Margins wanted{topMargin, bottomMargin};
  std::tie(topMargin, bottomMargin) = MarginsOverCatScreen().value_or(wanted);
  const Ref<MessagePopup> box = Popups().OpenMessagePopup(msg, 0, topMargin, bottomMargin);
  StartRoutine(KeepClear(box, wanted));
  co_await CloseOnTap(box, preDelay, closeDelay);
  co_await Seconds(closeDelay + MessageFadeSeconds);
}

Routine TutorialManager::OpenMessageAndWaitForClick(std::string msg, Ref<SceneObject> parent, float preDelay,
                                                    float closeDelay) {
  co_await CloseOnTap(Popups().OpenMessagePopup(parent, msg, 0, 0, MessageBottomMargin), preDelay,
                      closeDelay);
}

void TutorialManager::OpenMessage(const std::string& msg, float closeDelay) {
  const Margins wanted{0.0f, MessageBottomMargin};
  const auto [top, bottom] = MarginsOverCatScreen().value_or(wanted);
  const Ref<MessagePopup> box = Popups().OpenMessagePopup(msg, closeDelay, top, bottom, false);
  StartRoutine(KeepClear(box, wanted));
  ReplaceMessage(box);
}

Routine TutorialManager::CloseOnTap(Ref<MessagePopup> box, float preDelay, float closeDelay) {
  ReplaceMessage(box);
  co_await Seconds(preDelay);
  co_await Until(*waitForClick);
  // Only a tap aimed at what the pointer shows goes on to it; anywhere else it only closes the message.
  if (!highlighter->IsOnTarget(InputX::mousePosition())) highlighter->HoldBackTouch();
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

// The player may open a screen that was not asked for between two messages. It would hide the pointer, so the
// way out of it is shown first.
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
  const Ref<CatAI> cat = TutorialCat();
  // A cat that walks on slips out from under the finger, and so does a small one; it sits where it is, and a
  // tap near it counts.
  if (!cat->IsBusy()) cat->TakeOver(SitWhileShown(cat));
  const RoutineHandle nearTaps = StartRoutine(TakeTapsNear(cat->cat));
  // Where it sits behind an arch or a sign, that is seen through.
  struct InSight {
    Ref<CameraController> camera;
    explicit InSight(Ref<CameraController> camera, Ref<Cat> cat) : camera(camera) {
      camera->catPointedAt = cat;
    }
    ~InSight() {
      if (camera) camera->catPointedAt = nullptr;
    }
  } inSight(cam, cat->cat);
  co_await LeadPastStrayScreens([this, cat] { PointAndFlyTo(cat->cat->spineTransform); }, IsCatInfoPopupOpen);
  nearTaps.Stop();
  Clear();
}

// It stays put while its screen is open too, so that the close-up keeps its face.
Routine TutorialManager::SitWhileShown(Ref<CatAI> cat) {
  while (cat && !IsCatInfoPopupOpen()) co_await cat->Idle();
  while (cat && IsCatInfoPopupOpen()) co_await cat->Idle();
}

Routine TutorialManager::TakeTapsNear(Ref<Cat> cat) {
  for (;; co_await NextFrame()) {
    const Vec2 down = InputX::mousePosition();
    if (!InputX::GetMouseButtonDown(0) || InputManager::IsInputOverUI() || !highlighter->IsOnTarget(down))
      continue;
    // The tap is the cat's, whatever its collider or the facility behind it would make of it.
    highlighter->HoldBackTouch();
    co_await Until([] { return InputX::touchCount() == 0 || InputX::GetMouseButtonUp(0); });
    const bool isTap = glm::distance(InputX::mousePosition(), down) <= InputManager::InputMoveThreshold;
    if (cat && isTap) cat->catCollider->OnBalloonClick();
  }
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
