// The social side's one-time explanations: the first visit to a friend's island, the first look at a cat's
// diary, and the first request for a heart.

#include "cat_screens/info/CatInfoPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

constexpr float MessageDelay = 0.5f;
constexpr float HeartPointerSeconds = 2;
constexpr const char* FriendIslandMessages[] = {"tutorial.FriendIsland0", "tutorial.FriendIsland1",
                                                "tutorial.FriendIsland2", "tutorial.FriendIsland3"};

}  // namespace

void TutorialManager::StartFriendIslandGuide() { StartRoutine(FriendIslandGuide()); }
void TutorialManager::StartSocialChatGuide() { StartRoutine(SocialChatGuide()); }
void TutorialManager::StartGiveHeartQuestGuide(Ref<CatInfoPopup> popup) {
  StartRoutine(GiveHeartQuestGuide(popup));
}

// A guide may come in a scene whose lessons have not begun.
void TutorialManager::BeginSocialGuide() {
  if (!highlighter) Init();
  Clear();
}

Routine TutorialManager::FriendIslandGuide() {
  BeginSocialGuide();
  for (const char* key : FriendIslandMessages)
    co_await OpenMessageAndWaitForClick(Locale::Get(key), MessageDelay, 0);
}

Routine TutorialManager::SocialChatGuide() {
  BeginSocialGuide();
  co_await OpenMessageAndWaitForClick(Locale::Get("tutorial.socialNote0"), MessageDelay, 0);
}

Routine TutorialManager::GiveHeartQuestGuide(Ref<CatInfoPopup> popup) {
  BeginSocialGuide();
  const Ref<SceneObject> heart = popup ? popup->object().FindDescendant("giveHeartButton") : nullptr;
  if (heart) {
    highlighter->CircleScreenPointTransform(heart, -1);
    highlighter->FingerScreenPointTransform(heart);
  }
  co_await Seconds(HeartPointerSeconds);
  Clear();
}

}  // namespace pt
