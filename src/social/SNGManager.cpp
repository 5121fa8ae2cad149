/*
 * Keeps track of whose island is shown and drives the social side frame by frame. SetSNGMode
 * records the mode and the owner, SceneLoaded then prepares the loaded island by that mode, and
 * OnUpdate branches on it: at home it polls the server and checks unlocks, on a friend's island it
 * pays the own facilities and sends reserved actions. The mode, the friend and the away earnings
 * sit in one state outside the manager, so static callers can read them without an instance. The
 * mode therefore has to be set before SceneLoaded runs.
 */
#include "social/SNGManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/boot/ManagerInitializer.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/Time.h"
#include "quests/QuestManager.h"
#include "social/ProfileBoard.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/Popup.h"
#include "ui/sound/SoundManager.h"
#include "world/behaviours/Billboard.h"

namespace pt {

namespace {

// What has to outlast the manager object. The static accessors below return references into it, so
// a caller that assigns through them changes the state for everyone.
struct VisitState {
  SaveData::DataType sngMode = SaveData::DataType::MyData;
  std::optional<FriendInfo> visitFriendInfo;
  AwayEarnings away;
  bool sngOn = false;
  bool hasVisited = false;
};

ProcessState<VisitState> visit;

constexpr char FriendListTutorialQuest[] = "friendListTutorial";
constexpr char ProfileTutorialQuest[] = "profileTutorial";

// Islands count from 0, so index 0 is the first island and gives false, while index 1 gives true.
// Without a loaded save the answer is false too, which lets the static unlock checks run early.
bool OwnIslandBeyondFirst() { return PlayData::HasMyData() && PlayData::MyData().CurrentIslandIndex() > 0; }

std::string OwnMainQuestId() {
  if (!PlayData::HasMyData()) return {};
  const auto& quest = PlayData::MyData().MainQuest();
  return quest ? quest->questId : std::string();
}

}  // namespace

SaveData::DataType& SNGManager::sngMode() { return visit->sngMode; }
bool& SNGManager::SngOn() { return visit->sngOn; }
bool& SNGManager::hasVisited() { return visit->hasVisited; }
std::optional<FriendInfo>& SNGManager::visitFriendInfo() { return visit->visitFriendInfo; }
AwayEarnings& SNGManager::away() { return visit->away; }

std::string SNGManager::FriendUid() { return visitFriendInfo() ? visitFriendInfo()->uid : std::string(); }

// Picks between the two rates noted on leaving home. With 12 a second buffed and 8 plain, a buff
// ending 5 seconds from now gives 12; one ending exactly now gives 8, since the remaining time
// must be above zero. A missing save or an unreadable end date also falls back to the plain rate.
double SNGManager::SavedFacility_EarningGoldPerSecond() {
  const AwayEarnings& saved = away();
  if (!PlayData::HasMyData()) return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
  const std::optional<DateTime> end = DateTime::TryParse(PlayData::MyData().GoldBuffEndDate());
  if (!end) {
    Log::Error("the gold buff's end date cannot be read: " + PlayData::MyData().GoldBuffEndDate());
    return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
  }
  if ((*end - NetworkManager::GetCurrentTime()).TotalSeconds() > 0)
    return saved.savedFacility_EarningGoldPerSecond;
  return saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus;
}

void SNGManager::SetSNGMode(SaveData::DataType mode, const std::optional<FriendInfo>& friendInfo) {
  // The visit's gold and seconds start from zero only on the way from home to a friend. Going from
  // one friend straight to another keeps adding to the same totals.
  if (mode == SaveData::DataType::FriendData && sngMode() == SaveData::DataType::MyData) {
    getGoldAtFriendIsland = 0;
    getGoldTimeAtFriendIsland = 0;
  }
  sngMode() = mode;
  if (mode == SaveData::DataType::FriendData) {
    visitFriendInfo() = friendInfo;
    hasVisited() = true;
  } else {
    // Clearing the owner is what makes FriendUid return "" at home.
    visitFriendInfo().reset();
  }
}

bool SNGManager::IsSngOpen() const {
  return OwnIslandBeyondFirst() || QuestManager::IsQuestCompleted(SngOpenQuestId);
}

// The manager may not exist yet when the HUD asks, so its flag is only one of several grounds; the
// rest come from the save and the quests. While the friend list tutorial is the running main quest
// the button counts as on, before that quest is completed.
bool SNGManager::IsFriendObjOn() {
  const Ref<SNGManager> manager = Instance();
  return (manager && manager->friendButtonOn) || OwnIslandBeyondFirst() ||
         OwnMainQuestId() == FriendListTutorialQuest ||
         QuestManager::IsQuestCompleted(ProfileTutorialQuest) ||
         QuestManager::IsQuestCompleted(SngOpenQuestId);
}

void SNGManager::SetFriendButtonOn() {
  friendButtonOn = true;
  if (const Ref<MainUI> hud = MainUI::Find()) hud->RefreshFriendButton();
}

bool SNGManager::IsDiaryOn() const {
  return OwnIslandBeyondFirst() || QuestManager::IsQuestCompleted(FriendListTutorialQuest);
}

void SNGManager::Destroy() {
  // The board is an object of its own, so it is told before the manager's object goes.
  if (profileObj) profileObj->Disable();
  object().Destroy();
}

void SNGManager::Show() {
  if (!canvasGroup) return;
  // Touch is switched before the fade in both directions: a canvas fading in can be used at once,
  // and one fading out takes no more taps during its half second.
  canvasGroup->SetTouchable(true);
  canvasGroup->FadeTo(1, FadeInOutTime);
}

void SNGManager::Hide() {
  if (!canvasGroup) return;
  canvasGroup->SetTouchable(false);
  canvasGroup->FadeTo(0, FadeInOutTime);
}

void SNGManager::ClearBySceneLoad() {
  getHairballCount = 0;
  ClearFacilityIcon();
}

void SNGManager::OnStart() {
  if (facilityIconTemplate) facilityIconTemplate->SetActive(false);
  if (facilityThumbnailIconTemplate) facilityThumbnailIconTemplate->SetActive(false);
  SceneLoaded();
}

void SNGManager::OnUpdate() {
  // A save that is held, as for an island that can't be played, is written by nobody.
  if (loadScenePending || PlayData::flags().isSaveHeld) return;
  // Polls and reserved sends count unscaled time, so a changed game speed doesn't alter how often
  // the server is asked. The away earnings below use the scaled time instead, as they are part of
  // play.
  const float dt = Time::UnscaledDelta();
  if (!IsMyData()) PayAwayEarnings(Time::Delta());
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (auth && auth->HaveUserId()) {
    if (IsMyData()) {
      UpdatePolls(dt);
    } else {
      UpdateSendReservedFriendAction(dt);
    }
  }
  UpdateWaitingThumbnailIcons();
  // The unlock check runs about once a second and stops when all three flags are set. SceneLoaded
  // clears them at home, which starts it again for the newly loaded scene.
  if (IsMyData() && !(profileObjOn && friendButtonOn && catTravelOn) &&
      cooldownCheckerSngFeatureOn.CheckTime(1, dt))
    UpdateProfileObjectAndFriendButton();
}

void SNGManager::OnLateUpdate() {
  if (reservedComebackHome) RunComebackHome();
}

// The own facilities go on paying while the player is away, by the island's own clock.
void SNGManager::PayAwayEarnings(float dt) {
  for (auto& [key, earning] : away().savedFacilityEarningGoldPerFacility) {
    earning.leftTime -= dt;
    // Each facility pays at most once a call, and its countdown restarts from the full interval.
    // With an interval of 10 and 0.2 left, a step of 0.5 pays once and sets 10 again, not 9.7.
    if (earning.leftTime > 0) continue;
    earning.leftTime = earning.interval;
    PlayData::AddGold(earning.earningGold, "fed");
  }
}

void SNGManager::UpdatePolls(float dt) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // Until a list has first been read, it is asked for on a 60 second timer without force; after
  // that a forced refresh on a 600 second timer keeps it current. The two stages have separate
  // timers.
  if (!followListInited) {
    if (cooldownCheckerFollowList.CheckTime(60, dt)) RefreshFollowList(false);
  } else if (cooldownCheckerFollowList2.CheckTime(600, dt)) {
    RefreshFollowList(true);
  }
  if (!followerListInited) {
    if (cooldownCheckerFollowerList.CheckTime(60, dt)) RefreshFollowerList(false);
  } else if (cooldownCheckerFollowerList2.CheckTime(600, dt)) {
    RefreshFollowerList(true);
  }
  // Everything below waits for the player's SNS id; until it is there, only the request for it is
  // repeated.
  if (!auth->HaveSNSId()) {
    if (cooldownCheckerSnsId.CheckTime(60, dt)) auth->GetMySNSId({});
    return;
  }
  UpdateFriendAction(dt);
  UpdateTravelCatDataOfFriend(dt);
  if (cooldownCheckerSngOpenLog.CheckTime(3600, dt)) SendSngOpenLog();
  UpdateReport(dt);
  UpdateReportChat(dt);
  UpdateInviteFriendCatCount(dt);
  UpdateRecommendFriends(dt);
}

// At most once in any 24 hours, checked hourly while the player is at home.
void SNGManager::SendSngOpenLog() {
  SaveData& save = PlayData::MyData();
  const DateTime now = NetworkManager::GetCurrentTime();
  const int64_t last = save.LastSendSNGOpenLogTick();
  // A tick of 0 means never sent. If the last log was at 10:00 yesterday, a check at 09:30 today
  // returns here, and one at 10:00 or later sends.
  if (last != 0 && last > now.AddDays(-1).Ticks()) return;
  save.SetLastSendSNGOpenLogTick(now.Ticks());
  PlayData::SetSaveData();
  AnalyticsManager::LogEvent("sng_open", true);
}

void SNGManager::StopListening(const Object* screen) {
  // The actions without arguments share a type and fit one loop; the two that carry a value are
  // removed on their own below. An action added to the manager for screens must be added here as
  // well, or its entries stay after the screen closes.
  for (Action<>* told : {&onFollowsChanged, &onFollowListRead, &onFollowerListRead, &onRecommendationsRead,
                         &onFriendActionsFetched, &onFriendActionsCredited, &onVisitCountsChanged})
    told->Remove(screen);
  onUnfollowed.Remove(screen);
  onGoldAtFriendIsland.Remove(screen);
}

void SNGManager::ListenUntilClosed(Popup& screen) {
  screen.onClose.Add(&screen, [&screen] {
    // The manager is looked up again at closing time, not captured, because it may be gone before
    // the screen is.
    if (const Ref<SNGManager> manager = Instance()) manager->StopListening(&screen);
  });
}

void SNGManager::UpdateProfileObjectAndFriendButton() {
  if (OwnIslandBeyondFirst()) catTravelOn = true;
  // The board enters itself in Live when it is made, which can be after the manager's scene setup,
  // so it is picked up here on a later check.
  if (!profileObj && ProfileBoard::Live()) SetProfileObject(ProfileBoard::Live());
  if (!profileObjOn && IsProfileObjectOn()) SetProfileObjOn();
  if (sngUnlockInfoObject) sngUnlockInfoObject->SetActive(!profileObjOn && PlayData::IsTutorialCompleteAll());
  if (!friendButtonOn && IsFriendObjOn()) SetFriendButtonOn();
}

// Runs from OnStart as well as after a load. The first part serves either kind of island; the own
// island leaves early, and the rest is the arrival at a friend's.
void SNGManager::SceneLoaded() {
  if (billboardRoot) {
    for (const Ref<Billboard>& label : billboardRoot->GetComponentsInChildren<Billboard>())
      label->RefreshCamera();
  }
  // What was done on the island shown before is not this island's.
  friendActionOfFriend.clear();
  addContributionPoitonOfFriend = 0;
  if (const Ref<GoldBuffManager> buffs = GoldBuffManager::Find()) buffs->Init();
  // The sign waits hidden in the world until the unlock check shows it.
  const Ref<SceneObject> world = SceneObject::FindInScene("World");
  sngUnlockInfoObject = world ? world->FindDescendant("sngUnlockInfoObject", Search::All) : nullptr;
  if (sngUnlockInfoObject) sngUnlockInfoObject->SetActive(false);
  if (IsMyData()) {
    profileObjOn = friendButtonOn = catTravelOn = false;
    return;
  }
  const std::optional<FriendInfo> owner = visitFriendInfo();
  if (!owner) return;
  RefreshFriendIslandQuest();
  isFriendActionLoaded = false;
  RefreshFriendActionOnFriendIsland();
  SaveData& save = PlayData::MyData();
  if (!save.IsSngGuideClear(SaveData::SNGGuideIndex_Visit)) {
    // Marked as done before the guide starts, so later arrivals don't start it again.
    save.SetClearSngGuide(SaveData::SNGGuideIndex_Visit);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Find()) tutorial->StartFriendIslandGuide();
  }
  PlayData::SetSaveData();
  // The save decides whether a visit to this friend may still be sent, so coming back after a
  // recorded visit doesn't send another.
  if (save.AbleToGiveActionOnFriendIsland(owner->uid, FriendActionType::Visit, "")) SendVisitAction(*owner);
  // OnUpdate does nothing while this is set, so polls and payments resume only once the arrival is
  // prepared.
  loadScenePending = false;
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->InitTime();
}

// The day's visit, once it has reached the friend. A failure leaves the day's list as it was, so the next
// arrival sends it again.
void SNGManager::SendVisitAction(const FriendInfo& info) {
  // The callback runs after the answer arrives, when the reference passed in may no longer be
  // valid, so it keeps its own copy of the uid.
  const std::string uid = info.uid;
  AddFriendAction(uid, FriendActionType::Visit, "", NetworkManager::GetLocalShortDateString(), "", "", false,
                  {this,
                   [uid](const std::shared_ptr<FriendAction>&) {
                     PlayData::MyData().AddNonSngQuestData(uid, FriendActionType::Visit, "");
                     PlayData::SetSaveData();
                   }},
                  {});
}

}  // namespace pt
