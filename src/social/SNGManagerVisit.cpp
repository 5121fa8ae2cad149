// Going to a friend's island and coming home.

#include "cats/meals/CatMealManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/boot/ManagerInitializer.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "quests/QuestManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Both trips, out and home, load this scene rather than an island directly.
constexpr char TransferScene[] = "loading_sngTransfer";
// The share of the full reward time for which gold is worked out when the player leaves home;
// VisitIsland multiplies by it.
constexpr float OfflineGoldShare = 0.75f;

// One step of the count table: a row fits counts strictly greater than its bound, and holds one
// event name for hearts and one for replies.
struct LeavingLogRow {
  int above;
  const char* heart;
  const char* reply;
};
// Rows must stay in falling order, since the first one that fits is taken. A count of 45 passes
// over 50 and lands on 40; exactly 50 also lands on 40, and 10 lands on the last row.
constexpr LeavingLogRow LeavingLog[] = {
    {50, "sng_cat_send_heart_50_over", "sng_cat_send_reply_50_over"},
    {40, "sng_cat_send_heart_40", "sng_cat_send_reply_40"},
    {30, "sng_cat_send_heart_30", "sng_cat_send_reply_30"},
    {20, "sng_cat_send_heart_20", "sng_cat_send_reply_20"},
    {10, "sng_cat_send_heart_10", "sng_cat_send_reply_10"},
    {0, "sng_cat_send_heart_1to10", "sng_cat_send_reply_1to10"},
};

// Logs one event at most. A count of 0 fits no row, not even the last, so an island where nothing
// was sent leaves no event.
void LogLeavingCount(int count, bool hearts) {
  for (const LeavingLogRow& row : LeavingLog) {
    if (count <= row.above) continue;
    AnalyticsManager::LogEvent(hearts ? row.heart : row.reply, true);
    return;
  }
}

std::string Tr(const char* key) { return Locale::Get(key); }

// Without a popup manager nothing is shown, and onClose is not handed to anyone.
void AlertOk(const char* message, const Action<>& onClose = {}) {
  if (const Ref<PopupManager> popups = PopupManager::Instance())
    popups->Alert(Tr("ui.popup.title.notice"), Tr(message), onClose);
}

// The friend's island could not be read (no cloud save yet, or one that does not parse): the player tapped
// Visit and must hear why nothing happens.
// A backend out of reach is no missing island: the player is told to try again with a connection.
void AlertFriendSaveUnread() {
  if (AuthenticationManager::IsOutage()) return AuthenticationManager::AlertFailure("required_connection");
  AlertOk("platform.popup.msg.load_failed");
}

}  // namespace

void SNGManager::AskToVisit(const std::string& uid, const std::string& snsId, const std::string& nickname) {
  FriendInfo fi;
  fi.uid = uid;
  fi.snsId = snsId;
  fi.nickname = nickname;
  AskToVisit(fi);
}

// Unlike the overload above, this one also carries the message text along.
void SNGManager::AskToVisit(const FriendMessage& message) {
  FriendInfo fi;
  fi.uid = message.uid;
  fi.snsId = message.snsid;
  fi.nickname = message.nickname;
  fi.message = message.message;
  AskToVisit(fi);
}

// The other two overloads end here, so the conditions for asking stand in one place. Most refusals
// are silent; a player on the banned list is the one that gets an alert.
void SNGManager::AskToVisit(const FriendInfo& fi) {
  const Ref<SNGManager> manager = Instance();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!SngOn() || !manager || !auth || fi.uid == auth->UserId()) return;
  // FriendUid is compared only while a friend's island is shown; from home every friend may be
  // asked for.
  if (!IsMyData() && FriendUid() == fi.uid) return;
  if (!PlayData::IsMiniTutorialComplete(MiniTutorial::OpenFriendList) ||
      !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile))
    return;
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!popups) return;
  if (IsBannedUser(fi.uid)) return static_cast<void>(popups->Alert(" ", Tr("ui.sng.alreadyBanned")));
  // The callback keeps its own copy of fi, because the caller's reference need not last until the
  // player answers.
  popups->Confirm(Tr("ui.popup.title.notice"), Locale::Get("ui.confirmPopup.visitFriend", fi.Nickname()),
                  Tr("ui.btn.ok"), Tr("ui.btn.cancel"),
                  {manager.get(), [manager, fi] { manager->VisitWithBanCheck(fi); }});
}

// Runs the checks from near to far: the player's own report status, then the developer list, then
// a question to the backend whether the other player has blocked this one.
void SNGManager::VisitWithBanCheck(const FriendInfo& info) {
  // Until the status has been read the visit is dropped, not queued: the refresh is started and
  // the player has to ask again.
  if (!reportChecked) {
    AlertOk("ui.sng.waitForReportInfo");
    RefreshReportInfo();
    return;
  }
  // No status means the player was never reported, or the fetch failed: not blocked.
  if (reportCheckInfo && reportCheckInfo->isBlocked) return AlertOk("ui.sng.BanSNGforOneMonth");
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const std::string devUids = GameData::RemoteConfigDevUid();
  // An empty uid is ruled out before each text search, as an empty string is found in any text. A
  // player who is on the list too passes.
  if (!info.uid.empty() && Strings::Contains(devUids, info.uid) &&
      !(auth && auth->HaveUserId() && Strings::Contains(devUids, auth->UserId()))) {
    Log::Warning("This is DEV's island. Are you DEV?");
    return AlertOk("ui.sng.inviteadmin.fail", {this, [this, info] { OfferUnfollow(info); }});
  }
  // Tested before the wait popup goes up, so that this exit can't leave it standing.
  if (!auth) return;
  const Ref<NetworkManager> network = NetworkManager::Instance();
  if (network) network->ShowNetWaitPopup();
  // The wait popup is hidden first, ahead of both outcomes. Holding network in the callback means
  // the object that showed it is also the one that hides it.
  auth->CheckBanUser(info.uid, {this, [this, info, network](bool bannedMe) {
                                  if (network) network->HideNetWaitPopup();
                                  if (!bannedMe) return VisitIsland(info);
                                  AlertOk("ui.sng.bannedMe", {this, [this, info] { OfferUnfollow(info); }});
                                }});
}

void SNGManager::OfferUnfollow(const FriendInfo& info) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!popups) return;
  popups->Confirm(Tr("ui.popup.title.notice"), Locale::Get("ui.sng.willYouUnfollow", info.Nickname()),
                  Tr("ui.btn.ok"), Tr("ui.btn.cancel"), {this, [info] { UnfollowUser(info, {}, {}); }});
}

// Notes what home earns and asks for the friend's save. The island shown does not change here;
// that waits for AcceptFriendSave, so a failed download leaves the player where they are.
void SNGManager::VisitIsland(const FriendInfo& info) {
  AwayEarnings& saved = away();
  const Ref<FacilityManager> facilities = FacilityManager::Find();
  // Going from one friend's island to the next skips this, which keeps the rates noted at home.
  if (IsMyData()) {
    // Both sums start from zero, or a second attempt from home would add to the first one's
    // figures.
    saved.savedFacility_EarningGoldPerSecond = 0;
    saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus = 0;
    if (facilities) {
      for (const Ref<Facility>& facility : facilities->UnlockedFacilities()) {
        saved.savedFacility_EarningGoldPerSecond += facility->data->GoldEarningPerSecond();
        saved.savedFacility_GoldEarningPerSecondWithoutTemporaryBonus +=
            facility->data->GoldEarningPerSecondWithoutTemporaryBonus();
      }
    }
  }
  // Reserved hearts end the attempt before the sent counts are logged and cleared, so those go on
  // counting.
  if (HasReservedHearts()) return;
  SendLogByLeavingIsland();
  // AskToVisit made this test too, but the popup and the ban check have waited since then.
  if (!IsMyData() && FriendUid() == info.uid) return AlertOk("ui.sng.thisIsland");
  if (IsMyData()) {
    // The cast drops the fraction: a full time of 7200 seconds gives 5400, and one of 10 gives 7.
    const auto seconds =
        static_cast<int>(static_cast<float>(GameData::RewardFullTimeSeconds()) * OfflineGoldShare);
    saved.savedFacilityEarningGold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(seconds);
    if (facilities)
      saved.savedFacilityEarningGoldPerFacility =
          facilities->GetGoldsEarningPerSecondWithoutTemporaryBonusPerFacility();
  }
  // Logged before the download, so it counts attempts and not arrivals.
  AnalyticsManager::LogEvent(IsFollow(info.uid) ? "sng_visit_to_follow_friend" : "sng_visit_to_recommand",
                             true);
  saved.savedRemainCatMealTime = CatMealManager::Find() ? CatMealManager::RemainTime() : TimeSpan::Zero();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return;
  auth->LoadFriendData(info.uid,
                       {this, [this, info](const std::string& text) { AcceptFriendSave(info, text); }},
                       {this, [this] {
                          Log::Info("load friend data failed");
                          // The alert is held back once another trip has begun, as it would speak
                          // of a visit the player has left behind.
                          if (!loadScenePending && !reservedComebackHome) AlertFriendSaveUnread();
                        }});
}

// All refusals come before the first change of state. From AddTodayGoVisit on, the visit is
// carried through to the scene load.
void SNGManager::AcceptFriendSave(const FriendInfo& info, const std::string& saveText) {
  // An answer that comes once another trip has begun is stale.
  if (loadScenePending || reservedComebackHome) return;
  std::shared_ptr<SaveData> friendSave;
  // A save that can't be read shows itself in two ways, as an exception or as null, and both end
  // in the same alert.
  try {
    friendSave = SaveData::LoadFromString(saveText);
  } catch (const std::exception& error) {
    Log::Info(std::string("load friend data failed2: ") + error.what());
    return AlertFriendSaveUnread();
  }
  if (!friendSave) {
    Log::Info("load friend data failed2");
    return AlertFriendSaveUnread();
  }
  const std::shared_ptr<QuestStatus> mainQuest = friendSave->MainQuest();
  // Only a friend still on island index 0 with a named main quest can be refused here. No main
  // quest, a blank id or a later island lets the visit go ahead.
  if (mainQuest && !Strings::IsBlank(mainQuest->questId) && friendSave->CurrentIslandIndex() == 0 &&
      !QuestManager::IsFriendIslandQuestCompleted(SngOpenQuestId, *mainQuest))
    return AlertOk("ui.sng.waitUntilSngOpen", {this, [this, info] { OfferUnfollow(info); }});
  PlayData::MyData().AddTodayGoVisit(info.snsId);
  // The own save is written before the mode turns to the friend's data, since it can't take in
  // changes while a friend's island is shown.
  PlayData::SetSaveData();
  Preferences::Flush();
  ClearBySceneLoad();
  SetSNGMode(SaveData::DataType::FriendData, info);
  PlayData::LoadFromFriend(friendSave);
  isFriendActionLoaded = false;
  LoadSceneStarted();
  // The time spent in this scene is read before the next load begins.
  PlayData::AddPlayingTime(TimeSpan::FromSeconds(Time::SinceSceneLoad()));
  Scenes::Load(TransferScene);
}

// Only reserves the trip; RunComebackHome carries it out. While the flag is set, a friend's save
// that arrives is ignored.
void SNGManager::ComebackHome() {
  if (HasReservedHearts()) return;
  reservedComebackHome = true;
}

void SNGManager::RunComebackHome() {
  reservedComebackHome = false;
  SendLogByLeavingIsland();
  // Must come before the save below, which takes in the own purse only once the own data is
  // current again.
  SetSNGMode(SaveData::DataType::MyData, std::nullopt);
  // The gold earned away went straight to the own purse, which the own save could not take in while the
  // friend's island was shown; it goes in now, before the own island is read back, and to the disk with the
  // frame.
  PlayData::SetSaveData();
  Preferences::Flush();
  ClearBySceneLoad();
  PlayData::AddPlayingTime(TimeSpan::FromSeconds(Time::SinceSceneLoad()));
  Scenes::Load(TransferScene);
  MainUI::PreventTouchUntil(100);
  // With the social part switched off the manager goes too, so nothing after this call may use its
  // members; UnloadAll is static.
  if (!SngOn()) ManagerInitializer::Instance()->DestroySNGManager();
  ImageData::UnloadAll();
}

// Clearing the counts makes a second call harmless. After 12 hearts and no reply, the first call
// logs sng_cat_send_heart_10 alone and the next logs nothing.
void SNGManager::SendLogByLeavingIsland() {
  LogLeavingCount(sendHeartCountOnThisIsland, true);
  LogLeavingCount(sendChatCountOnThisIsland, false);
  sendHeartCountOnThisIsland = 0;
  sendChatCountOnThisIsland = 0;
}

}  // namespace pt
