// The three lists of other players: whom the player follows, who follows the player, and who is recommended;
// the invitation report to whoever invited the player, and the copy of a changed nickname into the others'
// lists.

#include <algorithm>
#include <memory>

#include "cats/CatManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/TutorialProgress.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "platform/services/Backend.h"
#include "platform/services/Reporting.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr char DefaultAttendanceDate[] = "2022-03-01";
constexpr float RecommendInterval = 3600;
constexpr float InviteReportInterval = 60;
constexpr int MaxInvitedCatsReported = 5;

bool HasUid(const std::vector<FriendInfo>& list, const std::string& uid) {
  return std::ranges::any_of(list, [&](const FriendInfo& fi) { return fi.uid == uid; });
}

// The follow road's alerts are titled as notices: a title reading "OK" over an OK button tells the player
// nothing.
void AlertNotice(const std::string& message) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"), message);
}

}  // namespace

// Merges what the server sends into the list in memory instead of replacing it. A read therefore
// adds players but never takes one out or renews an entry already held; leaving the list goes
// through Unfollow.
void SNGManager::RefreshFollowList(bool force) {
  // force rereads a list that has already arrived, but even force does not start a second read
  // beside a running one.
  if ((followListInited && !force) || isRequestingFollowList) return;
  // Without a player no read starts, so nothing would ever clear the flag.
  if (AuthenticationManager::Instance()->UserId().empty()) return;
  isRequestingFollowList = true;
  AuthenticationManager::Instance()->GetFollowList({this,
                                                    [this](const std::vector<FriendInfo>& received) {
                                                      // With A and B in the list and B and C received, the
                                                      // result is A, B, C, and B keeps its old entry.
                                                      for (const FriendInfo& fi : received)
                                                        if (!HasUid(followList, fi.uid))
                                                          followList.push_back(fi);
                                                      followListInited = true;
                                                      // Both flags are settled before the events go out,
                                                      // so a listener that asks for another refresh finds
                                                      // this read finished.
                                                      isRequestingFollowList = false;
                                                      onFollowsChanged();
                                                      onFollowListRead();
                                                    }},
                                                   {this, [this] { isRequestingFollowList = false; }});
}

void SNGManager::RefreshFollowerList(bool force) {
  // Unlike the follow list, an earlier successful read does not stop a new one: only a running
  // request does, and force passes over that too. When reads overlap, the answer that arrives last
  // stays.
  if (isRequestingFollowerList && !force) return;
  if (AuthenticationManager::Instance()->UserId().empty()) return;
  isRequestingFollowerList = true;
  AuthenticationManager::Instance()->GetFollowerList({this,
                                                      [this](const std::vector<FriendInfo>& received) {
                                                        // The list is replaced whole, so a player who no
                                                        // longer follows drops out here.
                                                        followerList = received;
                                                        isRequestingFollowerList = false;
                                                        followerListInited = true;
                                                        onFollowerListRead();
                                                      }},
                                                     {this, [this] { isRequestingFollowerList = false; }});
}

// Changes only the list in memory and sends nothing to the server. A player already in the list
// gets onFailed, with no second entry and no change event.
void SNGManager::AddFollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed) {
  if (IsFollow(fi.uid)) return onFailed();
  followList.push_back(fi);
  onFollowsChanged();
  onSuccess();
}

// The local half of unfollowing; UnfollowUser does the server write and calls this after it.
// Taking out a uid that is not in the list still raises both events and reports success.
void SNGManager::Unfollow(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed) {
  std::erase_if(followList, [&](const FriendInfo& entry) { return entry.uid == fi.uid; });
  // The rows only ever take players in, so the one unfollowed is taken out by name, whichever screen asked.
  onUnfollowed(fi);
  onFollowsChanged();
  onSuccess();
}

// The server goes first and the local list follows its answer, so a failed write leaves the player
// followed on screen as well.
void SNGManager::UnfollowUser(const FriendInfo& fi, Action<> onSuccess, Action<> onFailed) {
  // Captures copies and not this manager, which is looked up again when the answer comes. If it is
  // gone, only the list change is skipped; the caller and the player are still told.
  const Action<> unfollowed{Unowned{[fi, onSuccess] {
    // Empty actions are passed because the caller's onSuccess runs on the next line and must run
    // just once.
    if (const Ref<SNGManager> social = SNGManager::Instance()) social->Unfollow(fi, {}, {});
    onSuccess();
    AlertNotice(Locale::Get("ui.sns.unfollowSuccess", fi.Nickname()));
  }}};
  AuthenticationManager::Instance()->UnFollow(fi.uid, unfollowed, Unowned{[unfollowed, onFailed] {
                                                // A player who follows nobody has no follow document: there
                                                // was nothing to take out, and the player follows this one no
                                                // more.
                                                if (Backend::LastStatus() == BackendStatus::NotFound)
                                                  return unfollowed();
                                                onFailed();
                                                AlertWriteFailed();
                                              }});
}

// An outage gets the connection message, any other failure the general one; the early return keeps
// the two from appearing together.
void SNGManager::AlertWriteFailed() {
  if (AuthenticationManager::IsOutage()) return AuthenticationManager::AlertFailure("required_connection");
  AlertNotice(Locale::Get("ui.sns.error"));
}

// Answers from memory without asking the server, so it is only as current as the last read and the
// local changes since.
bool SNGManager::IsFollow(const std::string& uid) const { return HasUid(followList, uid); }

// Gathers recommendations over at most three attempts. Attempt 1 starts from an empty list, and
// later ones add to it. If attempt 1 finds two players, attempt 2 follows; if that brings the list
// to three, the search ends.
void SNGManager::GetRecommandFriend(int callCount) {
  if (callCount <= 1) recommandList.clear();
  AuthenticationManager::Instance()->GetRecommandFriend(
      callCount,
      {this,
       [this, callCount](const std::vector<FriendInfo>* received) {
         // A later attempt may read the same board again: each player is listed once.
         if (received)
           for (const FriendInfo& fi : *received)
             if (!HasUid(recommandList, fi.uid)) recommandList.push_back(fi);
         // A null answer adds nobody and so also leads to another attempt. The request flag stays
         // set through the retries, which keeps RefreshRecommandFriendList from starting a second
         // search that would clear the list midway.
         if (recommandList.size() <= 2 && callCount < 3) return GetRecommandFriend(callCount + 1);
         // Reached after the third attempt however short the list is, so an unforced refresh does
         // not ask again, even for an empty result.
         recommandListInited = true;
         isRequestingRecommandList = false;
         onRecommendationsRead();
       }},
      {this, [this] { isRequestingRecommandList = false; }});
}

void SNGManager::RefreshRecommandFriendList(bool force) {
  if ((recommandListInited && !force) || isRequestingRecommandList) return;
  isRequestingRecommandList = true;
  GetRecommandFriend(1);
}

// Builds the entry from a player's stored fields. A field that is absent reads as empty; the uid
// comes from the caller, not from the map.
FriendInfo SNGManager::GetFriendInfo(const std::string& uid,
                                     const std::map<std::string, std::string>& userInfo) {
  const auto field = [&](const char* key) {
    const auto found = userInfo.find(key);
    return found == userInfo.end() ? std::string() : found->second;
  };
  FriendInfo fi;
  fi.uid = uid;
  // Only a missing sns_id is reported, and the entry is still returned without it.
  if (userInfo.contains("sns_id"))
    fi.snsId = field("sns_id");
  else
    CrashReporter::Report("GetFriendInfo no key: sns_id");
  fi.nickname = field("nickname");
  fi.message = field("message");
  fi.attendanceDate = field("attendanceDate");
  // Covers both an absent and an empty date, since field gives an empty string for either.
  if (fi.attendanceDate.empty()) fi.attendanceDate = DefaultAttendanceDate;
  return fi;
}

void SNGManager::UpdateRecommendFriends(float dt) {
  SaveData& save = PlayData::MyData();
  // These conditions come before the cooldown, so time spent offline or before the nickname is set
  // is not handed to it.
  if (!NetworkManager::IsNetworkAvailable() || !save.ThumbnailUploaded() ||
      !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenFriendList) ||
      AuthenticationManager::Instance()->snsNickname.empty())
    return;
  if (!cooldownCheckerUpdateRecommand.CheckTime(RecommendInterval, dt)) return;
  // The interval alone is not enough: the refresh date in the save must also have passed.
  if (save.RecommandListRefreshDate() < NetworkManager::GetCurrentTime().Ticks())
    AuthenticationManager::Instance()->UpdateRecommandFriend(false);
}

// Tells the inviter how many cats the invited player has, again each time the number grows. The
// stored count is the progress mark: negative until a first report succeeds, and above 4 once
// there is nothing more to send.
void SNGManager::UpdateInviteFriendCatCount(float dt) {
  SaveData& save = PlayData::MyData();
  if (save.InviteFriendSnsID().empty() || save.InviteFriendSendCatCount() > 4 || !CatManager::Instance())
    return;
  if (!cooldownCheckerSendInviteReward.CheckTime(InviteReportInterval, dt)) return;
  try {
    const std::string code = AuthenticationManager::MakeSnsID(save.InviteFriendSnsID());
    save.SetInviteFriendSnsID(code);
    // A code of another length is not sent, but it stays in the save.
    if (code.size() != AuthenticationManager::SNSIDWithDashLength) return;
    // With 8 cats and 3 reported, 5 is sent and the check at the top then ends the reports. With 3
    // cats and 3 reported, nothing is sent. A negative stored count lets even 0 cats be reported
    // once.
    const int count =
        std::min(static_cast<int>(CatManager::Instance()->ResidentCats().size()), MaxInvitedCatsReported);
    if (save.InviteFriendSendCatCount() >= count) return;
    const auto report = [this, count](const FriendInfo& inviter) {
      AuthenticationManager::Instance()->AddFriendAction(
          inviter.uid, FriendActionType::InvitedByLink, PlayData::MyData().useOptimizedFriendAction,
          std::to_string(count), "0", "", "",
          {this,
           [count](const std::shared_ptr<FriendAction>&) {
             // The count is stored only when the report has succeeded, so after a failure a later
             // check sends it again.
             SaveData& own = PlayData::MyData();
             if (own.InviteFriendSendCatCount() < 0)
               AnalyticsManager::LogEvent("sng_invite_event_receive_success", true);
             own.SetInviteFriendSendCatCount(count);
             PlayData::SetSaveData();
           }},
          {});
    };
    // A followed inviter's uid is already at hand; otherwise the code is first looked up on the
    // server. Both ways end in the same report.
    const auto followed = std::ranges::find(followList, code, &FriendInfo::snsId);
    if (followed != followList.end()) return report(*followed);
    AuthenticationManager::Instance()->FindUserBySnsId(
        code,
        {this,
         [report](const std::string& uid, const std::map<std::string, std::string>& info) {
           report(GetFriendInfo(uid, info));
         }},
        {});
  } catch (const std::exception& error) {
    Log::Exception("UpdateInviteFriendCatCount", error);
    // An empty code makes the check at the top return, so a code that throws is not tried over and
    // over.
    save.SetInviteFriendSnsID("");
    PlayData::SetSaveData();
  }
}

void SNGManager::ChangeNicknameToFollower() {
  // Each list is walked when it has anyone in it: a player without followers may still follow others.
  CopyNicknameInto(false, std::make_shared<std::vector<FriendInfo>>(followList));
  // Each walk gets its own copy, so follows that change meanwhile do not disturb it, and the end
  // of one walk does not stop the other.
  CopyNicknameInto(true, std::make_shared<std::vector<FriendInfo>>(followerList));
}

// Updates one player at a time: the answer for the first starts the call for the rest. With A, B,
// C, the update of B is sent after A's answer. The shared list lives on in the callbacks until it
// is empty.
void SNGManager::CopyNicknameInto(bool followKey, std::shared_ptr<std::vector<FriendInfo>> rest) {
  if (rest->empty()) return;
  // A copy, because the erase below destroys the element at the front.
  const FriendInfo next = rest->front();
  rest->erase(rest->begin());
  // A follower's "follow" document takes the new name only where it still holds the player (the server
  // refuses to make the entry again), so a refusal there means the follow was removed: go on with the rest.
  AuthenticationManager::Instance()->UpdateMyInfoToFriend(
      followKey, next, {this, [this, followKey, rest] { CopyNicknameInto(followKey, rest); }},
      {this, [this, followKey, rest] {
         // With followKey false, a failure ends the walk and the players still in rest are not
         // updated.
         if (followKey) CopyNicknameInto(followKey, rest);
       }});
}

}  // namespace pt
