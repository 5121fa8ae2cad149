// Touching a cat: refusals, the sulk and its end, and giving the cat back when its screen closes.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/CatIsland.h"
#include "cats/hairballs/HairBall.h"
#include "cats/hairballs/HairBallManager.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/meals/CatMealCollider.h"
#include "cats/meals/CatMealManager.h"
#include "foundation/catalogue/GameData.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

using enum CatAnimState;

class CatTouch : public CatIsland {
 protected:
  // A cat that refuses every rub, with nothing else to do. A cat that has asked to be rubbed never refuses,
  // so no cat asks while the test runs, however long it waits.
  CatInteraction& Grumpy() {
    Start("island2");
    GameData::Instance().catInteractionSuccessRate = 0;
    GameData::Instance().catInteractionSuccessRateGrade6 = 0;
    const Ref<CatInteractionManager> requests = CatInteractionManager::Instance();
    requests->Stop();
    for (const Ref<Cat>& asking : std::vector(requests->requestRubCat)) requests->FinishRub(asking);
    return *StillCat().ai->catInteraction;
  }

  // Touches leave a second between them, or the cat ignores them.
  void Touch(CatInteraction& touched, float thenWait = 3) {
    touched.TryInteraction();
    Wait(thenWait);
  }
};

TEST_F(CatTouch, ASulkIsForgivenWhenItsTimerEndsAndTheCatRefusesAfreshAfterwards) {
  CatInteraction& cat = Grumpy();
  Touch(cat);
  for (int refusal = 0; refusal < 3; ++refusal) {
    Touch(cat);
    EXPECT_EQ(cat.interActionState, InteractionState::refuse) << refusal;
  }
  Touch(cat);
  EXPECT_EQ(cat.interActionState, InteractionState::sulkCoolTime);

  Wait(CatInteraction::sulkCoolTime);
  EXPECT_EQ(cat.interActionState, InteractionState::none);
  StillCat();
  Touch(cat);
  Touch(cat, 0.5f);
  EXPECT_EQ(cat.interActionState, InteractionState::refuse);
  EXPECT_EQ(manager().cats[0]->animator->currentState(), sit_interaction_refuse01);
}

TEST_F(CatTouch, TheRubTimerAloneLeavesTheRefusalsCounted) {
  CatInteraction& cat = Grumpy();
  Touch(cat);
  for (int refusal = 0; refusal < 3; ++refusal) Touch(cat);
  Wait(CatInteraction::rubCoolTime);
  EXPECT_EQ(cat.interActionState, InteractionState::none);
  Touch(cat);
  Touch(cat);
  EXPECT_EQ(cat.interActionState, InteractionState::sulkCoolTime);
}

// Whatever the cat was doing for the player, closing its screen sets it free to think again.
TEST_F(CatTouch, ClosingTheScreenGivesTheCatBackInEveryState) {
  struct Case {
    const char* name;
    std::function<void(CatInteraction&)> reach;
  };
  const std::vector<Case> cases{
      {"start", [this](CatInteraction& cat) { Touch(cat, 0.5f); }},
      {"pose",
       [this](CatInteraction& cat) {
         cat.StartPoseInteraction(CatManager::AllPoses().at(0));
         Wait(0.5f);
       }},
      {"refusal over",
       [this](CatInteraction& cat) {
         Touch(cat);
         Touch(cat);
         Wait(CatInteraction::rubCoolTime);
       }},
  };
  CatInteraction& cat = Grumpy();
  const CatAI& ai = *manager().cats[0]->ai;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    StillCat().ai->currentAction = CatAction::idle_normal;
    each.reach(cat);
    ASSERT_FALSE(ai.IsThinking());
    cat.OnCancelInteraction();
    Wait(0.5f);
    EXPECT_TRUE(ai.IsThinking());
    EXPECT_NE(ai.currentAction, CatAction::interaction);
    EXPECT_EQ(cat.interActionState, InteractionState::none);
  }
}

// One cat in four may ask, three at most, a new one every thirty seconds, or as soon after as a cat is free
// to be rubbed; one that is taken away is replaced at once.
TEST_F(CatTouch, CatsAskToBeRubbedOneAtATimeUpToTheirShare) {
  Start("island3");
  const CatInteractionManager& requests = *CatInteractionManager::Instance();
  const auto asking = [&] { return requests.requestRubCat.size(); };
  Wait(1);
  for (size_t expected = 1; expected <= CatInteractionManager::MAX_COUNT; ++expected) {
    EXPECT_TRUE(WaitUntil(40, [&] { return asking() == expected; })) << asking();
    Wait(1);
    EXPECT_EQ(asking(), expected);
  }
  Wait(40);
  EXPECT_EQ(asking(), CatInteractionManager::MAX_COUNT);

  const Ref<Cat> tired = requests.requestRubCat.front();
  tired->ai->catInteraction->isRubCoolTime = true;
  Wait(1.1f);
  EXPECT_FALSE(requests.CheckRequestList(tired));
  EXPECT_EQ(asking(), CatInteractionManager::MAX_COUNT);
  for (const Ref<Cat>& cat : requests.requestRubCat) EXPECT_TRUE(cat->ai->CanInteraction());
}

// A photo puts the balloons away; afterwards the cat that asked shows that it still asks, and a tap on its
// balloon opens it, so the cats' requests go on.
TEST_F(CatTouch, ACatThatAskedBeforeAPhotoStillShowsItAfterwards) {
  Start("island3");
  const CatInteractionManager& requests = *CatInteractionManager::Instance();
  ASSERT_TRUE(WaitUntil(31, [&] { return !requests.requestRubCat.empty(); }));
  Play("tap \"Button (screenshot)\"\nwait 2");
  EXPECT_FALSE(Sees("RubRequest(Clone)"));
  Play("back\nwait 2");
  ASSERT_FALSE(requests.requestRubCat.empty());
  const Ref<Cat> asking = requests.requestRubCat.front();
  const Ref<SceneObject> balloon = asking->object().FindNearest("RubRequest(Clone)");
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(balloon->activeInHierarchy());
  balloon->RequireComponent<Button>()->Click();
  Wait(1);
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  EXPECT_TRUE(screen && screen->cat == asking);
}

// The balloon of a cat that asks to be rubbed is part of the cat: a tap on it opens the cat's screen.
TEST_F(CatTouch, ATapOnTheRubRequestBalloonOpensTheCat) {
  Start("island3");
  const CatInteractionManager& requests = *CatInteractionManager::Instance();
  ASSERT_TRUE(WaitUntil(10, [&] { return !requests.requestRubCat.empty(); }));
  const Ref<Cat> asking = requests.requestRubCat.front();
  const Ref<SceneObject> balloon = asking->object().FindNearest("RubRequest(Clone)");
  ASSERT_TRUE(balloon);
  balloon->RequireComponent<Button>()->Click();
  Wait(1);
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->cat, asking);
}

// A cat on its way, walking about or to a facility, is what a tap on it reaches.
TEST_F(CatTouch, ATapOnAWalkingCatOpensTheCat) {
  Start("island2");
  Play("wait 8");
  const Ref<Camera> camera = Camera::Main();
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  int tapped = 0;
  for (int attempt = 0; attempt < 40 && tapped < 3; ++attempt) {
    Wait(1.5f);
    for (const Ref<Cat>& cat : manager().cats) {
      const bool walking = cat->ai->currentAction == CatAction::moveAround ||
                           cat->ai->currentAction == CatAction::goToFacility;
      const Vec2 at = camera->WorldToScreenPoint(cat->spineTransform->position());
      if (!walking || !screen.Contains(at) || !CatManager::IsMyCat(*cat->data)) continue;
      driver().Tap(at);
      Wait(1);
      const Ref<CatInfoPopup> shown = PopupManager::Instance()->CurrentCatInfoPopup;
      EXPECT_TRUE(shown && shown->cat == cat) << cat->data->key;
      EXPECT_FALSE(PopupManager::Instance()->IsFacilityPopupOpen()) << cat->data->key;
      ++tapped;
      Play("home\nwait 1");
      break;
    }
  }
  EXPECT_EQ(tapped, 3);
}

// Cats gather round the meal bowl: a tap on one that stands before the bowl opens the cat, and leaves the
// bowl alone.
TEST_F(CatTouch, ATapOnACatBeforeTheMealBowlOpensTheCat) {
  Start("island2");
  Play("wait 6\nvisit meal");
  const Ref<CatMealCollider> bowl =
      CatMealManager::Instance()->object().GetComponentInChildren<CatMealCollider>();
  ASSERT_TRUE(bowl);
  Cat& cat = StillCat();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 eye = camera->transform().position();
  const Vec3 front = glm::mix(eye, bowl->transform().position(), 0.8f);
  cat.transform().SetPosition(cat.transform().position() + front - cat.spineTransform->position());
  Wait(0.1f);
  const Vec3 at = camera->WorldToScreenPoint(cat.spineTransform->position());
  driver().Tap({at.x, at.y});
  Wait(1);
  const Ref<CatInfoPopup> shown = PopupManager::Instance()->CurrentCatInfoPopup;
  EXPECT_TRUE(shown && shown->cat.get() == &cat);
}

// Each balloon over a cat is the cat's too: a tap on a visitor's opens the visitor.
TEST_F(CatTouch, ATapOnAVisitorsBalloonOpensTheVisitor) {
  Start("island2");
  KeepSpecialVisitorsAway();
  const Ref<Cat> visitor = SendVisitor();
  std::optional<Vec2> aim;
  ASSERT_TRUE(WaitUntil(120, [&] {
    const Ref<SceneObject> balloon = visitor->object().FindNearest("GuestBalloon(Clone)");
    aim = balloon ? Sight::AimAt(*balloon).point : std::nullopt;
    return aim.has_value();
  }));
  driver().Tap(*aim);
  Wait(1);
  const Ref<CatInfoPopup> screen = PopupManager::Instance()->CurrentCatInfoPopup;
  EXPECT_TRUE(screen && screen->cat == visitor);
  EXPECT_FALSE(PopupManager::Instance()->IsFacilityPopupOpen());
}

// Five residents shed at most five hairballs, twelve seconds apart at the quickest; a batch for the time
// away fills only the room that is left, and does not count against the cap itself.
TEST_F(CatTouch, HairballsComeOneAtATimeUpToOnePerResident) {
  Start("island1");
  HairBallManager& shedding = *HairBallManager::Instance();
  const auto lying = [&] { return shedding.currentHairBalls.size(); };
  ASSERT_EQ(manager().ResidentCats().size(), 5u);
  float lastShed = -100;
  float now = 0;
  for (size_t before = 0; now < 105; now += 0.5f) {
    Wait(0.5f);
    ASSERT_LE(lying(), 5u);
    if (lying() > before) {
      EXPECT_GE(now - lastShed, 12) << now;
      lastShed = now;
    }
    before = lying();
  }
  EXPECT_EQ(lying(), 5u);

  const size_t balls = FindAllOfType<HairBall>().size();
  shedding.MakeOfflineHairBall(95);
  EXPECT_EQ(FindAllOfType<HairBall>().size(), balls);
  for (const Ref<HairBall>& ball : FindAllOfType<HairBall>()) ball->object().Destroy();
  Wait(0.1f);
  ASSERT_TRUE(shedding.currentHairBalls.empty());
  shedding.MakeOfflineHairBall(35);
  EXPECT_EQ(FindAllOfType<HairBall>().size(), 3u);
  EXPECT_TRUE(shedding.currentHairBalls.empty());
}

TEST_F(CatTouch, AHairballWaitsWhileTheIslandIsBusyWithSomethingElse) {
  Start("island2");
  HairBallManager::Instance()->MakeHairBall(manager().cats[0], false);
  const Ref<HairBall> hairball = FindAllOfType<HairBall>().at(0);
  const double gold = PlayData::Golds().Value();
  PlayData::flags().showTransferEvent = true;
  hairball->OnClick();
  Wait(0.5f);
  EXPECT_TRUE(hairball);
  PlayData::flags().showTransferEvent = false;
  hairball->OnClick();
  Wait(3);
  EXPECT_FALSE(hairball);
  EXPECT_GT(PlayData::Golds().Value(), gold);
}

}  // namespace
}  // namespace pt
