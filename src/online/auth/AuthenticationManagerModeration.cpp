/*
 * Keeps the block lists and the reports between players, with a document per player in each
 * collection. Blocks are fields of the blocker's own document, so removing one rewrites that
 * document, while CheckBanUser reads the other player's. A report goes into the reported player's
 * document; GetReportStatus, run by the reported player, counts the reports and stores its
 * ReportCheckInfo beside them. Where WriteFirestore returns false, the methods take the failure
 * path themselves. Chat mutes are kept in PlayData and are not sent from here.
 */
#include <algorithm>

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "online/auth/AuthenticationManager.h"
#include "online/auth/OneOutcome.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/base/TimeSpan.h"
#include "social/SocialRecords.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

constexpr double BlockDays = 30;
constexpr double ChatReportHours = 24;

void Alert(std::string_view key) {
  if (const auto popups = PopupManager::Instance()) popups->Alert(" ", Locale::Get(key));
}

// Returns a status in all cases: with none stored, or one that does not parse, the count starts
// from a new ReportCheckInfo. The caller can change the result without a null check.
std::shared_ptr<ReportCheckInfo> StatusIn(const Document& document) {
  std::shared_ptr<ReportCheckInfo> status;
  if (const std::string* text = document.FindText(AuthenticationManager::ReportCheckInfoKey)) {
    try {
      status = FromJsonText<ReportCheckInfo>(*text);
    } catch (const std::exception& error) {
      Log::Error(std::string("The report status does not parse: ") + error.what());
    }
  }
  return status ? status : std::make_shared<ReportCheckInfo>();
}

// Whether a report parses, as a report that another player wrote may not.
template <class Report>
bool Parses(const std::string& name, const Json& value) {
  try {
    if (value.isString() && FromJsonText<Report>(value.AsString())) return true;
  } catch (const std::exception& error) {
    Log::Error("A report does not parse: " + name + ": " + error.what());
    return false;
  }
  Log::Error("A report is empty: " + name);
  return false;
}

}  // namespace

void AuthenticationManager::AddBanUser(const BanUserInfo& banUserInfo, Action<> onSuccess,
                                       Action<> onFailed) {
  if (!HaveUserId() || !IsPathSegment(banUserInfo.uid)) return onFailed();
  // True merges the new entry into my list beside the ones already there. A false return means
  // that no callback will follow, so onFailed is called here.
  if (!WriteFirestore(layout::Bans, UserId(), {{banUserInfo.uid, ToJsonText(banUserInfo)}}, true, onSuccess,
                      onFailed))
    onFailed();
}

// onComplete runs after a successful write and at no other time; failures show an alert, and
// without a user id nothing happens at all.
void AuthenticationManager::RemoveBannedUser(const std::string& uid, Action<> onComplete) {
  if (!HaveUserId()) return;
  LoadFromFirestore(layout::Bans, UserId(),
                    {this,
                     [this, uid, onComplete](const Document& document) {
                       // A player who never blocked anybody has no list, which is an empty one.
                       FieldTexts rest = TextsOf(document);
                       // The field is dropped from the copy and the copy then replaces the
                       // document, as a merge would leave the missing field in place: a, b, c less
                       // b is stored as a and c. A uid that is not in the list skips the log line,
                       // and the same fields are written again.
                       if (std::erase_if(rest, [&](const auto& field) { return field.first == uid; }))
                         Log::Warning("removing banned user " + uid);
                       // The device's own list changes after the server has accepted the new one,
                       // so a failed write leaves it as it was.
                       const Action<> removed{this, [uid, onComplete] {
                                                Alert("ui.sng.removeBan.success");
                                                if (PlayData::HasMyData())
                                                  std::erase(PlayData::MyData().BannedUsers(), uid);
                                                onComplete();
                                              }};
                       if (!WriteFirestore(layout::Bans, UserId(), rest, false, removed,
                                           [] { Alert("ui.sng.removeBan.fail.refresh"); }))
                         Alert("ui.sng.removeBan.fail.refresh");
                     }},
                    [] { Alert("ui.sng.removeBan.fail.load"); });
}

void AuthenticationManager::RemoveAllBannedUser() {
  if (!HaveUserId()) return;
  LoadFromFirestore(layout::Bans, UserId(),
                    {this,
                     [this](const Document& document) {
                       // A player who never blocked anybody has no list; what this device still holds goes.
                       if (document.fields.members().empty()) {
                         Log::Warning("no banned users!");
                         if (PlayData::HasMyData()) PlayData::MyData().BannedUsers().clear();
                         return;
                       }
                       const Action<> emptied{this, [] {
                                                Alert("ui.sng.removeBan.success");
                                                if (PlayData::HasMyData())
                                                  PlayData::MyData().BannedUsers().clear();
                                              }};
                       // No fields with merge false replaces the list by an empty document; with
                       // merge true this would change nothing.
                       if (!WriteFirestore(layout::Bans, UserId(), {}, false, emptied,
                                           [] { Alert("ui.sng.removeBan.fail.refresh"); }))
                         Alert("ui.sng.removeBan.fail.refresh");
                     }},
                    [] { Alert("ui.sng.removeBan.fail.load"); });
}

void AuthenticationManager::PrintBannedUser() {
  if (!HaveUserId()) return;
  LoadFromFirestore(layout::Bans, UserId(),
                    {this,
                     [](const Document& document) {
                       std::vector<std::string> uids;
                       for (const auto& [name, value] : document.fields.members()) uids.push_back(name);
                       Log::Warning("Banned users(Server):\n" + Strings::Join(uids, "\n"));
                     }},
                    [] {
                      if (const auto popups = PopupManager::Instance())
                        popups->Alert(" ", "로드 오류가 발생했습니다.");
                    });
}

// Asks whether the other player has blocked me: the document is theirs and the field looked up is
// my user id. A missing entry, one that does not parse and a failed load all answer false, so
// false can also mean not known.
void AuthenticationManager::CheckBanUser(const std::string& uid, Action<bool> onBanResult) {
  OneOutcome(onBanResult);
  if (!HaveUserId() || !IsPathSegment(uid)) return onBanResult(false);
  LoadFromFirestore(layout::Bans, uid,
                    {this,
                     [this, onBanResult](const Document& document) {
                       bool banned = false;
                       if (const std::string* text = document.FindText(UserId())) {
                         try {
                           const auto info = FromJsonText<BanUserInfo>(*text);
                           banned = info && info->isBan;
                         } catch (const std::exception& error) {
                           Log::Error(std::string("A block does not parse: ") + error.what());
                         }
                       }
                       onBanResult(banned);
                     }},
                    {this, [onBanResult] { onBanResult(false); }});
}

// onSuccess(true) means the report was filed, onSuccess(false) that one from me was there already
// and nothing was written. The record comes as text, so both kinds of report share this path.
void AuthenticationManager::AddReport(const char* collection, const std::string& reportUserUid,
                                      const std::string& reporterUid, const std::string& recordJson,
                                      Action<bool> onSuccess, Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId() || !IsPathSegment(reportUserUid) || !IsPathSegment(reporterUid)) return onFailed();
  LoadFromFirestore(
      collection, reportUserUid,
      {this,
       [this, collection, reportUserUid, reporterUid, recordJson, onSuccess,
        onFailed](const Document& document) {
         if (document.fields.Find(UserId())) return onSuccess(false);
         const Action<> filed{this, [onSuccess] { onSuccess(true); }};
         if (!WriteFirestore(collection, reportUserUid, {{reporterUid, recordJson}}, true, filed, onFailed))
           onFailed();
       }},
      onFailed);
}

void AuthenticationManager::AddReportUser(const std::string& reportUserUid, const ReportUserInfo& myUserInfo,
                                          Action<bool> onSuccess, Action<> onFailed) {
  AddReport(layout::Reports, reportUserUid, myUserInfo.uid, ToJsonText(myUserInfo), std::move(onSuccess),
            std::move(onFailed));
}

void AuthenticationManager::AddReportChat(const std::string& reportUserUid, const ReportChatInfo& myChatInfo,
                                          Action<bool> onSuccess, Action<> onFailed) {
  AddReport(layout::ChatReports, reportUserUid, myChatInfo.uid, ToJsonText(myChatInfo), std::move(onSuccess),
            std::move(onFailed));
}

void AuthenticationManager::GetReportUserInfo(Action<const ReportCheckInfo*> onSuccess, Action<> onFailed) {
  GetReportStatus(false, std::move(onSuccess), std::move(onFailed));
}

void AuthenticationManager::GetReportChat(Action<const ReportCheckInfo*> onSuccess, Action<> onFailed) {
  GetReportStatus(true, std::move(onSuccess), std::move(onFailed));
}

// The reported player's own game counts the reports: each reporter once for good, or, for chat, those of the
// last day. Ten of them block the player from the social side for thirty days.
void AuthenticationManager::GetReportStatus(bool chat, Action<const ReportCheckInfo*> onSuccess,
                                            Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) return onFailed();
  const char* collection = chat ? layout::ChatReports : layout::Reports;
  LoadFromFirestore(
      collection, UserId(),
      {this,
       [this, chat, collection, onSuccess, onFailed](const Document& document) {
         // Null tells the caller that there is no document, so neither a report nor a status.
         // Otherwise the pointer is to a status that lasts for the call and must not be kept.
         if (!document.exists()) return onSuccess(nullptr);
         const DateTime now = NetworkManager::GetCurrentTime();
         const auto status = StatusIn(document);
         status->newReportCount = 0;
         // Chat reports are counted afresh on each call from those still in time. For the other
         // kind checkedUid is kept, which is how a reporter counts once for good.
         if (chat) status->checkedUid.clear();
         bool changed = false;
         for (const auto& [name, value] : document.fields.members()) {
           if (name == ReportCheckInfoKey) continue;
           if (chat) {
             // An entry that does not parse is not counted, and the others still are.
             std::shared_ptr<ReportChatInfo> report;
             try {
               report = value.isString() ? FromJsonText<ReportChatInfo>(value.AsString()) : nullptr;
             } catch (const std::exception& error) {
               Log::Error("A report does not parse: " + name + ": " + error.what());
             }
             // A report exactly 24 hours old is already out.
             if (!report ||
                 now.Ticks() - report->dateTimeTickUTC >= TimeSpan::FromHours(ChatReportHours).Ticks())
               continue;
             ++status->newReportCount;
             status->checkedUid.push_back(name);
           } else if (std::ranges::find(status->checkedUid, name) == status->checkedUid.end() &&
                      Parses<ReportUserInfo>(name, value)) {
             ++status->newReportCount;
             status->checkedUid.push_back(name);
             changed = true;
           }
         }
         const bool lifted = status->isBlocked && now.Ticks() - status->blockDateTimeTickUTC >=
                                                      TimeSpan::FromDays(BlockDays).Ticks();
         if (lifted) {
           status->isBlocked = false;
           if (chat) {
             // The count below is the size of checkedUid, so clearing it keeps the present reports
             // from blocking the player again in the same call that lifts the block.
             status->checkedUid.clear();
             status->reportCountAtBlock = 0;
           }
           changed = true;
         }
         const int counted = static_cast<int>(status->checkedUid.size());
         // Plain reports need ten new reporters since the last block: the first comes at 10 and
         // sets reportCountAtBlock to 10; once it is lifted, 19 - 10 is too few and 20 - 10 blocks
         // again. For chat, ten in the last day are enough, even during a block, whose time then
         // starts anew.
         const bool blocks =
             chat ? counted >= ReportCountToBlock
                  : !status->isBlocked && counted - status->reportCountAtBlock >= ReportCountToBlock;
         if (blocks) {
           status->isBlocked = true;
           status->reportCountAtBlock = counted;
           status->blockDateTimeTickUTC = NetworkManager::GetCurrentTime().Ticks();
           changed = true;
         }
         if (chat && !lifted && !blocks) changed = false;
         // With no change to the block or to the list of counted reporters, the status goes out
         // without a write. For chat, the fresh count reaches the caller but is not stored.
         if (!changed) return onSuccess(status.get());
         const Action<> written{this, [status, onSuccess] { onSuccess(status.get()); }};
         // For chat the merge flag is false, so the status replaces the document and the reports
         // that led here are gone, which keeps them from being counted again. Plain reports stay,
         // as checkedUid already marks the counted ones.
         if (!WriteFirestore(collection, UserId(), {{ReportCheckInfoKey, ToJsonText(*status)}}, !chat,
                             written, onFailed))
           onFailed();
       }},
      onFailed);
}

// Mutes a player in the play data, once per uid: a second call for the same uid leaves the first
// entry. The list gets its own copy of info.
void AuthenticationManager::ChatBan(const FriendInfo& info) {
  if (!PlayData::HasMyData()) return;
  auto& muted = PlayData::MyData().ChatBannedUsers();
  if (std::ranges::none_of(muted, [&](const auto& entry) { return entry && entry->uid == info.uid; }))
    muted.push_back(std::make_shared<FriendInfo>(info));
}

// True means that an entry was removed. Null elements are passed over, and a uid that is not in
// the list gives false.
bool AuthenticationManager::RemoveChatBan(const std::string& uid) {
  if (!HaveUserId() || !PlayData::HasMyData()) return false;
  auto& muted = PlayData::MyData().ChatBannedUsers();
  const auto found =
      std::ranges::find_if(muted, [&](const auto& entry) { return entry && entry->uid == uid; });
  if (found == muted.end()) return false;
  muted.erase(found);
  return true;
}

}  // namespace pt
