#pragma once

// Leads a new player through the first play, and teaches each feature when a quest first needs it. Every step
// and lesson is a routine that records itself only at its end, so one that is cut short starts over at the
// next load.
//
//   TutorialManager.cpp        which step or lesson runs, and how the first play ends
//   TutorialToolkit.cpp        the messages, pointers and waits that they are written with
//   FirstPlayVisit.cpp         the first visitor, the fishing spot and the first gift
//   FirstPlayWishes.cpp        upgrading, and the cat house
//   FirstPlayInvitation.cpp    moving in, the name and the farewell
//   QuestLessons.cpp           quests, unlocking and upgrading
//   CatLessons.cpp             the second resident, and petting
//   QuestGuides.cpp            the guides that lead from a daily quest to its goal
//   FeatureLessons.cpp         the shop's lucky box, and dressing a cat
//   SocialGuides.cpp           a first visit, a cat's diary and a first request for a heart

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save/TutorialProgress.h"
#include "foundation/singletons/Singleton.h"
#include "platform/base/Math.h"
#include "quests/GuideManager.h"

namespace pt {

class CameraController;
class Cat;
class CatAI;
class CatInfoPopup;
class FacilityBasePopup;
class FacilityUnlockPopup;
class FloatingEditPopup;
class Highlighter;
class MessagePopup;
class Popup;
class QuestPopup;

// Screen heights, in units from the top, that a message must not cover: what the pointer shows, which comes
// first, and the others; and last, the buttons of the HUD, which it leaves in view too, in units from the top
// left corner.
struct Sights {
  // From its top to its bottom.
  std::optional<std::pair<float, float>> target;
  std::vector<float> others;
  std::vector<Rect> hud;
  // The titles, close buttons and chips of the open screens, kept in view by moving the message up or down.
  std::vector<Rect> signs;
};

class TutorialManager : public Singleton<TutorialManager> {
 public:
  // The daily quests have guides: their buttons show.
  static constexpr bool HasGuides = true;

  // How long a new facility takes to appear.
  float facilityUnlockDuration = 5;

  RECORD_FIELDS(facilityUnlockDuration)

  // What the rest of the game reports to the first play.
  bool firstTimeArrived = false;
  bool firstTimeUsedFacility = false;
  bool firstTimeOpenedReward = false;
  bool firstTimeRewardPopupClosed = false;
  bool firstTimeInvite = false;
  bool firstTimeInviteEvent = false;

  // Lessons may overlap, and then the last one to start or end sets it.
  MiniTutorial currentMiniTutorial = MiniTutorial::None;

  void Init();

  // Starts the first step that the progress lacks.
  void StartTutorial(int tutorialProgress);
  static TutorialProgress GetNextTutorial(int tutorialProgress);
  void CompleteTutorial();

  // Starts it even if it has been had before, or another is running.
  void StartMiniTutorial(MiniTutorial tutorial);
  bool IsMiniTutorial() const { return currentMiniTutorial != MiniTutorial::None; }
  bool IsTutorialInteraction() const { return currentMiniTutorial == MiniTutorial::Interaction; }
  bool IsTutorialCostume() const { return currentMiniTutorial == MiniTutorial::Costume; }
  bool IsTutorialPose() const { return currentMiniTutorial == MiniTutorial::Pose; }

  // The guides of the daily quests (QuestGuides.cpp). The completions ask the waiting guide to end early.
  void StartGuide(GuideType guide);

  // The social side's three explanations. Each caller marks its guide as seen first, so that one cut short
  // does not come again.
  void StartFriendIslandGuide();
  void StartSocialChatGuide();
  void StartGiveHeartQuestGuide(Ref<CatInfoPopup> popup);
  void GuideComplete();
  void GuideCompleteCatVisit();
  void GuideCompleteWatchAd();
  bool shouldEndGuide = false;

  // Both are chosen once for the scene.
  Ref<CatAI> TutorialCat();
  Ref<CatAI> RandomResidentCat();

  // Messages. Each takes the place of the one before. The tap that closes one goes on only to what the
  // pointer shows.
  Routine OpenMessageAndWaitForClick(std::string msg, float preDelay, float closeDelay);
  Routine OpenMessageAndWaitForClickWithMargin(std::string msg, float topMargin, float bottomMargin,
                                               float preDelay, float closeDelay);
  // This one goes on straight after the tap.
  Routine OpenMessageAndWaitForClick(std::string msg, Ref<SceneObject> parent, float preDelay,
                                     float closeDelay);
  // With no delay it stays.
  void OpenMessage(const std::string& msg, float closeDelay);

  // Pointers. They stay until the highlighter is stopped.
  Routine StopHighlight(float duration);
  // Gives the facility's tap area.
  Ref<SceneObject> HighlightFacility(std::string_view facilityKey, bool showFinger);
  // Also lets the player close the screen again.
  Routine HighlightCloseButton(Ref<Popup> popup, bool showFinger);
  Routine HighlightUIByName(Ref<Popup> popup, std::string objectName, bool showFinger);
  Routine HighlightUIByName(Ref<SceneObject> uiRoot, std::string objectName, bool showFinger, bool follow);
  // Child 0 of the checklist is its hidden template. A negative index means the whole window.
  Routine HighlightInviteCondition(int index);

  static Routine WaitforFacilityUpgrade(std::string facilityKey, int level);
  static Routine SequentialRoutine(std::vector<Routine> routines);
  static void OpenReviewURL();

 private:
  using Condition = std::function<bool()>;

  // A message ignores taps for this long, so that the one that led to it cannot close it too.
  static constexpr float TapGuardSeconds = 0.5f;
  static constexpr char FishingSpot[] = "fishingSpot";
  static constexpr char QuestButton[] = "Button (quest)";

  static bool IsFacilityPopupOpen();
  static bool IsCatInfoPopupOpen();
  static bool IsFacilityUnlockPopupOpen();
  static bool IsQuestPopupOpen();
  static Ref<FacilityBasePopup> CurrentFacilityPopup();
  static Ref<CatInfoPopup> CurrentCatInfoPopup();
  static Ref<FacilityUnlockPopup> CurrentFacilityUnlockPopup();
  static Ref<QuestPopup> CurrentQuestPopup();

  // Shorthands of the steps.
  static Until While(Condition condition);
  static void Lock(Ref<Popup> popup, bool locked = true);
  static Ref<SceneObject> FindActive(Ref<SceneObject> root, std::string_view objectName);
  static void ShowTopBar();
  Routine Message(std::string key);
  Routine CloseOnTap(Ref<MessagePopup> box, float preDelay, float closeDelay);
  Routine TakeTapsWhileFading(Ref<MessagePopup> box);
  void HoldBackTapsOnCard(const Ref<MessagePopup>& box, bool letTargetThrough);
  Sights SightsToKeepClear() const;
  Routine KeepClear(Ref<MessagePopup> box, std::pair<float, float> wanted);
  static std::vector<Rect> HudInView();
  static std::vector<Rect> ScreenSignsInView();
  void ReplaceMessage(Ref<MessagePopup> box);
  void Clear();
  void PointAt(Ref<SceneObject> element);
  void PointAndFlyTo(Ref<SceneObject> target);
  void PointAtUnlockMarker();
  void CircleHudButton(std::string_view buttonName);
  Routine KeepPointing(std::function<Ref<SceneObject>()> findElement, Condition isDone);
  static Ref<Popup> StrayScreen();
  Routine LeadPastStrayScreens(std::function<void()> point, Condition hasArrived);
  Routine LeadToTutorialCat();
  // Points at a cat, which sits and waits, until `hasArrived`; stray screens are closed on the way.
  Routine LeadToCat(Ref<CatAI> cat, Condition hasArrived);
  Routine SitWhileShown(Ref<CatAI> cat);
  Routine TakeTapsNear(Ref<Cat> cat);
  Routine LeadOutOfCatScreen();
  Routine LeadThroughUnlockScreen(std::string facilityKey);
  void PointAtRoomButton(Ref<FacilityBasePopup> houseScreen);
  void TutorialCatSays(const std::string& line, bool showBalloon = false);

  // The first play.
  Routine StepRoutine(TutorialProgress step);
  void StartNextStep();
  void FinishStep(TutorialProgress step);
  Routine FirstStartTutorial();
  Routine TutorialCatVisit();
  Routine TutorialFacilityBuild();
  Routine TutorialUseFacilityAndReward();
  void ResetTutorialUseFacilityAndReward();
  Routine WatchCatFishing();
  Routine OpenFirstGift();
  Routine TutorialFacilityUpgrade();
  Routine ShowWish(std::string catLine, int row);
  Routine UpgradeFishingSpot();
  Routine TutorialCatHouseBuild();
  Routine TutorialCatHouseUpgrade();
  Routine TutorialInviteCat();
  Routine TutorialNameEdit();
  Routine TutorialComplete();

  // The guides.
  void StartGuideWatchAd();
  Routine GuideWatchAdMarina();
  Routine GuideWatchAdFreeChuru();
  Routine GuideWatchAdResource();
  Routine StartGuideCatVisit();
  Routine StartGuideShareScreenshot();
  Routine FriendIslandGuide();
  Routine SocialChatGuide();
  Routine GiveHeartQuestGuide(Ref<CatInfoPopup> popup);
  void BeginSocialGuide();

  // The lessons.
  void BeginLesson(MiniTutorial lesson);
  Routine BeginLessonInTurn(MiniTutorial lesson);
  void EndLesson(MiniTutorial lesson);
  Routine CloseScreensAndEndLesson(MiniTutorial lesson);
  Routine ClaimRewardAndEndLesson(MiniTutorial lesson);
  Routine LeadToQuestScreen(Condition isNeedless);
  Routine LeadOutOfQuestScreen(Condition isNeedless);
  Routine MiniTutorialQuest();
  Routine MiniTutorialFacilityBuild02();
  Routine MiniTutorialFacilityUpgrade02();
  Routine MiniTutorialInviteCat02();
  Routine LeadToFreeRoom();
  Routine LeadToInvitation(std::string catKey);
  Routine MiniTutorialInteraction();
  Routine MiniTutorialBuyRecipe();
  Routine MiniTutorialResourceSearch();
  Routine InstallDecoItem();
  void CircleOnFloatingScreen(Ref<FloatingEditPopup> screen, Ref<SceneObject> target);
  Routine LeadToFirstTouch();
  Routine MiniTutorialCatLevelBonus();
  Routine MiniTutorialCatCostumeBonus();
  Routine MiniTutorialRequestReview();
  Routine MiniTutorialPose();
  static Ref<SceneObject> FirstPoseToPlay(Ref<CatInfoPopup> screen);
  Routine MiniTutorialFavoriteCat();
  Routine MiniTutorialShop();
  Routine MiniTutorialCostume();
  Routine MiniTutorialShareScreenshot();
  Routine MiniTutorialCatInviteBonus();
  // The social lessons. A lesson that runs already is not started twice, as its screen starts it too.
  void StartSocialLesson(MiniTutorial lesson);
  // Whether the lesson is had already, or can't be given without the social side and is marked had now.
  bool SocialLessonPassedOver(MiniTutorial lesson, GoalType goal);
  Routine MinitutorialOpenProfile();
  Routine MinitutorialOpenFriendList();
  Routine MinitutorialDailyQuest();
  // The travel-cat lesson (TravelLesson.cpp).
  void StartTravelLesson();
  Routine MinitutorialOpenTravelCat();

  Ref<CameraController> cam;
  Ref<Highlighter> highlighter;
  // Holds in the frame in which a finger goes down. A tap made before the wait began does not count.
  std::optional<Until> waitForClick;
  Ref<CatAI> tutorialCat;
  Ref<CatAI> randomResidentCat;
  Ref<MessagePopup> messageBox;
  RoutineHandle questLesson;
};

}  // namespace pt
