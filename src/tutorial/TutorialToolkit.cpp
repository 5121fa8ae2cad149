// The messages, pointers and waits that every step and lesson is written with.

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/invite/InviteConditionListUI.h"
#include "cat_screens/list/CatsPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatCollider.h"
#include "cats/talk/CatTalk.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "quests/screens/QuestPopup.h"
#include "social_screens/profile/SNGProfilePopup.h"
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
#include "world/islands/IslandInfoPopup.h"

namespace pt {
namespace {

// How long a lesson waits for a resident to come away from its facility before it points at a busy one.
constexpr double LongestWaitForAFreeCat = 20;
constexpr float MessageBottomMargin = 500;
// Over a cat's screen the box goes just above the panel, below the cat.
constexpr float GapAbovePanel = 24;
constexpr float RoomAbovePanel = 280;
// What a card between the paws and the panel leaves free above and below it, at the least.
constexpr float CardSlack = 24;
// A line of a message's words.
constexpr float ExtraLine = 60;
// Clear of the top bar and of what the cat is saying.
constexpr float BelowTopBar = 330;
constexpr float GapUnderBalloon = 12;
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

float ScreenWidthUnits() { return static_cast<float>(Screen::Width()) / Widget::PixelsPerUnit(); }

// The narrowest a message's card is, in the middle of the screen; the HUD's buttons that lie across it are
// left in view by moving the message up or down, and those beside it by narrowing the card.
constexpr float CardMinHalfWidth = 300;
constexpr float GapBesideHud = 24;
constexpr float GapBesideTarget = 36;

bool LiesAcrossCard(const Rect& button) {
  const float middle = ScreenWidthUnits() / 2;
  return button.x < middle + CardMinHalfWidth && button.x + button.width > middle - CardMinHalfWidth;
}

// Just under what the cat is saying on its screen, tail and all, in units from the top of the screen; 0 while
// it says nothing. A long line takes two rows and reaches lower than the top bar's clearance allows for.
float UnderTalkBalloon(CatInfoPopup& screen) {
  const Ref<SceneObject> balloon = screen.object().FindDescendant("talkBalloon");
  if (!balloon || !balloon->activeInHierarchy()) return 0;
  float lowest = std::numeric_limits<float>::max();
  for (const Ref<Widget>& part : balloon->GetComponentsInChildren<Widget>()) {
    if (part->IsVisible()) lowest = std::min(lowest, part->ScreenRect().y);
  }
  if (lowest == std::numeric_limits<float>::max()) return 0;
  return ScreenHeightUnits() - lowest / Widget::PixelsPerUnit() + GapUnderBalloon;
}

// The margins that keep the box off the cat on its screen, or none without a cat's screen. It goes between
// the cat's paws and the panel with the buttons over it when there is room for its card; or else between the
// paws and what of the panel lies across the card, its title and the chip that says whether the cat may be
// petted, over the buttons at its sides, which a message lets taps through to; or else between the paws and
// the panel itself. Failing all three, it goes between the top bar and the cat's head, unless the face is
// there too: then just over the title and the chip, or over the panel if the face is there. Without its
// card's height, room for three lines is wanted.
std::optional<Margins> MarginsOverCatScreen(float cardHeight = 0, std::optional<Rect>* beside = nullptr,
                                            bool narrowed = false) {
  if (beside) beside->reset();
  const Ref<CatInfoPopup> screen = Popups().CurrentCatInfoPopup;
  const Ref<SceneObject> panel = screen ? screen->Bind("catInfoMainPannel") : nullptr;
  if (!panel) return std::nullopt;
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  float panelTop = 0;
  float acrossTop = 0;
  // The chip that says whether the cat may be petted, which a card may also keep clear of from the side.
  float acrossTopButChip = 0;
  std::optional<Rect> chip;
  const Ref<SceneObject> chipObject = panel->FindDescendant("availability");
  for (const Ref<Widget>& part : panel->GetComponentsInChildren<Widget>()) {
    const Rect rect = part->ScreenRect();
    if (!part->IsVisible()) continue;
    panelTop = std::max(panelTop, rect.y + rect.height);
    if (!LiesAcrossCard({rect.x * unitsPerPixel, 0, rect.width * unitsPerPixel, 0})) continue;
    acrossTop = std::max(acrossTop, rect.y + rect.height);
    if (chipObject && &part->object() == chipObject.get()) chip = rect;
    if (!chipObject || !part->object().IsChildOf(*chipObject))
      acrossTopButChip = std::max(acrossTopButChip, rect.y + rect.height);
  }
  const float screenHeight = static_cast<float>(Screen::Height()) * unitsPerPixel;
  const float bottom = panelTop * unitsPerPixel + GapAbovePanel;
  const float across = acrossTop * unitsPerPixel + GapAbovePanel;
  const float acrossButChip = acrossTopButChip * unitsPerPixel + GapAbovePanel;
  const Ref<Widget> body = panel->GetComponent<Widget>();
  const float bodyTop =
      body ? (body->ScreenRect().y + body->ScreenRect().height) * unitsPerPixel + GapAbovePanel : bottom;
  const Ref<Camera> camera = Camera::Main();
  const Ref<SceneObject> head = screen->cat ? screen->cat->object().FindDescendant("Bip001 Head") : nullptr;
  const float paws = screen->cat && camera
                         ? camera->WorldToScreenPoint(screen->cat->object().position()).y * unitsPerPixel
                         : screenHeight;
  const float needed = cardHeight > 0 ? cardHeight + CardSlack : RoomAbovePanel;
  for (const float floor : {bottom, across}) {
    const float room = std::min(paws - floor, RoomAbovePanel);
    if (room >= needed) return std::pair(screenHeight - floor - room, floor);
  }
  // Beside the chip, on the title: the narrower card takes a line more.
  if (chip && beside && cardHeight > 0) {
    const float room = std::min(paws - acrossButChip, RoomAbovePanel + ExtraLine);
    if (room >= needed + (narrowed ? 0 : ExtraLine)) {
      *beside = Rect{chip->x * unitsPerPixel, screenHeight - (chip->y + chip->height) * unitsPerPixel,
                     chip->width * unitsPerPixel, chip->height * unitsPerPixel};
      return std::pair(screenHeight - acrossButChip - room, acrossButChip);
    }
  }
  // Down on the card's body, over what stands above it, unless that is the list of poses, which the pose
  // lesson's messages talk about.
  const Ref<SceneObject> poses = panel->FindDescendant("poseGO");
  const Ref<Widget> posesShown =
      poses && poses->activeInHierarchy() ? poses->GetComponent<Widget>() : nullptr;
  if (!posesShown || !posesShown->IsVisible()) {
    const float floor = std::min(bodyTop, bottom);
    const float room = std::min(paws - floor, RoomAbovePanel);
    if (room >= needed) return std::pair(screenHeight - floor - room, floor);
  }
  const float highTop = std::max(BelowTopBar, UnderTalkBalloon(*screen));
  const Margins high{highTop, screenHeight - highTop - RoomAbovePanel};
  if (!head || !camera) return high;
  const float face = camera->WorldToScreenPoint(head->position()).y * unitsPerPixel;
  const bool faceUnderHigh =
      face > high.second - SightRadius / 2 && face < screenHeight - high.first + SightRadius / 2;
  if (!faceUnderHigh) return high;
  // Over the cat's body rather than the screen's title, as long as the face stays clear.
  const bool faceOverAcross = face > across - SightRadius / 2 && face < across + needed + SightRadius / 2;
  const float floor = faceOverAcross ? std::min(bodyTop, bottom) : across;
  return std::pair(screenHeight - floor - needed, floor);
}

float Overlap(float middle, const Rect& button) {
  const float overlap = std::min(middle + MessageHalfHeight, button.y + button.height) -
                        std::max(middle - MessageHalfHeight, button.y);
  return std::max(overlap, 0.0f);
}

// How much of the card, centred at that height, lies over the buttons across its way.
float HudCovered(float middle, const std::vector<Rect>& hud) {
  float covered = 0;
  for (const Rect& button : hud) {
    if (LiesAcrossCard(button)) covered += Overlap(middle, button);
  }
  return covered;
}

// The same for the screens' signs, which the card is too wide to leave beside it.
float SignsCovered(float middle, const std::vector<Rect>& signs) {
  float covered = 0;
  for (const Rect& sign : signs) covered += Overlap(middle, sign);
  return covered;
}

// Where a message leaves in view what the pointer shows, what the camera looks at, the HUD's buttons and the
// open screen's signs: where it was asked for when that is clear of them all, or else the place, from just
// under the top bar to near the bottom, that is clear of the pointer's target first, of the rest next, of
// the HUD and then the signs after them, and nearest to where it was asked for.
Margins ClearOf(const Sights& sights, Margins wanted) {
  constexpr float Clear = MessageHalfHeight + SightRadius;
  // Whole units, so that a hair's breadth of room never outweighs what comes after it.
  const auto clearance = [](float middle, const std::vector<float>& points) {
    float nearest = Clear;
    for (const float point : points) nearest = std::min(nearest, std::abs(middle - point));
    return std::floor(nearest);
  };
  // What stands nearest of a button counts, and a little room beside it is enough; a thing on the island is
  // a point, with room for its size.
  const auto targetClearance = [&](float middle) {
    if (!sights.target) return Clear;
    const auto [top, bottom] = *sights.target;
    const float room = bottom > top ? SightRadius - GapBesideTarget : 0;
    return std::min(Clear, clearance(middle, {std::clamp(middle, top, bottom)}) + room);
  };
  const float wantedMiddle = MiddleOf(wanted);
  if (targetClearance(wantedMiddle) >= Clear && clearance(wantedMiddle, sights.others) >= Clear &&
      HudCovered(wantedMiddle, sights.hud) == 0 && SignsCovered(wantedMiddle, sights.signs) == 0)
    return wanted;

  const float height = ScreenHeightUnits();
  const auto score = [&](const Margins& margins) {
    const float middle = MiddleOf(margins);
    return std::tuple(targetClearance(middle), clearance(middle, sights.others),
                      -std::ceil(HudCovered(middle, sights.hud)),
                      -std::ceil(SignsCovered(middle, sights.signs)), -std::abs(middle - wantedMiddle));
  };
  Margins best{BelowTopBar, height - BelowTopBar - RoomAbovePanel};
  for (float top = BelowTopBar; top + RoomAbovePanel + LowMessageBottomMargin <= height; top += PlaceStep) {
    const Margins place{top, height - top - RoomAbovePanel};
    if (score(place) > score(best)) best = place;
  }
  return best;
}

// How far in from the sides of the screen the card must stay to leave the HUD's buttons beside it in view.
float SideRoomFor(float cardTop, float cardBottom, const std::vector<Rect>& hud, bool rightOnly = false) {
  const float width = ScreenWidthUnits();
  float room = 0;
  for (const Rect& button : hud) {
    if (button.y >= cardBottom || button.y + button.height <= cardTop) continue;
    const bool onLeft = button.x + button.width / 2 < width / 2;
    if (rightOnly ? onLeft : LiesAcrossCard(button)) continue;
    const float reach = onLeft ? button.x + button.width : width - button.x;
    room = std::max(room, reach + GapBesideHud);
  }
  return room;
}

// The round buttons along the right of a cat's screen, its wardrobe and its camera, in units from the top
// left corner of the screen.
std::vector<Rect> CatScreenSideButtons() {
  std::vector<Rect> buttons;
  const Ref<CatInfoPopup> screen = Popups().CurrentCatInfoPopup;
  if (!screen) return buttons;
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  const float height = ScreenHeightUnits();
  for (const char* name : {"ChangePopupButton", "screenShotButton"}) {
    const Ref<SceneObject> found = screen->object().FindDescendant(name);
    const Ref<Widget> widget = found ? found->GetComponent<Widget>() : nullptr;
    if (!widget || !widget->IsVisible()) continue;
    const Rect rect = widget->ScreenRect();
    buttons.push_back({rect.x * unitsPerPixel, height - (rect.y + rect.height) * unitsPerPixel,
                       rect.width * unitsPerPixel, rect.height * unitsPerPixel});
  }
  return buttons;
}

// Whether the mark that asks for a tap, standing there, would read as pointing at a button of an open screen
// or of the HUD: one that it lies on, or that lies just under it; not a row of a list, about as wide as the
// card, nor a backdrop.
bool PointsAtAButton(Rect mark, const Rect& card) {
  mark.y -= mark.height;
  mark.height *= 2;
  std::vector<Ref<Button>> buttons = Popups().DefaultPopupUILayer()->GetComponentsInChildren<Button>();
  if (const Ref<MainUI> hud = MainUI::Find()) {
    const std::vector<Ref<Button>> its = hud->object().GetComponentsInChildren<Button>();
    buttons.insert(buttons.end(), its.begin(), its.end());
  }
  return std::ranges::any_of(buttons, [&](const Ref<Button>& button) {
    const Ref<Widget> widget = button->object().GetComponent<Widget>();
    if (!widget || !widget->IsVisible()) return false;
    const Rect rect = widget->ScreenRect();
    return rect.width < card.width / 2 && rect.x < mark.x + mark.width && mark.x < rect.x + rect.width &&
           rect.y < mark.y + mark.height && mark.y < rect.y + rect.height;
  });
}

// A cat on its way to a facility walks on while it is pointed at, and out of the view that was flown to it:
// once it has been out of sight for a moment while the player leaves the camera alone, the view goes after
// it.
Routine KeepInView(Ref<CameraController> camera, Ref<Cat> cat) {
  constexpr double Moment = 1;
  double outSince = -1;
  for (;; co_await NextFrame()) {
    const Ref<Camera> view = Camera::Main();
    if (!cat || !view || !camera) co_return;
    if (camera->IsTweening || camera->cameraMode != CameraController::CameraMode::normal ||
        InputX::GetMouseButton(0) || InputX::touchCount() > 0) {
      outSince = -1;
      continue;
    }
    const Vec3 seen = view->WorldToScreenPoint(cat->spineTransform->position());
    const bool inSight = seen.z > 0 && seen.x >= 0 && seen.y >= 0 &&
                         seen.x <= static_cast<float>(Screen::Width()) &&
                         seen.y <= static_cast<float>(Screen::Height());
    if (inSight) {
      outSince = -1;
    } else if (outSince < 0) {
      outSince = Time::UnscaledSinceStart();
    } else if (Time::UnscaledSinceStart() - outSince >= Moment) {
      camera->MoveTo(cat->spineTransform);
      outSince = -1;
    }
  }
}

}  // namespace

Sights TutorialManager::SightsToKeepClear() const {
  Sights sights;
  sights.hud = HudInView();
  sights.signs = ScreenSignsInView();
  if (const std::optional<Rect> target = highlighter->TargetArea())
    sights.target =
        std::pair(FromTop({target->x, target->y + target->height}), FromTop({target->x, target->y}));
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return sights;
  // Over a facility's screen the messages are about its card, which tells more than the island above it.
  if (Popups().IsFacilityPopupOpen()) return sights;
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

// The buttons of the HUD that are in sight, in units from the top left corner of the screen.
std::vector<Rect> TutorialManager::HudInView() {
  std::vector<Rect> buttons;
  const Ref<MainUI> hud = MainUI::Find();
  if (!hud) return buttons;
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  const float height = ScreenHeightUnits();
  for (const char* group : {"leftMenus", "rightMenus", "bottomMenus"}) {
    for (const Ref<SceneObject>& part : hud->Bind(group)->children()) {
      const Ref<Widget> widget = part->GetComponent<Widget>();
      if (!widget || !widget->IsVisible()) continue;
      const Rect rect = widget->ScreenRect();
      buttons.push_back({rect.x * unitsPerPixel, height - (rect.y + rect.height) * unitsPerPixel,
                         rect.width * unitsPerPixel, rect.height * unitsPerPixel});
    }
  }
  return buttons;
}

// What tells the player where they are and what to do on the open screens: their titles, their close
// buttons, the chip on a cat's screen that says whether it may be petted, a facility's story, level and
// earnings, which the upgrade lesson talks about, the island's earnings, residents and scores, which the
// lesson on the residents' bonus talks about, and on the profile the friend code's Copy button and the
// greeting, which its lesson talks about; in the same units as the HUD's buttons.
std::vector<Rect> TutorialManager::ScreenSignsInView() {
  std::vector<Rect> signs;
  const float unitsPerPixel = 1 / Widget::PixelsPerUnit();
  const float height = ScreenHeightUnits();
  const PopupManager& popups = Popups();
  for (const Ref<Popup>& screen : std::initializer_list<Ref<Popup>>{
           popups.CurrentFacilityPopup, popups.CurrentCatInfoPopup, popups.CurrentFacilityUnlockPopup,
           popups.CurrentQuestPopup, popups.CurrentCatsPopup, popups.CurrentSNGProfilePopup,
           popups.CurrentIslandInfoPopup}) {
    if (!screen || screen->isClosing()) continue;
    const bool isFacility = screen == popups.CurrentFacilityPopup;
    const bool isIsland = screen == popups.CurrentIslandInfoPopup;
    for (const Ref<Widget>& part : screen->object().GetComponentsInChildren<Widget>()) {
      static constexpr std::array Signs{"titleText", "CloseButton", "availability", "idCopyButton",
                                        "changeMesageButton"};
      static constexpr std::array FacilitySigns{
          "facilityDescription", "levelText",      "levelGauge",      "goldText",
          "catGoldBonusText",    "scorePointText", "levelBonusObject"};
      static constexpr std::array IslandSigns{"islandGoldText", "catGoldBonusText", "residentCatsText",
                                              "catHouseLevelText", "scores"};
      const std::string& name = part->object().name();
      const bool isSign = std::ranges::find(Signs, name) != Signs.end() ||
                          (isFacility && std::ranges::find(FacilitySigns, name) != FacilitySigns.end()) ||
                          (isIsland && std::ranges::find(IslandSigns, name) != IslandSigns.end());
      if (!isSign || !part->IsVisible()) continue;
      const Rect rect = part->ScreenRect();
      signs.push_back({rect.x * unitsPerPixel, height - (rect.y + rect.height) * unitsPerPixel,
                       rect.width * unitsPerPixel, rect.height * unitsPerPixel});
    }
  }
  return signs;
}

// What the message is about may come into view while it is read, and a cat's close-up is still flying in
// when its screen opens, so the message keeps moving out of the way. Once narrowed to leave the HUD's side
// buttons in view it stays so, so that its words do not jump back and forth. Once tapped away it fades where
// it stands, however the pointer and the view move on behind it.
Routine TutorialManager::KeepClear(Ref<MessagePopup> box, Margins wanted) {
  float sideRoom = 0;
  bool besideChip = false;
  // Where there is no room for the card beside the chip that says whether the cat may be petted, the chip
  // steps aside while the card, which says as much, is read.
  Ref<SceneObject> chipPutAway;
  Rect chipPlace{};
  bool markOnLeft = false;
  for (std::optional<Margins> shown; box && !box->isClosing(); co_await NextFrame()) {
    if (box->isFadingOut()) continue;
    // The mark hangs from the corner of the card with no button under it: the right one, unless a button is
    // under that one alone. It stays where it is while it can, rather than hop as buttons slide by.
    if (const auto places = box->PlacesForMark()) {
      const auto& [right, left, card] = *places;
      const bool rightBlocked = PointsAtAButton(right, card);
      const bool leftBlocked = PointsAtAButton(left, card);
      const bool onLeft = markOnLeft ? !leftBlocked || rightBlocked : rightBlocked && !leftBlocked;
      if (std::exchange(markOnLeft, onLeft) != onLeft) box->PutMarkOnLeft(onLeft);
    }
    const Sights sights = SightsToKeepClear();
    std::optional<Rect> chip;
    const Margins margins =
        MarginsOverCatScreen(box->CardHeight(), &chip, besideChip).value_or(ClearOf(sights, wanted));
    if (besideChip && !chip) box->SetSideRoom(sideRoom);
    besideChip = chip.has_value();
    if (std::exchange(shown, margins) != margins) box->SetMargins(margins.first, margins.second);
    const float halfCard = std::max(box->CardHeight(), 2 * MessageHalfHeight) / 2;
    const float middle = MiddleOf(margins);
    // The chip that says whether a cat may be petted stands at the side too, and is kept in view the same
    // way.
    std::vector<Rect> beside = sights.hud;
    beside.insert(beside.end(), sights.signs.begin(), sights.signs.end());
    if (chip) {
      // The card goes between the chip and the screen's buttons on the right.
      const float left = chip->x + chip->width + GapBesideHud;
      const float right =
          std::max(SideRoomFor(middle - halfCard, middle + halfCard, beside, true),
                   SideRoomFor(middle - halfCard, middle + halfCard, CatScreenSideButtons(), true));
      box->SetSideRoom((left + right) / 2, (left - right) / 2);
      continue;
    }
    const float room = SideRoomFor(middle - halfCard, middle + halfCard, beside);
    if (room > sideRoom) box->SetSideRoom(sideRoom = room);
    const Ref<CatInfoPopup> screen = Popups().CurrentCatInfoPopup;
    const Ref<SceneObject> chipObject = screen ? screen->object().FindDescendant("availability") : nullptr;
    if (!chipObject || (!chipObject->activeSelf() && chipObject != chipPutAway)) continue;
    const Ref<Widget> widget = chipObject->GetComponent<Widget>();
    if (!widget) continue;
    // Put away, it keeps its place.
    const Rect rect = chipPutAway ? chipPlace : widget->ScreenRect();
    const float top = FromTop({rect.x, rect.y + rect.height});
    const float bottom = FromTop({rect.x, rect.y});
    const bool under =
        top < middle + halfCard && bottom > middle - halfCard &&
        LiesAcrossCard({rect.x / Widget::PixelsPerUnit(), 0, rect.width / Widget::PixelsPerUnit(), 0});
    if (under && !chipPutAway) {
      chipObject->SetActive(false);
      chipPutAway = chipObject;
      chipPlace = rect;
    } else if (!under && chipPutAway) {
      std::exchange(chipPutAway, nullptr)->SetActive(!screen->IsInteractionMode());
    }
  }
  // Unless the screen has hidden it meanwhile itself, as it does while the cat is being petted.
  const Ref<CatInfoPopup> screen = Popups().CurrentCatInfoPopup;
  if (chipPutAway && !(screen && screen->IsInteractionMode())) chipPutAway->SetActive(true);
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
  // A tap on the card that comes too soon to close it is still the card's, unless it is aimed at what the
  // pointer shows.
  const double closableAt = Time::SinceStart() + preDelay;
  co_await Until([this, box, closableAt] {
    HoldBackTapsOnCard(box, true);
    return Time::SinceStart() >= closableAt;
  });
  co_await Until(*waitForClick);
  // Only a tap aimed at what the pointer shows goes on to it; anywhere else it only closes the message.
  if (!highlighter->IsOnTarget(InputX::mousePosition())) highlighter->HoldBackTouch();
  if (!box || box->isClosing()) co_return;
  box->Close(closeDelay);
  StartRoutine(TakeTapsWhileFading(box));
}

// Until it has faded, the card still takes the taps on it: a second tap there is not meant for what lies
// behind it.
Routine TutorialManager::TakeTapsWhileFading(Ref<MessagePopup> box) {
  for (; box && !box->isClosing(); co_await NextFrame()) HoldBackTapsOnCard(box, false);
}

void TutorialManager::HoldBackTapsOnCard(const Ref<MessagePopup>& box, bool letTargetThrough) {
  if (!box) return;
  for (const Touch& touch : InputX::touches()) {
    if (touch.phase != TouchPhase::Began || !box->IsOnCard(touch.position)) continue;
    if (letTargetThrough && highlighter->IsOnTarget(touch.position)) continue;
    highlighter->HoldBackTouch();
  }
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

Routine TutorialManager::LeadToTutorialCat() { co_await LeadToCat(TutorialCat(), IsCatInfoPopupOpen); }

Routine TutorialManager::LeadToCat(Ref<CatAI> cat, Condition hasArrived) {
  if (!cat) {
    co_await Until(hasArrived);
    co_return;
  }
  // After the first play, a cat busy at a facility can neither sit and wait nor always be seen there: the
  // lesson shows the first resident that is free, waiting a little for one when all are busy.
  if (cat->IsBusy() && PlayData::IsTutorialCompleteAll()) {
    const auto freeResident = []() -> Ref<CatAI> {
      for (const Ref<Cat>& resident : CatManager::Instance()->ResidentCats()) {
        if (!resident->ai->IsBusy()) return resident->ai.ref();
      }
      return nullptr;
    };
    const double since = Time::UnscaledSinceStart();
    co_await Until(
        [&] { return freeResident() || Time::UnscaledSinceStart() - since >= LongestWaitForAFreeCat; });
    if (const Ref<CatAI> free = freeResident()) cat = free;
  }
  // The camera flies to the cat only once a scene that it is playing, such as an arrival, is over.
  co_await While(
      [this] { return cam->onEventSequence || cam->cameraMode == CameraController::CameraMode::eventCam; });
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
  const RoutineHandle following = StartRoutine(KeepInView(cam, cat->cat));
  co_await LeadPastStrayScreens([this, cat] { PointAndFlyTo(cat->cat->spineTransform); }, hasArrived);
  following.Stop();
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
