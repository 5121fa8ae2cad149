// The lessons on the player's profile and on the friend list. Each finishes the main quest that asks for it.

#include <map>
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "social_screens/profile/SNGProfileObject.h"
#include "world/camera/CameraController.h"

#include "foundation/save/QuestStatus.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/ProcessState.h"
#include "social/SNGManager.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "social_screens/profile/SNGProfilePopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

PopupManager& Screens() { return *PopupManager::Instance(); }

// One handle for each lesson, kept outside the manager, so that a second request for a lesson can
// see that the first is still running.
ProcessState<std::map<MiniTutorial, RoutineHandle>> runningLessons;

bool SignedIn() { return !AuthenticationManager::Instance()->UserId().empty(); }

// Finishes the main quest that asks for the lesson. A save may have no main quest at all.
void ReachGoal(GoalType goal) {
  // UpdateQuest gets the whole goal count, so a quest that asks for 1 is given 1 and is at its
  // goal in a single call. A main quest with another goal type is left alone, which lets a lesson
  // run without the quest that asks for it.
  const auto quest = PlayData::MyData().MainQuest();
  if (quest && quest->questData && quest->GetGoalType() == goal)
    quest->UpdateQuest(quest->questData->goalCount);
}

}  // namespace

void TutorialManager::StartSocialLesson(MiniTutorial lesson) {
  // The index operator adds an empty handle at the first request for a lesson. The reference stays
  // good when the other lesson is added later, since a std::map does not move its entries.
  RoutineHandle& running = (*runningLessons)[lesson];
  if (running.isRunning()) return;
  // Whatever is not OpenProfile gets the friend list, so a third social lesson needs its own case
  // here as well as in StartMiniTutorial.
  running = StartRoutine(lesson == MiniTutorial::OpenProfile ? MinitutorialOpenProfile()
                                                             : MinitutorialOpenFriendList());
}

// True tells the caller to stop. A lesson already recorded changes nothing; with the social side
// off, the quest is brought to its goal and the lesson recorded at once, so that the main quest is
// not stuck on a screen that can't be opened. False means that the lesson has to be played.
bool TutorialManager::SocialLessonPassedOver(MiniTutorial lesson, GoalType goal) {
  if (PlayData::IsMiniTutorialComplete(lesson)) return true;
  if (SNGManager::SngOn()) return false;
  BeginLesson(lesson);
  ReachGoal(goal);
  EndLesson(lesson);
  return true;
}

Routine TutorialManager::MinitutorialOpenProfile() {
  constexpr MiniTutorial lesson = MiniTutorial::OpenProfile;
  constexpr GoalType goal = GoalType::profileTutorialComplete;
  if (SocialLessonPassedOver(lesson, goal)) co_return;
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) co_return;
  social->SetProfileObjOn();
  Clear();
  // The player may have the profile open already, and then the pointers and the camera flight are
  // left out. Without a board there is nothing to point at, but the wait still ends however the
  // profile gets opened.
  if (!Screens().CurrentSNGProfilePopup) {
    co_await While(IsQuestPopupOpen);
    if (const Ref<ProfileBoard> board = social->profileObj) {
      highlighter->CircleWorldTransform(&board->object());
      highlighter->FingerWorldTransform(&board->object());
      cam->MoveTo(&board->object(), -1);
    }
    co_await Until([] { return static_cast<bool>(Screens().CurrentSNGProfilePopup); });
  }

  // Begun only now, so that IsMiniTutorial() stays false during the open-ended wait for the screen
  // and does not hold up lessons that wait in BeginLessonInTurn.
  BeginLesson(lesson);
  // Without a user id the explanations are skipped, yet the quest and the lesson still count as
  // done.
  if (!SignedIn()) {
    ReachGoal(goal);
    EndLesson(lesson);
    co_return;
  }
  Clear();
  Ref<SNGProfilePopup> popup = Screens().CurrentSNGProfilePopup;
  popup->SetTutorialMode(0);
  co_await Message("Profile0");
  // Each round asks for a name, circles the edit button and waits for the name popup to open and
  // close again. Closing it without a name leaves the nickname empty and starts another round; a
  // player who has one already skips the loop.
  while (AuthenticationManager::Instance()->snsNickname.empty()) {
    co_await Message("Profile1");
    if (!popup) co_return;
    popup->SetTutorialMode(1);
    highlighter->CircleScreenPointTransform(&popup->editNicknameButton.object());
    co_await Until([] { return static_cast<bool>(Screens().CurrentProfileNamePopup); });
    Clear();
    co_await While([] { return static_cast<bool>(Screens().CurrentProfileNamePopup); });
  }

  // Recorded before the remaining messages: from here on, a profile that is closed early cuts the
  // explanation short but does not bring the lesson back.
  ReachGoal(goal);
  EndLesson(lesson);
  // The text takes the nickname as an argument, so it is built here and does not go through
  // Message, which is given just a key.
  co_await OpenMessageAndWaitForClick(
      Locale::Get("tutorial.Profile2", AuthenticationManager::Instance()->snsNickname), TapGuardSeconds, 0);
  if (!popup) co_return;
  popup->SetTutorialMode(0);
  highlighter->CircleScreenPointTransform(&popup->messageText.object());
  co_await Message("Profile3");
  Clear();
  if (!popup) co_return;
  highlighter->CircleScreenPointTransform(&popup->UpgradeBase());
  co_await Message("Profile4");
  Clear();
  if (popup) popup->SetTutorialMode(-1);
}

Routine TutorialManager::MinitutorialOpenFriendList() {
  constexpr MiniTutorial lesson = MiniTutorial::OpenFriendList;
  constexpr GoalType goal = GoalType::friendListTutorialComplete;
  if (SocialLessonPassedOver(lesson, goal)) co_return;
  const Ref<SNGManager> social = SNGManager::Instance();
  if (!social) co_return;
  social->SetFriendButtonOn();
  co_await While(IsQuestPopupOpen);

  // Tested before the button is circled, so that a player without a user id is not sent to the
  // friend list. The lesson is begun and ended in one go.
  if (!SignedIn()) {
    BeginLesson(lesson);
    ReachGoal(goal);
    EndLesson(lesson);
    co_return;
  }
  Clear();
  if (!Screens().CurrentSNGFriendListPopup) {
    CircleHudButton("Button (friend)");
    co_await Until([] { return static_cast<bool>(Screens().CurrentSNGFriendListPopup); });
  }

  BeginLesson(lesson);
  Clear();
  Ref<SNGFriendListPopup> popup = Screens().CurrentSNGFriendListPopup;
  popup->SetTutorialMode(0);
  co_await Message("FriendList0");
  // Where friends can be invited, the list is held, with only the invitations' button working, until they
  // are opened.
  if (GameData::Instance().deepLinkEnabled && popup) {
    highlighter->CircleScreenPointTransform(&popup->InviteFriendPopupButton()->object());
    co_await Message("FriendList1");
    co_await Message("FriendList2");
    if (popup) popup->SetTutorialMode(1);
    // Losing the list has to end the wait too, as the invitations can no longer be opened from it.
    co_await Until([popup] { return !popup || static_cast<bool>(Screens().CurrentSNGInvitedFriendPopup); });
    // A list that went without them leaves the lesson to its next opening.
    if (!popup) {
      Clear();
      // Reset by hand because EndLesson would also record the lesson as complete. Left set, it
      // would keep IsMiniTutorial() true after the routine has gone.
      currentMiniTutorial = MiniTutorial::None;
      co_return;
    }
  }
  Clear();
  if (popup) popup->SetTutorialMode(-1);
  ReachGoal(goal);
  EndLesson(lesson);
}

}  // namespace pt
