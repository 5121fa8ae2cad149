// Pictures for whole lists of players, one download at a time.

#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "quests/QuestManager.h"
#include "social/ProfileBoard.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"

namespace pt {

// Returns at once; the walk runs on over later frames. The routine holds its own copy of the list,
// so the manager's lists may change meanwhile.
void SNGManager::GetThumbnails(const std::vector<FriendInfo>& friendInfos,
                               Action<const FriendInfo&> onDownloadSuccess) {
  StartRoutine(GetThumbnailsRoutine(friendInfos, std::move(onDownloadSuccess)));
}

void SNGManager::GetThumbnailFindUser(const FriendInfo& info, Action<const FriendInfo&> onDownloadSuccess) {
  GetThumbnails({info}, std::move(onDownloadSuccess));
}

void SNGManager::GetThumbnailRecommandList(Action<const FriendInfo&> onDownloadSuccess) {
  GetThumbnails(recommandList, std::move(onDownloadSuccess));
}

void SNGManager::GetThumbnailFollows(Action<const FriendInfo&> onDownloadSuccess) {
  GetThumbnails(followList, std::move(onDownloadSuccess));
}

void SNGManager::GetThumbnailFollowers(Action<const FriendInfo&> onDownloadSuccess) {
  GetThumbnails(followerList, std::move(onDownloadSuccess));
}

// Each walk waits for its own answer: every request ends in one, a dropped one included, so a walk can
// neither hang nor run ahead on another walk's answer.
Routine SNGManager::GetThumbnailsRoutine(std::vector<FriendInfo> friendInfos,
                                         Action<const FriendInfo&> onDownloadSuccess) {
  for (FriendInfo& entry : friendInfos) {
    // Already has its picture: no request is made, and onDownloadSuccess does not run for it.
    if (entry.thumbnailTex) continue;
    // Fetched anew for each player, since frames pass between two requests and the manager may be
    // gone by then.
    const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
    if (!pictures) co_return;
    // One flag for each request, shared with both callbacks. The member waitForGetThumbnail is
    // common to all walks, so another walk's answer could clear it too early.
    auto answered = std::make_shared<bool>(false);
    waitForGetThumbnail = true;
    const std::string uid = entry.uid;
    pictures->GetThumbnail(
        uid, false,
        {this,
         [this, answered, uid, onDownloadSuccess](const ThumbnailData& data) {
           *answered = true;
           waitForGetThumbnail = false;
           // The manager's own record takes the picture, so that the next walk skips it.
           for (std::vector<FriendInfo>* list : {&followList, &followerList, &recommandList})
             for (FriendInfo& fi : *list)
               if (fi.uid == uid) fi.thumbnailTex = data.tex;
           // Carries the uid and the picture and nothing else; a caller must not read a nickname
           // from it.
           FriendInfo done;
           done.uid = uid;
           done.thumbnailTex = data.tex;
           onDownloadSuccess(done);
         }},
        {this, [this, answered](const std::string&) {
           *answered = true;
           // A failed picture is passed over without telling the caller, and the walk goes on to
           // the next player.
           waitForGetThumbnail = false;
         }});
    while (!*answered) co_await NextFrame();
  }
}

}  // namespace pt

namespace pt {
namespace {

constexpr char ProfileTutorialQuestId[] = "profileTutorial";
constexpr char ProfileObjectQuestId[] = "levelUpFacility_drinkShop90";

}  // namespace

// The holder is returned by reference, so a caller can set it as well as read it; it starts out
// null.
Ref<ProfileBoard>& ProfileBoard::Live() {
  static Ref<ProfileBoard> live;
  return live;
}

// A null board is accepted and simply clears the stored one.
void SNGManager::SetProfileObject(Ref<ProfileBoard> obj) {
  profileObj = obj;
  if (!obj) return;
  if (IsProfileObjectOn()) {
    SetProfileObjOn();
  } else {
    obj->object().SetActive(false);
  }
}

bool SNGManager::IsProfileObjectOn() const {
  if (!PlayData::HasMyData()) return false;
  const SaveData& own = PlayData::MyData();
  // On as soon as one condition holds: switched on before, an island index above 0, the tutorial
  // quest as the current main quest, or the facility quest completed. At index 0 the quests
  // decide.
  if (profileObjOn || own.CurrentIslandIndex() > 0) return true;
  const auto& quest = own.MainQuest();
  if (quest && quest->questId == ProfileTutorialQuestId) return true;
  return QuestManager::IsQuestCompleted(ProfileObjectQuestId);
}

void SNGManager::SetProfileObjOn() {
  if (profileObjOn) return;
  // Set even while no board exists, and not cleared by the methods here, so later calls return at
  // once.
  profileObjOn = true;
  if (profileObj) {
    profileObj->object().SetActive(true);
    profileObj->UpdateObject();
    profileObj->UpdateText();
  }
}

void SNGManager::RefreshProfileObject() {
  if (profileObj) profileObj->UpdateObject();
}

void SNGManager::RefreshProfileHeartCount() {
  if (profileObj) profileObj->UpdateText();
}

}  // namespace pt
