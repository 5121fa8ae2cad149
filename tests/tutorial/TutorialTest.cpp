#include <map>
#include <set>

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/invite/InviteConditionListUI.h"
#include "cat_screens/list/CatsPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteractionManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MarinaSlotData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/services/Reporting.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldLabel.h"
#include "playtest/Pupil.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/TouchBlocker.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/islands/IslandInfoPopup.h"

namespace pt {
namespace {

using testing::ElementsAreArray;

TEST(TutorialSteps, TheNextStepIsTheFirstOneNotFinished) {
  const std::pair<int, TutorialProgress> cases[] = {
      {0, TutorialProgress::NotStarted},           {1, TutorialProgress::CatVisit},
      {7, TutorialProgress::UseFacilityAndReward}, {63, TutorialProgress::CatHouseUpgrade},
      {255, TutorialProgress::NameEdit},           {511, TutorialProgress::Complete},
      {1535, TutorialProgress::Complete},          {2, TutorialProgress::NotStarted},
  };
  for (const auto& [progress, next] : cases) {
    EXPECT_EQ(TutorialManager::GetNextTutorial(progress), next) << progress;
  }
}

class Tutorial : public GameFixture {
 protected:
  static Ref<TutorialManager> tutorial() { return TutorialManager::Instance(); }
  static Ref<PopupManager> popups() { return PopupManager::Instance(); }

  void Follow(const std::function<bool()>& isDone) { Pupil(driver()).FollowUntil(isDone); }

  // Where the circle is, or nothing while it is not drawn.
  static std::optional<Vec2> Circled() {
    const Ref<SceneObject> circle = Sight::FindWidget("Highlighter/circle");
    if (!circle) return std::nullopt;
    return circle->RequireComponent<Widget>()->ScreenPosition();
  }

  static bool IsNear(std::optional<Vec2> point, SceneObject& target) {
    return point && glm::distance(*point, target.RequireComponent<Widget>()->ScreenPosition()) < 2;
  }

  static bool IsMainQuestWaitingForReward() {
    const auto quest = PlayData::MyData().MainQuest();
    return quest && quest->questPhase == QuestPhase::WaitForReward;
  }

  void ClaimMainQuest() {
    Play("until \"Button (quest)\"\nwait 1\ntap \"Button (quest)\"\nuntil rewardBtn\nwait 1\ntap rewardBtn");
  }

  void PlayToTheSecondCat() {
    Launch();
    Play(
        "follow-tutorial\nfollow-lesson Quest\nfollow-lesson FacilityBuild02\nfollow-lesson "
        "FacilityUpgrade02");
  }
};

TEST_F(Tutorial, TheFunnelIsLoggedInItsOrderAndOnlyTheEndsGoToAttribution) {
  std::vector<std::string> funnel;
  std::vector<std::string> attributed;
  Launch();
  Analytics::SetObserver([&](AnalyticsSink sink, const std::string& name, const Json&) {
    if (!name.starts_with("m_tutorial")) return;
    if (sink == AnalyticsSink::Main) funnel.push_back(name);
    if (sink == AnalyticsSink::Attribution) attributed.push_back(name);
  });
  Play("follow-tutorial");

  // The closing events of steps 01 and 02 come after the next step has begun.
  const std::vector<std::string> expected{
      "m_tutorial_start",
      "m_tutorial_complete_00_catvisit",
      "m_tutorial_complete_02_01_start",
      "m_tutorial_complete_01_facilitybuild",
      "m_tutorial_complete_02_02_waitUnlock",
      "m_tutorial_complete_02_03_clickMsg",
      "m_tutorial_complete_02_04_waitcatNotBusy",
      "m_tutorial_complete_02_05_waitFishing",
      "m_tutorial_complete_02_06_catinfoPopup",
      "m_tutorial_complete_02_07_clickRotMsg",
      "m_tutorial_complete_02_08_waitRotate",
      "m_tutorial_complete_02_09_endFish",
      "m_tutorial_complete_02_10_rewardMsg",
      "m_tutorial_complete_02_11_getReward",
      "m_tutorial_complete_03_01_start",
      "m_tutorial_complete_02_12_finish",
      "m_tutorial_complete_03_02_startMsg",
      "m_tutorial_complete_03_03_clickMsg",
      "m_tutorial_complete_03_06_popupOpen",
      "m_tutorial_complete_03_09_clickUpMsg",
      "m_tutorial_complete_03_10_openPopup",
      "m_tutorial_complete_03_11_openfaPopup",
      "m_tutorial_complete_03_13_clickUpBtn",
      "m_tutorial_complete_03_18_up10",
      "m_tutorial_complete_03_19_clickMsg",
      "m_tutorial_complete_03_22_closeFaPopup",
      "m_tutorial_complete_03_23_finish",
      "m_tutorial_complete_04_01_waitMsg",
      "m_tutorial_complete_04_02_MsgClicked",
      "m_tutorial_complete_04_03_catClicked",
      "m_tutorial_complete_04_04_showCondition",
      "m_tutorial_complete_04_05_stopHighlight",
      "m_tutorial_complete_04_06_waitMsg",
      "m_tutorial_complete_04_07_waitMsg",
      "m_tutorial_complete_04_08_popupClose",
      "m_tutorial_complete_04_09_openUnlock",
      "m_tutorial_complete_04_10_clickUnlock",
      "m_tutorial_complete_04_11_finish",
      "m_tutorial_complete_04_cathousebuild",
      "m_tutorial_complete_05_cathouseupgrade",
      "m_tutorial_complete_06_invitecat",
      "m_tutorial_complete_07_nameedit",
      "m_tutorial_complete",
  };
  EXPECT_THAT(funnel, ElementsAreArray(expected));
  EXPECT_THAT(attributed, ElementsAreArray({"m_tutorial_start", "m_tutorial_complete"}));
  EXPECT_EQ(PlayData::MyData().TutorialProgress(), 1535);
  EXPECT_TRUE(PlayData::MyData().MainQuest());
  Analytics::SetObserver(nullptr);
}

TEST_F(Tutorial, TheFirstPlayStartsWhenTheBackendCannotBeReached) {
  LogWatch::ExpectError("The backend is not available");
  options["--backend-dir"] = "/dev/null/backend";
  Launch();
  Play("follow-tutorial NotStarted");
  EXPECT_TRUE(PlayData::IsTutorialComplete(TutorialProgress::NotStarted));
  Play("follow-tutorial CatVisit");
}

TEST_F(Tutorial, TheWishesCircledAreTheFishingSpotAndThenTheRoom) {
  Launch();
  Play("follow-tutorial UseFacilityAndReward");
  const auto circledRow = [&] {
    Follow([] { return PopupManager::Instance()->IsCatInfoPopupOpen() && Circled(); });
    SceneObject& list = popups()->CurrentCatInfoPopup->inviteConditionList.object();
    for (int row = 1; row < list.childCount(); ++row) {
      if (IsNear(Circled(), *list.child(row)))
        return list.child(row)->GetComponent<InviteConditionListItem>();
    }
    return Ref<InviteConditionListItem>();
  };

  const Ref<InviteConditionListItem> fishingWish = circledRow();
  ASSERT_TRUE(fishingWish);
  // The first of the cat's own wishes, after its favourite item and the room.
  EXPECT_THAT(fishingWish->Data.mainType,
              testing::AnyOf(InviteConditionType::facility, InviteConditionType::score));

  Play("follow-tutorial FacilityUpgrade");
  const Ref<InviteConditionListItem> roomWish = circledRow();
  ASSERT_TRUE(roomWish);
  EXPECT_EQ(roomWish->Data.mainType, InviteConditionType::house);
}

TEST_F(Tutorial, TheTapThatClosesAMessageGoesOnOnlyToWhatThePointerShows) {
  Launch();
  // "Go on, pop the question!", with the cat house behind it.
  Play("follow-tutorial CatHouseUpgrade\nuntil messageText\nwait 1\ntap catHouse\nwait 2");
  EXPECT_FALSE(Sees("messageText"));
  EXPECT_FALSE(popups()->IsFacilityPopupOpen());
  // Then the pointer is on the cat, and a tap there is the cat's.
  Play("wait 2\ntap Highlighter/circle\nwait 2");
  EXPECT_TRUE(popups()->IsCatInfoPopupOpen());
  EXPECT_FALSE(popups()->IsFacilityPopupOpen());
}

// A balloon hanging over the island takes the taps on what lies under it: a point of the island under one is
// not pointed at, while the same point with nothing over it is.
TEST_F(Tutorial, APointUnderABalloonOverTheIslandIsNotPointedAt) {
  Start("island1");
  Wait(3);
  const Ref<Camera> camera = Camera::Main();
  std::optional<Vec2> covered;
  for (const Ref<WorldLabel>& label : FindAllOfType<WorldLabel>()) {
    const Ref<Widget> shown = label->object().GetComponent<Widget>();
    if (!shown || !shown->IsVisible()) continue;
    const Vec2 middle = shown->ScreenRect().center();
    const Ref<Widget> top = PointerRouter::WidgetAt(middle);
    if (top && (&top->object() == &label->object() || top->object().IsChildOf(label->object()))) {
      covered = middle;
      break;
    }
  }
  ASSERT_TRUE(covered) << "no balloon over the island";
  std::optional<Vec2> open;
  for (float y = 0.3f; y <= 0.7f && !open; y += 0.05f) {
    for (float x = 0.2f; x <= 0.8f && !open; x += 0.05f) {
      const Vec2 point{x * Screen::Width(), y * Screen::Height()};
      if (!PointerRouter::WidgetAt(point)) open = point;
    }
  }
  ASSERT_TRUE(open);
  const Ref<SceneObject> spot = SceneObject::Create("spot");
  const Ref<Highlighter> pointer = Highlighter::Find();
  ASSERT_TRUE(pointer);
  for (const auto& [where, isInSight] : {std::pair{*open, true}, std::pair{*covered, false}}) {
    spot->transform().SetPosition(camera->ScreenPointToRay(where).PointAt(12));
    pointer->CircleWorldTransform(spot);
    pointer->FingerWorldTransform(spot);
    EXPECT_EQ(pointer->TargetPosition().has_value(), isInSight) << where.x << "," << where.y;
    EXPECT_EQ(pointer->IsOnTarget(where), isInSight);
  }
  pointer->StopAll();
}

// The cat that the invitation points at may be on its way to a facility at the far end of the island: the
// view goes after it, rather than leaving the player with an empty lawn and a pointer out of sight.
TEST_F(Tutorial, ACatThatWalksOffWhilePointedAtIsFollowed) {
  Launch();
  Play(
      "follow-tutorial CatHouseUpgrade\nuntil messageText\nwait 1\ntap-message\nwait 0.3\n"
      "cat use ashort fishingSpot\nwait 6");
  Ref<Cat> cat;
  for (const Ref<Cat>& each : CatManager::Instance()->cats) {
    if (each->data->key == "ashort") cat = each;
  }
  ASSERT_TRUE(cat);
  const Vec3 seen = Camera::Main()->WorldToScreenPoint(cat->spineTransform->position());
  EXPECT_TRUE(seen.x >= 0 && seen.x <= Screen::Width() && seen.y >= 0 && seen.y <= Screen::Height())
      << seen.x << "," << seen.y;
  Play("tap Highlighter/circle\nwait 2");
  EXPECT_TRUE(popups()->IsCatInfoPopupOpen());
}

// "Drag to look around the cat": the drag that it asks for puts the message away and turns the view too.
TEST_F(Tutorial, TheDragThatTheLookAroundMessageAsksForTurnsTheView) {
  Launch();
  Follow([] {
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    return words && TextOf("messageText").find("Drag to look") != std::string::npos;
  });
  Play("wait 1");
  const Vec3 before = Camera::Main()->transform().forward();
  Play("drag 420 300 120 320 0.8\nwait 0.5");
  EXPECT_LT(glm::dot(before, Camera::Main()->transform().forward()), 0.99f);
  EXPECT_FALSE(Sees("messageText"));
}

// The gift box is asked for once the cat's screen is closed, and a tap on the box then opens it.
TEST_F(Tutorial, TheGiftBoxIsAskedForWhenATapCanOpenIt) {
  Launch();
  Follow([] {
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    return words && TextOf("messageText").find("gift box") != std::string::npos;
  });
  EXPECT_FALSE(popups()->IsCatInfoPopupOpen());
  EXPECT_TRUE(PlayData::MyData().CanOpenRewardBox());
  Play("wait 1\ntap-pointer\nwait 2");
  EXPECT_TRUE(popups()->IsRewardPopupOpen());
}

// A second tap on a message that is fading out is the message's still, not that of the facility behind it.
TEST_F(Tutorial, AFadingMessageStillTakesTheTapsOnIt) {
  Start("island2");
  Play("wait 6\nfacility look sunbed\nwait 1");
  tutorial()->StartRoutine(
      tutorial()->OpenMessageAndWaitForClickWithMargin("Look at the sunbed.", 0, 0, 0.5f, 0));
  Play("wait 1.5\ntap-message\nwait 0.3");
  ASSERT_TRUE(Sees("messageText"));
  Play("tap-message\nwait 1.5");
  EXPECT_FALSE(popups()->IsFacilityPopupOpen());
}

// A tap on a message that has only just come up is too soon to close it, but is the message's all the same:
// it never falls through to the facility behind it.
TEST_F(Tutorial, AMessageTakesTheTapsOnItBeforeItCanClose) {
  Start("island2");
  Play("wait 6\nfacility look sunbed\nwait 1");
  tutorial()->StartRoutine(
      tutorial()->OpenMessageAndWaitForClickWithMargin("Look at the sunbed.", 0, 0, 1.5f, 0));
  Play("wait 0.5\ntap-message\nwait 1.5");
  EXPECT_TRUE(Sees("messageText"));
  EXPECT_FALSE(popups()->IsFacilityPopupOpen());
}

// The lesson on regulars rings the lock over the fishing spot's regulars, and once the slots are open, the
// first of them: never the place where the lock was.
TEST_F(Tutorial, TheRegularsLessonRingsWhatIsThere) {
  Start("favourite_lesson");
  Play(
      "until \"Button (quest)\"\nwait 6\ntap \"Button (quest)\"\nuntil mainQuestItem/rewardBtn\nwait 1\n"
      "tap mainQuestItem/rewardBtn\nuntil nextButton\ntap nextButton\nwait 1\ntap-if nextButton\nwait 1\n"
      "tap CloseButton");
  const std::string asked = Locale::Get("tutorial.favoriteCat");
  Follow([&] { return Sees("messageText") && TextOf("messageText") == asked; });
  EXPECT_FALSE(Sees("Highlighter/circle"));
  Play("wait 1\ntap-message\nwait 1.5");
  const Ref<SceneObject> ring = Sight::FindWidget("Highlighter/circle");
  const Ref<SceneObject> slot = Sight::FindWidget("favoriteCatList");
  ASSERT_TRUE(ring && slot);
  const Vec2 at = ring->RequireComponent<Widget>()->ScreenPosition();
  EXPECT_TRUE(slot->RequireComponent<Widget>()->ScreenRect().Contains(at));
}

// The first play talks over the cat's screen a good deal, the wish list open or not: its words never lie over
// the cat's face.
TEST_F(Tutorial, MessagesOverACatsScreenLeaveTheFaceInView) {
  Launch();
  int looks = 0;
  Follow([&] {
    const Ref<CameraController> camera = CameraController::Find();
    const Ref<PopupManager> screens = PopupManager::Find();
    const Ref<CatInfoPopup> screen = screens ? screens->CurrentCatInfoPopup : nullptr;
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    const Ref<MessagePopup> message = words ? words->GetComponentInParent<MessagePopup>() : nullptr;
    if (camera && screen && screen->cat && message && !message->isFadingOut() && !camera->IsTweening) {
      const Vec2 face =
          Camera::Main()->WorldToScreenPoint(screen->cat->object().FindDescendant("Bip001 Head")->position());
      EXPECT_FALSE(words->RequireComponent<Widget>()->ScreenRect().Contains(face))
          << TextOf("messageText") << " lies over the face at " << face.x << "," << face.y;
      ++looks;
    }
    return PlayData::IsTutorialComplete(TutorialProgress::CatHouseBuild);
  });
  EXPECT_GT(looks, 0);
}

// What the first play and the lessons after it show, glance by glance: a message never lies over what the
// pointer shows nor over the HUD's buttons, and neither the ring nor the hand lies over any words.
class TutorialSights : public Tutorial {
 protected:
  // The share of the hand that must be on the screen.
  static constexpr float HandInSight = 0.5f;
  static constexpr int SettledLooks = 3;

  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  // Words that another screen lies over, such as the HUD's under a screen or a screen's under a dialog, are
  // out of sight.
  static std::vector<std::pair<std::string, Rect>> Words() {
    std::vector<std::pair<std::string, Rect>> words;
    std::map<const Popup*, std::vector<Text::Seen>> screensWords;
    for (const Text::Seen& seen : Text::WordsOnScreen()) {
      if (Highlighter::IsMark(seen.words)) continue;
      const Ref<Widget> top = TouchBlocker::SeenAt(seen.ink.center());
      const Ref<Popup> screen =
          top && !top->GetComponentInParent<Highlighter>() && !top->GetComponentInParent<MessagePopup>()
              ? top->GetComponentInParent<Popup>()
              : nullptr;
      if (screen) {
        auto [own, isNew] = screensWords.try_emplace(screen.get());
        if (isNew) own->second = Text::WordsWithin(*screen->GetComponent<Widget>());
        const bool isItsOwn = std::ranges::any_of(own->second, [&](const Text::Seen& its) {
          return its.words == seen.words &&
                 glm::distance(Vec2{its.ink.x, its.ink.y}, Vec2{seen.ink.x, seen.ink.y}) < 1;
        });
        if (!isItsOwn) continue;
      }
      words.emplace_back(seen.words, seen.ink);
    }
    return words;
  }

  static std::vector<Rect> HudButtons() {
    std::vector<Rect> buttons;
    for (const char* group : {"leftMenus", "rightMenus", "dock"}) {
      const Ref<SceneObject> found = Sight::FindWidget(group);
      if (!found) continue;
      for (const Ref<SceneObject>& part : found->children()) {
        const Ref<Widget> button = part->GetComponent<Widget>();
        if (button && button->IsVisible() && part->GetComponent<Button>())
          buttons.push_back(button->ScreenRect());
      }
    }
    return buttons;
  }

  // A screen's title and close button, the chip on a cat's screen that says whether it may be petted and the
  // buttons of its wardrobe and camera, a facility's story, level and earnings, which its upgrade is about,
  // and the island's earnings, residents and scores, which the lesson on the residents' bonus is about.
  static std::vector<std::pair<std::string, Rect>> ScreenSigns() {
    static const std::set<std::string> Signs{"titleText", "CloseButton", "availability", "ChangePopupButton",
                                             "screenShotButton"};
    static const std::set<std::string> FacilitySigns{
        "facilityDescription", "levelText",      "levelGauge",      "goldText",
        "catGoldBonusText",    "scorePointText", "levelBonusObject"};
    static const std::set<std::string> IslandSigns{"islandGoldText", "catGoldBonusText", "residentCatsText",
                                                   "catHouseLevelText", "scores"};
    std::vector<std::pair<std::string, Rect>> signs;
    for (const Ref<Widget>& part : Sight::VisibleWidgets()) {
      const std::string& name = part->object().name();
      const Ref<Popup> screen = part->object().GetComponentInParent<Popup>();
      const bool isSign =
          Signs.contains(name) ||
          (FacilitySigns.contains(name) && part->object().GetComponentInParent<FacilityBasePopup>()) ||
          (IslandSigns.contains(name) && part->object().GetComponentInParent<IslandInfoPopup>());
      if (isSign && screen && !screen->isClosing() && !part->object().GetComponentInParent<MessagePopup>())
        signs.emplace_back(name, part->ScreenRect());
    }
    return signs;
  }

  void Look() {
    const Ref<CameraController> camera = CameraController::Find();
    const Ref<Highlighter> pointer = Highlighter::Find();
    if (!camera || !pointer || camera->IsTweening) return;
    ++looks;
    // Words that are still sliding into their place, as the HUD's do when a screen closes, are passed by the
    // ring and the hand a moment later.
    std::vector<std::pair<std::string, Rect>> words;
    std::map<std::string, Rect> seenNow;
    for (const auto& [text, ink] : Words()) {
      seenNow[text] = ink;
      const auto last = lastWords.find(text);
      if (last != lastWords.end() &&
          glm::distance(Vec2{ink.x, ink.y}, Vec2{last->second.x, last->second.y}) < 1)
        words.emplace_back(text, ink);
    }
    lastWords = std::move(seenNow);
    // A screen that is still opening moves its buttons, and the pointer and the message follow them a
    // moment later.
    const std::optional<Rect> area = pointer->TargetArea();
    // One that overshoots its place and swings back stands still for a moment at each turn, so it has
    // settled once it has stayed put for a few looks.
    const bool isStill = area && lastArea &&
                         glm::distance(Vec2{area->x, area->y}, Vec2{lastArea->x, lastArea->y}) < 1 &&
                         std::abs(area->width - lastArea->width) < 1;
    stillLooks = isStill ? stillLooks + 1 : 0;
    const bool isSettled = stillLooks >= SettledLooks;
    lastArea = area;
    const Ref<SceneObject> message = Sight::FindWidget("messageText");
    const Ref<MessagePopup> box = message ? message->GetComponentInParent<MessagePopup>() : nullptr;
    const std::string said = message ? TextOf("messageText") : "";
    if (box && !box->isFadingOut()) {
      // The card is its words and its padding, in the middle of the room it is given: narrowed beside the
      // HUD's side buttons, and no taller than its words where the room is higher.
      constexpr float Padding = 24;
      const Rect words = message->RequireComponent<Widget>()->ScreenRect();
      const Rect window = message->parent()->RequireComponent<Widget>()->ScreenRect();
      const float left = std::max(window.x, words.x - Padding);
      const float right = std::min(window.x + window.width, words.x + words.width + Padding);
      const float bottom = std::max(window.y, words.y - Padding);
      const float top = std::min(window.y + window.height, words.y + words.height + Padding);
      const Rect card{left, bottom, right - left, top - bottom};
      const std::optional<Vec2> target = pointer->TargetPosition();
      if (target && card.Contains(*target) && isSettled)
        faults.insert("\"" + said + "\" lies over what is pointed at");
      for (const Rect& button : HudButtons()) {
        if (Overlap(card, button)) faults.insert("\"" + said + "\" lies over a button of the HUD");
      }
      for (const auto& [name, sign] : ScreenSigns()) {
        if (Overlap(card, sign)) faults.insert("\"" + said + "\" lies over the screen's " + name);
      }
      for (const std::string& name : alsoInSight) {
        const Ref<SceneObject> part = Sight::FindWidget(name);
        const Ref<Widget> widget = part ? part->GetComponent<Widget>() : nullptr;
        if (widget && widget->IsVisible() && Overlap(card, widget->ScreenRect()))
          faults.insert("\"" + said + "\" lies over " + name);
      }
      // The mark that asks for a tap reads as pointing at a button on it or just under it; not at a row of a
      // list, about as wide as the card.
      const Ref<SceneObject> mark = box->object().FindDescendant("nextImage");
      const Ref<Widget> markWidget = mark ? mark->GetComponent<Widget>() : nullptr;
      if (markWidget && markWidget->IsVisible()) {
        Rect reach = markWidget->ScreenRect();
        reach.y -= reach.height;
        reach.height *= 2;
        for (const Ref<Widget>& part : Sight::VisibleWidgets()) {
          const Rect rect = part->ScreenRect();
          if (part->GetComponent<Button>() && part->object().GetComponentInParent<Popup>() &&
              !part->object().GetComponentInParent<MessagePopup>() && Overlap(reach, rect) &&
              rect.width < card.width / 2)
            faults.insert("the mark of \"" + said + "\" points at the button " + part->object().name());
        }
      }
    }
    // The patches only roughly follow the hand's outline, so a hair's breadth is let pass. The ring's lie on
    // its line, which is no wider than two hairs on a small screen: a quarter of its width is let pass.
    constexpr float Hair = 2;
    const auto covers = [&](const std::vector<Highlighter::Patch>& patches, const std::string& what,
                            bool isLine) {
      for (const Highlighter::Patch& patch : patches) {
        const float letPass = isLine ? patch.radius / 2 : Hair;
        for (const auto& [text, ink] : words) {
          const Vec2 nearest =
              glm::clamp(patch.middle, Vec2{ink.x, ink.y}, Vec2{ink.x + ink.width, ink.y + ink.height});
          if (glm::distance(nearest, patch.middle) < patch.radius - letPass)
            faults.insert(what + " \"" + text + "\"");
        }
      }
    };
    if (!isSettled) return;
    covers(pointer->RingLine(), "the ring crosses", true);
    covers(pointer->HandPatches(), "the hand covers", false);
    // A hand cut off by the edge of the screen reads as reaching for something beyond it.
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    float handArea = 0, handSeen = 0;
    for (const Highlighter::Patch& patch : pointer->HandPatches()) {
      const float side = 2 * patch.radius;
      const float across = std::min(patch.middle.x + patch.radius, screen.width) -
                           std::max(patch.middle.x - patch.radius, 0.0f);
      const float down = std::min(patch.middle.y + patch.radius, screen.height) -
                         std::max(patch.middle.y - patch.radius, 0.0f);
      handArea += side * side;
      handSeen += std::max(across, 0.0f) * std::max(down, 0.0f);
    }
    if (handArea > 0 && handSeen < HandInSight * handArea) faults.insert("the hand stands off the screen");
    const std::optional<Vec2> target = pointer->TargetPosition();
    // Where a lesson shows the hand with the ring, the hand is there to be seen.
    if (pointer->IsHandLeftOut()) {
      const Ref<Widget> pointed = target ? TouchBlocker::SeenAt(*target) : nullptr;
      const Ref<Popup> screen = pointed ? pointed->GetComponentInParent<Popup>() : nullptr;
      faults.insert("the hand is left out at " +
                    (pointed ? pointed->object().name() : std::string("a point")) +
                    (screen ? " of " + screen->object().name() : ""));
    }
    // The hand lies beside what it points at, and on no other button of the HUD or of a screen.
    const float screenArea = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    // In a list of cells, such as the cats', a hand at one cell lies on the next whichever way it comes.
    const SceneObject* list = nullptr;
    for (const Ref<Widget>& part : Sight::VisibleWidgets()) {
      if (target && part->GetComponent<Button>() && part->ScreenRect().Contains(*target) &&
          part->object().parent() && part->object().parent()->childCount() > 3)
        list = part->object().parent().get();
    }
    for (const Ref<Widget>& part : Sight::VisibleWidgets()) {
      // A gauge and the tick beside it say whether a thing is done, and a hand on them hides that.
      const std::string& name = part->object().name();
      const bool isMark = name == "progressImage" || name == "checkImage";
      if (list && (part->object().parent().get() == list || (isMark && part->object().IsChildOf(*list))))
        continue;
      const Ref<Button> button = part->GetComponent<Button>();
      const Rect rect = part->ScreenRect();
      if ((!button && !isMark) || (target && rect.Contains(*target)) ||
          rect.width * rect.height > screenArea / 4 ||
          (!part->GetComponentInParent<Popup>() && !part->GetComponentInParent<MainUI>()))
        continue;
      // A button that another screen covers is out of sight, and one that is still sliding into its place is
      // passed by the hand a moment later. A lock that its own screen lays over it leaves it in sight.
      const Ref<Widget> top = TouchBlocker::SeenAt(rect.center());
      if (top && !top->object().IsChildOf(part->object()) &&
          top->GetComponentInParent<Popup>() != part->GetComponentInParent<Popup>())
        continue;
      const auto last = lastButtons.find(&part->object());
      const bool isStill = last != lastButtons.end() &&
                           glm::distance(Vec2{rect.x, rect.y}, Vec2{last->second.x, last->second.y}) < 1;
      lastButtons[&part->object()] = rect;
      if (!isStill) continue;
      for (const Highlighter::Patch& patch : pointer->HandPatches()) {
        const Vec2 nearest =
            glm::clamp(patch.middle, Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y + rect.height});
        if (glm::distance(nearest, patch.middle) < patch.radius - Hair)
          faults.insert("the hand lies on the button " + part->object().name());
      }
    }
  }

  // What else the open screen must leave in view while its lesson is read.
  std::vector<std::string> alsoInSight;
  std::optional<Rect> lastArea;
  int stillLooks = 0;
  std::map<const SceneObject*, Rect> lastButtons;
  std::map<std::string, Rect> lastWords;

  // The first play, looked at as it is played, to the second cat's invitation.
  void FollowTheFirstPlay();
  // The lessons that the main quests of the first hour bring, one after another, looked at as they are
  // played: petting, the shop's lucky box, a costume and a photo.
  void FollowTheLessonsOfTheFirstHour();

  int looks = 0;
  std::set<std::string> faults;
};

TEST_F(TutorialSights, NeitherTheMessagesNorThePointerHideWhatTheyAreAbout) {
  FollowTheFirstPlay();
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(TutorialSights, NorInTheLessonsOfTheFirstHour) { FollowTheLessonsOfTheFirstHour(); }

// Japanese takes more lines, and breaks them elsewhere.
TEST_F(TutorialSights, NorInJapanese) {
  options["--language"] = "Japanese";
  FollowTheLessonsOfTheFirstHour();
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Japanese);
}

// Russian's longer words on a wider, squarer screen.
TEST_F(TutorialSights, NorInRussianOnATablet) {
  options["--language"] = "Russian";
  options["--size"] = "768x1024";
  FollowTheLessonsOfTheFirstHour();
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Russian);
}

// Its longer messages stay clear of what they are about, and its hand of the words and the other buttons.
TEST_F(TutorialSights, NorTheMessagesOfTheFirstPlayInJapanese) {
  options["--language"] = "Japanese";
  FollowTheFirstPlay();
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Japanese);
}

// Russian runs longer still, on a wider screen: a message about the cat's wishes that took three lines there
// lay over the wardrobe button beside the cat's screen.
TEST_F(TutorialSights, NorTheMessagesOfTheFirstPlayInRussian) {
  options["--language"] = "Russian";
  options["--size"] = "768x1024";
  FollowTheFirstPlay();
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_EQ(Locale::currentLanguage(), SystemLanguage::Russian);
}

// The first visitor's card has its close button at the edge of the screen, the camera's button above it and
// words to its left: the hand comes in from below rather than being left out.
TEST_F(TutorialSights, AHandShowsTheCloseButtonAtTheEdgeOfTheScreen) {
  Launch();
  int withHand = 0, ringAlone = 0;
  Follow([&] {
    if (!PlayData::HasMyData()) return false;
    Look();
    const Ref<Highlighter> pointer = Highlighter::Find();
    const Ref<SceneObject> close = Sight::FindWidget("catInfoMainPannel/CloseButton");
    const std::optional<Vec2> target = pointer ? pointer->TargetPosition() : std::nullopt;
    if (close && target && close->RequireComponent<Widget>()->ScreenRect().Contains(*target))
      ++(pointer->IsHandLeftOut() ? ringAlone : withHand);
    return PlayData::IsTutorialComplete(TutorialProgress::CatVisit);
  });
  EXPECT_GT(withHand, 0);
  EXPECT_EQ(ringAlone, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The lesson on the residents' bonus talks about the island's earnings, and leaves them in view.
TEST_F(TutorialSights, NorInTheLessonOnTheResidentsBonus) {
  Launch("cat_bonus_lesson");
  Follow([&] {
    if (!PlayData::HasMyData()) return false;
    Look();
    return PlayData::IsMiniTutorialComplete(MiniTutorial::CatInviteBonus);
  });
  EXPECT_GT(looks, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The pose lesson asks for the pose to be picked from the list above the cat's card, and leaves the list in
// view. It starts with the star busy, as a player who opens its screen as it fishes finds it.
TEST_F(TutorialSights, NorInThePoseLesson) {
  Launch("island1", [](SaveData& save) {
    auto quest = std::make_shared<QuestStatus>("firstPose");
    quest->questPhase = QuestPhase::Started;
    save.SetMainQuest(quest);
    std::erase(save.MiniTutorialProgress(), MiniTutorial::Pose);
  });
  WaitUntilPlayable();
  const Ref<Cat> cat = CatManager::Instance()->FindResidentCat("ashort");
  cat->data->level = 10;
  ASSERT_TRUE(WaitUntil(120, [&] { return cat->ai->CanInteraction(); }));
  // The star is fishing when its screen opens, and the player is asked to wait.
  Play("cat use ashort fishingSpot");
  ASSERT_TRUE(WaitUntil(10, [&] { return !cat->ai->CanInteraction(); }));
  PopupManager::Instance()->OpenCatInfoPopup(cat);
  alsoInSight = {"poseGO"};
  ASSERT_TRUE(WaitUntil(120, [&] {
    Look();
    return cat->ai->CanInteraction();
  }));
  Follow([&] {
    Look();
    // Nor over the star's face.
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    const Ref<MessagePopup> message = words ? words->GetComponentInParent<MessagePopup>() : nullptr;
    if (message && !message->isFadingOut() && !CameraController::Find()->IsTweening) {
      const Vec2 face =
          Camera::Main()->WorldToScreenPoint(cat->object().FindDescendant("Bip001 Head")->position());
      if (words->RequireComponent<Widget>()->ScreenRect().Contains(face))
        faults.insert("\"" + TextOf("messageText") + "\" lies over the face");
    }
    return tutorial()->currentMiniTutorial == MiniTutorial::None;
  });
  EXPECT_GT(looks, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The ring at the HUD's Island button does not show through a screen that the player opens meanwhile.
TEST_F(TutorialSights, TheRingAtAnIslandButtonStaysUnderAScreenOpenedOverIt) {
  Launch("cat_bonus_lesson");
  ASSERT_TRUE(WaitUntil(60, [] {
    return PlayData::HasMyData() && tutorial()->currentMiniTutorial == MiniTutorial::CatInviteBonus &&
           Highlighter::Find() && Highlighter::Find()->IsOn();
  }));
  Wait(1);
  ASSERT_TRUE(Sight::FindWidget("Highlighter/circle"));
  Play("tap \"Button (cat)\"\nuntil CatsPopup 5\nwait 1");
  EXPECT_FALSE(Sight::FindWidget("Highlighter/circle"));
  // Nor while touches are held back with a cover over everything, as when the reward screen turns a page.
  MainUI::PreventTouchUntil();
  EXPECT_FALSE(WaitUntil(0.5f, [] { return Sight::FindWidget("Highlighter/circle") != nullptr; }));
}

// At the Cat House the ring and the hand are on the room's button, not on the locked one above it.
TEST_F(TutorialSights, NorAtTheCatHouse) {
  Launch();
  Play(
      "follow-tutorial CatHouseBuild\nwait 4\nuntil messageText 10\nwait 1\ntap messageText\nwait 2.5\n"
      "tap-pointer\nuntil CatHouseFacilityPopup 5\nwait 3");
  for (int look = 0; look < 5; ++look) {
    Look();
    Wait(0.1);
  }
  EXPECT_GT(looks, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The profile lesson talks about the friend code and the message: its words leave both in view.
TEST_F(TutorialSights, NorInTheProfileLesson) {
  options["--account"] = "ann";
  Launch("social_lessons");
  alsoInSight = {"idCopyButton", "changeMesageButton"};
  Play(
      "wait 6\nfriend code ann\nfriend nickname Ann\nboard look\nwait 2\ntap sngProfileObject\n"
      "until SNGProfilePopup 10");
  Follow([&] {
    Look();
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    return PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile) &&
           !(words && words->GetComponentInParent<MessagePopup>());
  });
  EXPECT_GT(looks, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The box opens over the draw button the hand shows, so the hand goes with the tap rather than point at the
// box's own screen.
TEST_F(TutorialSights, NorDoesTheHandStayOnTheDrawButtonOnceTheBoxOpensOverIt) {
  PlayToTheSecondCat();
  Play("follow-lesson InviteCat02\nuntil confirmButton\ntap confirmButton");
  int boxOpen = 0, handOverTheBox = 0;
  for (const MiniTutorial lesson : {MiniTutorial::Interaction, MiniTutorial::Shop}) {
    Play("home");
    ClaimMainQuest();
    Follow([&] {
      const Ref<Highlighter> pointer = Highlighter::Find();
      if (lesson == MiniTutorial::Shop && popups()->IsRewardPopupOpen()) {
        ++boxOpen;
        if (pointer && !pointer->HandPatches().empty()) ++handOverTheBox;
      }
      return PlayData::IsMiniTutorialComplete(lesson);
    });
  }
  EXPECT_GT(boxOpen, 0);
  EXPECT_EQ(handOverTheBox, 0);
}

// The gauge comes out with the first stroke where the message asking for strokes stands, and the message
// makes way for it at once rather than fading over it.
TEST_F(Tutorial, ThePettingMessageMakesWayForTheGauge) {
  PlayToTheSecondCat();
  Play("follow-lesson InviteCat02\nuntil confirmButton\ntap confirmButton\nhome");
  ClaimMainQuest();
  const std::string asked = Locale::Get("tutorial.interaction.touchMore");
  Follow([&] { return Sees("messageText") && TextOf("messageText") == asked; });
  // A player strokes the cat straight away, rather than tapping the message first.
  Play("wait 1");
  const Ref<CatInfoPopup> screen = popups()->CurrentCatInfoPopup;
  ASSERT_TRUE(screen && screen->cat);
  const Vec2 spot = Camera::Main()->WorldToScreenPoint(screen->cat->spineTransform->position());
  const int y = Screen::Height() - static_cast<int>(spot.y);
  Play(fmt::format("drag {} {} {} {} 0.3", static_cast<int>(spot.x) - 60, y, static_cast<int>(spot.x) + 60,
                   y));
  int gaugeOut = 0, overGauge = 0;
  for (int look = 0; look < 30; ++look) {
    const Ref<SceneObject> gauge = Sight::FindWidget("rubGaugeGO");
    const Ref<Widget> bar = gauge ? gauge->GetComponent<Widget>() : nullptr;
    const Ref<SceneObject> words = Sight::FindWidget("messageText");
    const Ref<Widget> message = words ? words->GetComponent<Widget>() : nullptr;
    if (bar && bar->IsVisible()) {
      ++gaugeOut;
      if (message && message->IsVisible()) {
        // The card round the words, as the sight checks take it.
        constexpr float Padding = 24;
        const Rect words = message->ScreenRect(), b = bar->ScreenRect();
        const Rect a{words.x - Padding, words.y - Padding, words.width + 2 * Padding,
                     words.height + 2 * Padding};
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
          ++overGauge;
      }
    }
    Wait(0.05);
  }
  EXPECT_GT(gaugeOut, 0);
  EXPECT_EQ(overGauge, 0);
}

void TutorialSights::FollowTheFirstPlay() {
  Launch();
  Follow([&] {
    if (!PlayData::HasMyData()) return false;
    Look();
    return PlayData::IsMiniTutorialComplete(MiniTutorial::InviteCat02);
  });
  EXPECT_GT(looks, 0);
}

void TutorialSights::FollowTheLessonsOfTheFirstHour() {
  PlayToTheSecondCat();
  Play("follow-lesson InviteCat02\nuntil confirmButton\ntap confirmButton");
  for (const MiniTutorial lesson : {MiniTutorial::Interaction, MiniTutorial::Shop, MiniTutorial::Costume,
                                    MiniTutorial::ShareScreenshot}) {
    SCOPED_TRACE(EnumName(lesson));
    Play("home");
    ClaimMainQuest();
    const int before = looks;
    Follow([&] {
      Look();
      return PlayData::IsMiniTutorialComplete(lesson);
    });
    EXPECT_GT(looks, before) << EnumName(lesson);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(Tutorial, AScreenOpenedBetweenMessagesIsPointedOutOf) {
  Launch();
  Play("follow-tutorial CatHouseUpgrade\nuntil messageText\nwait 1\ntap messageText\nwait 2");
  if (!popups()->IsFacilityPopupOpen())
    popups()->OpenFacilityPopup(FacilityManager::Instance()->FindFacility("catHouse"));
  Wait(2);
  const Ref<SceneObject> close = popups()->CurrentFacilityPopup->Bind("CloseButton");
  EXPECT_TRUE(IsNear(Circled(), *close));
  Tap("CloseButton");
  Play("follow-tutorial InviteCat");
}

TEST_F(Tutorial, TheFirstVisitorSentForComesWithinMinutes) {
  Launch();
  Play("follow-tutorial\nfollow-lesson Quest");
  const MarinaSlotData& slot = *PlayData::MyData().CatVisits().at(0);
  ASSERT_NE(slot.phase, CatVisitPhase::Idle);
  EXPECT_LE((slot.GetFinishDate() - DateTime::Parse(slot.startDate)).TotalMinutes(), 5);
}

TEST_F(Tutorial, UnlockingIsTaughtEvenWhenTheQuestLessonWasCutOffBeforeItsReward) {
  Launch();
  Play("follow-tutorial");
  Follow(IsMainQuestWaitingForReward);
  Restart();
  ASSERT_FALSE(PlayData::IsMiniTutorialComplete(MiniTutorial::Quest));
  EXPECT_FALSE(tutorial()->IsMiniTutorial());

  ClaimMainQuest();
  Wait(1);
  EXPECT_EQ(tutorial()->currentMiniTutorial, MiniTutorial::FacilityBuild02);
  Play("follow-lesson FacilityBuild02");
  EXPECT_FALSE(PlayData::IsMiniTutorialComplete(MiniTutorial::Quest));
}

TEST_F(Tutorial, ACatScreenStaysClosableWhileTheInvitationCannotSucceed) {
  PlayToTheSecondCat();
  const std::string item = CatManager::GetInviteConditionCatItem("bobTail").favoriteItemKey;
  const int held = PlayData::FindInvenItem(item)->value;
  PlayData::AddInvenItem(item, -held);
  const auto isBobTailShown = [] {
    const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
    return screen && screen->data->key == "bobTail";
  };
  Follow(isBobTailShown);
  Wait(1);
  const Ref<CatInfoPopup> screen = popups()->CurrentCatInfoPopup;
  EXPECT_FALSE(screen->preventClose);
  EXPECT_FALSE(popups()->CurrentCatsPopup->preventClose);
  EXPECT_FALSE(Sees("Highlighter/finger"));

  Tap("CloseButton");
  Wait(1);
  EXPECT_FALSE(popups()->IsCatInfoPopupOpen());
  // Back to the cat's cell in the list.
  EXPECT_TRUE(Circled());
  EXPECT_FALSE(PlayData::IsMiniTutorialComplete(MiniTutorial::InviteCat02));

  PlayData::AddInvenItem(item, held);
  Follow(isBobTailShown);
  Wait(1);
  EXPECT_TRUE(popups()->CurrentCatInfoPopup->preventClose);
  Play("follow-lesson InviteCat02");
}

TEST_F(Tutorial, PettingIsTaughtPastARecordOnlyCatScreen) {
  PlayToTheSecondCat();
  Play("follow-lesson InviteCat02\nuntil confirmButton\ntap confirmButton");
  ClaimMainQuest();
  Follow([] { return TutorialManager::Instance()->IsTutorialInteraction() && Sees("Highlighter/circle"); });

  // A kind that is not on the island has a screen of its record alone.
  const auto& kinds = GameData::Instance().AllCatBaseDatas();
  const auto stranger =
      std::ranges::find_if(kinds, [](const auto& kind) { return !PlayData::MyData().FindCat(kind->key); });
  ASSERT_NE(stranger, kinds.end());
  popups()->OpenCatInfoPopup(std::make_shared<CatData>((*stranger)->key));
  Wait(2);
  ASSERT_TRUE(popups()->IsCatInfoPopupOpen());
  EXPECT_FALSE(popups()->CurrentCatInfoPopup->preventClose);
  Tap("CloseButton");
  Play("follow-lesson Interaction");
}

// Every resident is at a facility when the petting lesson asks the player to tap a cat: one of them comes
// away at once, is pointed at and waits, rather than the player being left with nothing to tap.
TEST_F(Tutorial, PettingCallsACatAwayWhenEveryResidentIsAtAFacility) {
  Start("island1",
        [](SaveData& save) { std::erase(save.MiniTutorialProgress(), MiniTutorial::Interaction); });
  const auto residents = CatManager::Instance()->ResidentCats();
  const auto facilities = FacilityManager::Instance()->CatUsableFacilities();
  ASSERT_FALSE(facilities.empty());
  for (size_t i = 0; i < residents.size(); ++i) {
    residents[i]->ai->facilityEnabled = false;
    residents[i]->ai->StartFacility_test(facilities[i % facilities.size()]->data->key);
  }
  const auto allBusy = [&] {
    return std::ranges::all_of(residents, [](const Ref<Cat>& cat) { return cat->ai->IsBusy(); });
  };
  ASSERT_TRUE(WaitUntil(CatAI::TimeOut, allBusy));

  tutorial()->StartMiniTutorial(MiniTutorial::Interaction);
  CatInteractionManager::Instance()->Init();
  Play("until messageText 3\nwait 1\ntap-message");
  ASSERT_TRUE(WaitUntil(3, [] { return Circled().has_value(); }));
  const auto pointedAt = std::ranges::find_if(
      residents, [](const Ref<Cat>& cat) { return CameraController::Instance()->catPointedAt == cat; });
  ASSERT_NE(pointedAt, residents.end());
  const Ref<Cat> cat = *pointedAt;
  // It gets down and comes out, and is free to be petted while it waits.
  ASSERT_TRUE(WaitUntil(10, [&] {
    return cat->ai->CanInteraction() && cat->ai->currentAction == CatAI::CatAction::idle_normal;
  }));
  EXPECT_FALSE(cat->ai->facilitySeat);
  const Vec3 waitsAt = cat->transform().position();
  Wait(4);
  EXPECT_LT(glm::distance(cat->transform().position(), waitsAt), 0.5f);
  EXPECT_TRUE(cat->ai->CanInteraction());
  Play("follow-lesson Interaction");
  EXPECT_TRUE(PlayData::IsMiniTutorialComplete(MiniTutorial::Interaction));
}

TEST_F(Tutorial, ALessonStillToBeWrittenEndsAtOnceUnrecorded) {
  Launch();
  Play("follow-tutorial");
  tutorial()->StartMiniTutorial(MiniTutorial::Shop);
  Wait(1);
  EXPECT_FALSE(PlayData::IsMiniTutorialComplete(MiniTutorial::Shop));
  LogWatch::ExpectError("StartMiniTutorial: not supported mini tutorial: None");
  tutorial()->StartMiniTutorial(MiniTutorial::None);
}

}  // namespace
}  // namespace pt
