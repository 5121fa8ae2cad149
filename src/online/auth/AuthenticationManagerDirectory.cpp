/*
 * Keeps the social documents that players share: boards of recommended players and travelling
 * cats, follow lists, and batches of chat lines per cat. A board is one document with an entry per
 * player code; changing it means reading it, rebuilding it with Rewritten, writing it back whole,
 * and then adding the entry to a document named after the day. A follow is stored on both sides,
 * in the follower's Follows and the target's Followers, so AddFollow and UnFollow touch two
 * documents. Chat batches carry their time as document name and as a field, by which later reads
 * and removals find them.
 */
#include <algorithm>
#include <optional>

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "online/auth/AuthenticationManager.h"
#include "online/auth/OneOutcome.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Record.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "social/SocialRecords.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

constexpr int MaxRecommendationsShown = 3;
constexpr int MaxTravelCatsShown = 5;

// The entries of a board that parse, in the board's order; the others are logged and left out.
template <class Entry>
std::vector<std::pair<Entry, std::string>> SortedEntries(const FieldTexts& texts) {
  std::vector<std::pair<Entry, std::string>> entries;
  for (const auto& [code, text] : texts) {
    try {
      if (const auto entry = FromJsonText<Entry>(text)) entries.emplace_back(*entry, code);
    } catch (const std::exception& error) {
      Log::Error(std::string("A board entry does not parse: ") + error.what());
    }
  }
  // Entries that compare equal keep the order they had in the document, so the same board gives
  // the same list each time.
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

std::string UtcDay(DateTime time) { return time.ToString("yyyy-MM-dd"); }

// The result points into texts and must not outlive it; null means that no field has the name.
const std::string* TextOf(const FieldTexts& texts, const std::string& name) {
  for (const auto& [field, text] : texts)
    if (field == name) return &text;
  return nullptr;
}

// Keeps the first entries of a board, in the board's order and as stored, and then puts the writer's own
// entry in place of theirs, or at the end.
template <class Entry>
FieldTexts Rewritten(const FieldTexts& board, const std::string& ownCode, const std::string& ownEntry,
                     int keep) {
  // The writer's entry comes on top of the limit. With keep at 3 and a board sorted A, B, C, D,
  // writer B gets A, C, B, while writer E gets A, B, C, E: the result can hold keep + 1 entries.
  // The writer's entry stands last whatever its rank, as readers sort again.
  FieldTexts kept;
  for (const auto& [entry, code] : SortedEntries<Entry>(board)) {
    if (static_cast<int>(kept.size()) >= keep) break;
    // The stored text is copied, not written anew from the parsed entry, so fields that the Entry
    // type does not know survive. The inner lookup cannot give null, as code was taken from this
    // board.
    if (!TextOf(kept, code)) kept.emplace_back(code, *TextOf(board, code));
  }
  std::erase_if(kept, [&](const auto& field) { return field.first == ownCode; });
  kept.emplace_back(ownCode, ownEntry);
  return kept;
}

}  // namespace

FriendInfo AuthenticationManager::MyInfo() const {
  FriendInfo info;
  info.uid = UserId();
  info.snsId = snsId;
  info.nickname = snsNickname;
  info.message = snsMessage;
  return info;
}

// Picks the board for a given attempt at finding friends: 2 gives English, 3 and above a random
// one of three fixed languages, and 1 or less the player's own language, or CurrentBoard if that
// language has no board. UpdateRecommandFriend passes 1, so players are listed on the board of
// their own language.
std::string AuthenticationManager::GetRecommandKey(int callCount) {
  if (callCount == 2) return layout::BoardOf(SystemLanguage::English);
  if (callCount > 2)
    return layout::BoardOf(Random::Pick(
        std::array{SystemLanguage::Korean, SystemLanguage::Japanese, SystemLanguage::ChineseSimplified}));
  const SystemLanguage own = Locale::currentLanguage();
  return std::ranges::find(layout::BoardLanguages, own) != std::end(layout::BoardLanguages)
             ? layout::BoardOf(own)
             : layout::CurrentBoard;
}

void AuthenticationManager::GetRecommandFriend(int callCount,
                                               Action<const std::vector<FriendInfo>*> onSuccess,
                                               Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) {
    Log::Error("GetRecommandFriend : User need to be logged in");
    return onFailed();
  }
  ReadSocialDocument(
      {layout::Recommendations, GetRecommandKey(callCount)},
      {this,
       [this, onSuccess](const Document& document) {
         // A null list means that the board does not exist; an empty one, that it has nobody else
         // to show.
         if (!document.exists()) return onSuccess(nullptr);
         std::vector<FriendInfo> found;
         for (const auto& [entry, code] : SortedEntries<RecommandFriend>(TextsOf(document))) {
           if (entry.uid == UserId()) continue;
           found.push_back({entry.uid, entry.snsId, entry.nickname, entry.message, "", ""});
           // Counted after the player's own entry is skipped, so that entry does not use up a
           // place.
           if (static_cast<int>(found.size()) == MaxRecommendationsShown) break;
         }
         // found is a local, so the receiver must copy what it wants to keep.
         onSuccess(&found);
       }},
      {this, [onFailed](bool cancelled) {
         onFailed();
         Log::Info(cancelled ? "GetRecommandFriend id is canceled." : "GetRecommandFriend id is faulted.");
       }});
}

void AuthenticationManager::UpdateRecommandFriend(bool forceToUpdate) {
  if (pendingUpdateRecommandFriend) return;
  if (!HaveUserId()) return Log::Error("UpdateRecommandFriend error : User need to be logged in");
  if (!HaveSNSId() || !PlayData::HasMyData()) return;
  const DateTime now = NetworkManager::GetCurrentTime();
  // Lets a player refresh at most once a day: 12 hours after the last refresh, now less a day lies
  // before it and the call ends; at exactly 24 hours the two are equal and it goes on.
  // forceToUpdate lifts only the editor check below, not this one.
  if (now.AddDays(-1).Ticks() < PlayData::MyData().RecommandListRefreshDate()) return;
  if (!forceToUpdate && Device::Platform() == DevicePlatform::Editor) return;
  const std::string board = GetRecommandKey(1);
  const std::string entry = ToJsonText(RecommandFriend{UserId(), snsId, snsNickname, now.Ticks(), snsMessage,
                                                       EnumName(Locale::currentLanguage())});
  // Raised only after the last early return, since from here both answers to the read lower it;
  // left raised, it would block every later update.
  pendingUpdateRecommandFriend = true;
  const auto rewrite = [this, board, entry, now](const FieldTexts& stored) {
    const std::string code = snsId;
    // Whole boards are written with false and single entries with true; keep that pairing, as one
    // entry must add to a shared document and not replace it.
    const bool started =
        WriteFirestore(layout::Recommendations, board,
                       Rewritten<RecommandFriend>(stored, code, entry, MaxRecommandUpdateCount), false,
                       {this,
                        [this, code, entry, now] {
                          // The day's copy is written only once the board is stored, and its own
                          // outcome is ignored.
                          WriteFirestore(layout::Recommendations, UtcDay(now), {{code, entry}}, true, {}, {});
                        }},
                       {});
    // The date moves once the write has started, whatever becomes of it; a write refused at the
    // start leaves the date, so the next call can try again. Player data is checked anew because
    // it may have gone during the read.
    if (started && PlayData::HasMyData()) {
      PlayData::MyData().SetRecommandListRefreshDate(now.Ticks());
      PlayData::SetSaveData();
    }
  };
  ReadSocialDocument({layout::Recommendations, board},
                     {this,
                      [this, rewrite](const Document& document) {
                        pendingUpdateRecommandFriend = false;
                        rewrite(TextsOf(document));
                      }},
                     {this, [this](bool cancelled) {
                        pendingUpdateRecommandFriend = false;
                        Log::Info(cancelled ? "UpdateRecommandFriend id is canceled."
                                            : "UpdateRecommandFriend id is faulted.");
                      }});
}

void AuthenticationManager::GetTravelCat(Action<const std::vector<RecommandTravelCat>*> onSuccess,
                                         Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) {
    Log::Error("GetTravelCat : User need to be logged in");
    return onFailed();
  }
  ReadSocialDocument(
      {layout::TravelCats, layout::CurrentBoard},
      {this,
       [this, onSuccess](const Document& document) {
         if (!document.exists()) return onSuccess(nullptr);
         // Entries a day old or older are left out, to the tick: timeStamp has to be greater than
         // limit.
         const int64_t limit = NetworkManager::GetCurrentTime().AddDays(-1).Ticks();
         std::vector<RecommandTravelCat> found;
         for (const auto& [entry, code] : SortedEntries<RecommandTravelCat>(TextsOf(document))) {
           if (entry.uid != UserId() && entry.timeStamp > limit) found.push_back(entry);
         }
         if (found.size() > MaxTravelCatsShown) found.resize(MaxTravelCatsShown);
         onSuccess(&found);
       }},
      {this, [onFailed](bool cancelled) {
         onFailed();
         Log::Info(cancelled ? "GetRecommandFriend id is canceled." : "GetRecommandFriend id is faulted.");
       }});
}

void AuthenticationManager::StartTravelCat(const std::string& uid, const std::string& code) {
  if (!HaveUserId()) return Log::Error("UpdateTravelCat error : User need to be logged in");
  // code names a field in the documents written below, so it must be a valid path segment before
  // anything is read.
  if (!IsPathSegment(code)) return;
  const DateTime now = NetworkManager::GetCurrentTime();
  const std::string entry =
      ToJsonText(RecommandTravelCat{uid, code, EnumName(Locale::currentLanguage()), now.Ticks()});
  ReadSocialDocument(
      {layout::TravelCats, layout::CurrentBoard},
      {this,
       [this, uid, code, entry, now](const Document& document) {
         // Another player's entry, as the developer tools make one, takes an operator of a development
         // server.
         std::optional<Backend::AsOperator> operating;
         // The operator role is tied to this object, so it has to live until WriteFirestore has
         // been called; for the player's own entry it stays empty.
         if (uid != UserId()) operating.emplace();
         const FieldTexts kept =
             Rewritten<RecommandTravelCat>(TextsOf(document), code, entry, MaxTravelCatUpdateCount);
         WriteFirestore(layout::TravelCats, layout::CurrentBoard, kept, false,
                        {this,
                         [this, uid, code, entry, now] {
                           // The outer object is gone when this callback runs, so the second write
                           // needs its own.
                           std::optional<Backend::AsOperator> operating;
                           if (uid != UserId()) operating.emplace();
                           WriteFirestore(layout::TravelCats, UtcDay(now), {{code, entry}}, true, {}, {});
                         }},
                        {});
       }},
      {this, [](bool cancelled) {
         Log::Info(cancelled ? "UpdateTravelCat id is canceled." : "UpdateTravelCat id is faulted.");
       }});
}

// Follows.

void AuthenticationManager::GetFriendList(const std::string& collectionKey, const std::string& uid,
                                          Action<const std::vector<FriendInfo>&> onSuccess,
                                          Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) return onFailed();
  LoadFromFirestore(collectionKey, uid,
                    {this,
                     [onSuccess](const Document& document) {
                       std::vector<FriendInfo> list;
                       for (const auto& [name, value] : document.fields.members()) {
                         try {
                           if (const auto info = FromJsonText<FriendInfo>(value.AsString()))
                             list.push_back(*info);
                         } catch (const std::exception& error) {
                           // Other players write these; one bad entry must not hide the rest.
                           Log::Error("A listed player does not parse: " + name + ": " + error.what());
                         }
                       }
                       onSuccess(list);
                     }},
                    onFailed);
}

void AuthenticationManager::GetFollowList(Action<const std::vector<FriendInfo>&> onSuccess,
                                          Action<> onFailed) {
  GetFriendList(layout::Follows, UserId(), std::move(onSuccess), std::move(onFailed));
}

void AuthenticationManager::GetFollowerList(Action<const std::vector<FriendInfo>&> onSuccess,
                                            Action<> onFailed) {
  GetFriendList(layout::Followers, UserId(), std::move(onSuccess), std::move(onFailed));
}

void AuthenticationManager::GetBannedUserList(Action<const std::vector<FriendInfo>&> onSuccess,
                                              Action<> onFailed) {
  GetFriendList(layout::Bans, UserId(), std::move(onSuccess), std::move(onFailed));
}

// Counts the entries that parse, by loading the whole list. A failure also gives 0, so 0 does not
// prove that the player follows nobody.
void AuthenticationManager::GetFollowCount(const std::string& uid, Action<int> onResult) {
  GetFriendList(layout::Follows, uid,
                {this, [onResult](const auto& list) { onResult(static_cast<int>(list.size())); }},
                {this, [onResult] { onResult(0); }});
}

void AuthenticationManager::GetFollowerCount(const std::string& uid, Action<int> onResult) {
  GetFriendList(layout::Followers, uid,
                {this, [onResult](const auto& list) { onResult(static_cast<int>(list.size())); }},
                {this, [onResult] { onResult(0); }});
}

// Writes the player's own Follows first and the target's Followers only after that has succeeded.
// onSuccess means that both are stored; onFailed can also come when the first is stored and the
// second is not.
void AuthenticationManager::AddFollow(const FriendInfo& targetFi, Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId() || !IsPathSegment(targetFi.uid)) return onFailed();
  // Taken now so that both writes name the same player, even if the user changes between them.
  const std::string me = UserId();
  const std::string mine = ToJsonText(MyInfo());
  const Action<> second{
      this, [this, targetFi, me, mine, onSuccess, onFailed] {
        const Action<> followed{this, [onSuccess] {
                                  AnalyticsManager::LogEvent("sng_follow", true);
                                  onSuccess();
                                }};
        if (!WriteFirestore(layout::Followers, targetFi.uid, {{me, mine}}, true, followed, onFailed))
          onFailed();
      }};
  // A false return means that the write was refused at the start, so onFailed has to be called
  // here.
  if (!WriteFirestore(layout::Follows, me, {{targetFi.uid, ToJsonText(targetFi)}}, true, second, onFailed))
    onFailed();
}

// Writes in the follower's name, which for another player only an operator of a development server may.
void AuthenticationManager::TestAddFollow(const FriendInfo& followFi, const FriendInfo& targetFi,
                                          Action<> onSuccess, Action<> onFailed) {
  if (!IsPathSegment(followFi.uid) || !IsPathSegment(targetFi.uid)) return onFailed();
  // Decided once and carried into the callback, so both writes run under the same role; the
  // callback needs a new object because this one ends with the function.
  const bool asAnother = followFi.uid != UserId();
  std::optional<Backend::AsOperator> operating;
  if (asAnother) operating.emplace();
  const Action<> second{
      this, [this, followFi, targetFi, onSuccess, onFailed, asAnother] {
        std::optional<Backend::AsOperator> operating;
        if (asAnother) operating.emplace();
        if (!WriteFirestore(layout::Followers, targetFi.uid, {{followFi.uid, ToJsonText(followFi)}}, true,
                            onSuccess, onFailed))
          onFailed();
      }};
  if (!WriteFirestore(layout::Follows, followFi.uid, {{targetFi.uid, ToJsonText(targetFi)}}, true, second,
                      onFailed))
    onFailed();
}

void AuthenticationManager::UnFollow(const std::string& removeUid, Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId() || !IsPathSegment(removeUid)) return onFailed();
  // The player's own list decides the outcome. The other side is removed without waiting, and its
  // result goes nowhere.
  if (!DeleteFieldFirestore(layout::Follows, UserId(), removeUid, onSuccess, onFailed)) return onFailed();
  DeleteFieldFirestore(layout::Followers, removeUid, UserId(), {}, {});
}

void AuthenticationManager::RemoveFollowFollower(const std::string& collectionKey,
                                                 const std::string& ownerUserId, const std::string& removeUid,
                                                 Action<> onSuccess, Action<> onFailed) {
  // Removes one side only; a caller that wants both sides gone calls once for each list.
  if (!DeleteFieldFirestore(collectionKey, ownerUserId, removeUid, onSuccess, onFailed)) onFailed();
}

// followKey names the target's list, not the player's: for a target who follows this player, the
// player's details sit in the target's Follows, so it is true.
void AuthenticationManager::UpdateMyInfoToFriend(bool followKey, const FriendInfo& targetFi,
                                                 Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId() || !IsPathSegment(targetFi.uid)) return onFailed();
  if (!WriteFirestore(followKey ? layout::Follows : layout::Followers, targetFi.uid,
                      {{UserId(), ToJsonText(MyInfo())}}, true, onSuccess, onFailed))
    onFailed();
}

// A cat's diary.

void AuthenticationManager::UpdateChatHistory(const std::map<std::string, ChatHistory>& chatHistoryDic,
                                              Action<> onSuccess, Action<> onFailed) {
  // The callbacks run per batch, not per call: a map of three can bring three answers, and an
  // empty map brings none. A batch left without lines loses its document, so one with chatTime 500
  // and no lines deletes document 500.
  for (const auto& [catKey, batch] : chatHistoryDic) {
    if (!batch.chatHistoryList.empty()) {
      UpdateChatHistoryText(catKey, batch.chatTime, ToJsonText(batch), onSuccess, onFailed);
    } else if (!DeleteFirestore(layout::CatChat, UserId(), catKey, std::to_string(batch.chatTime), onSuccess,
                                onFailed)) {
      onFailed();
    }
  }
}

void AuthenticationManager::UpdateChatHistoryText(const std::string& catKey, int64_t chatTime,
                                                  std::string batchText, Action<> onSuccess,
                                                  Action<> onFailed) {
  // chatTime goes in twice: as the document's name, so that writing the same batch again hits the
  // same document, and as a field, which is what the queries compare.
  if (!WriteFirestore(layout::CatChat, UserId(), catKey, std::to_string(chatTime),
                      {{layout::ChatHistoryField, std::move(batchText)}, {ChatTimeKey, chatTime}}, true,
                      onSuccess, onFailed))
    onFailed();
}

namespace {

// The batches of a query, with their lines' time, and the newest time among them.
std::vector<ChatHistory> BatchesOf(const std::vector<Document>& documents, int64_t& newest) {
  // newest is raised but never lowered, so the caller's starting value comes back when no document
  // is newer.
  std::vector<ChatHistory> batches;
  for (const Document& document : documents) {
    for (const auto& [name, value] : document.fields.members()) {
      if (name == AuthenticationManager::ChatTimeKey) {
        if (value.isInteger()) newest = std::max(newest, value.AsInt64());
        continue;
      }
      try {
        auto batch = value.isString() ? FromJsonText<ChatHistory>(value.AsString()) : nullptr;
        if (!batch) continue;
        // Each line gets the batch's time in place of its own, and removal depends on that: a line
        // from batch 500 carries tick 500, and RemoveChatFromFirestore queries for 500 to find its
        // batch again.
        for (ChatHistoryData& line : batch->chatHistoryList) line.tick = batch->chatTime;
        batches.push_back(std::move(*batch));
      } catch (const std::exception& error) {
        Log::Error(std::string("A chat batch does not parse: ") + error.what());
      }
    }
  }
  return batches;
}

}  // namespace

void AuthenticationManager::GetChatHistory(const std::string& uid, const std::string& catKey,
                                           int64_t maxTimeTick, int limit,
                                           Action<const std::vector<ChatHistory>&, int64_t> onSuccess,
                                           Action<> onFailed) {
  LoadChatFromFirestore(uid, catKey, maxTimeTick, limit, std::move(onSuccess), std::move(onFailed));
}

// Fetches batches newer than maxTimeTick and hands back the time to ask from next. After 500,
// batches at 600 and 700 give 700; since the comparison is strict, a next call with 700 does not
// bring the last batch again.
void AuthenticationManager::LoadChatFromFirestore(const std::string& uid, const std::string& catKey,
                                                  int64_t maxTimeTick, int limit,
                                                  Action<const std::vector<ChatHistory>&, int64_t> onSuccess,
                                                  Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId() || !IsPathSegment(uid) || !IsPathSegment(catKey)) return onFailed();
  const DocumentQuery query{ChatTimeKey, backend::Comparison::Greater, maxTimeTick, true, limit};
  Documents::Query({layout::CatChat, uid, catKey}, query,
                   {this, [maxTimeTick, onSuccess, onFailed](const Answer<std::vector<Document>>& answer) {
                      if (!answer.ok()) {
                        Log::Info(answer.cancelled() ? "Load task is canceled." : "Load task is faulted.");
                        return onFailed();
                      }
                      // Starts at maxTimeTick so that an empty answer gives the caller its own
                      // value back, not 0.
                      int64_t newest = maxTimeTick;
                      const std::vector<ChatHistory> batches = BatchesOf(answer.value, newest);
                      onSuccess(batches, newest);
                    }});
}

void AuthenticationManager::RemoveChatHistory(const std::string& uid, const std::string& catKey,
                                              const ChatHistoryData& chatData, Action<> onSuccess,
                                              Action<> onFailed) {
  RemoveChatFromFirestore(uid, catKey, chatData, std::move(onSuccess), std::move(onFailed));
}

void AuthenticationManager::RemoveChatFromFirestore(const std::string& uid, const std::string& catKey,
                                                    const ChatHistoryData& chatData, Action<> onSuccess,
                                                    Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId() || !IsPathSegment(uid) || !IsPathSegment(catKey)) return onFailed();
  const DocumentQuery query{ChatTimeKey, backend::Comparison::Equal, chatData.tick};
  Documents::Query(
      {layout::CatChat, uid, catKey}, query,
      {this, [this, catKey, chatData, onSuccess, onFailed](const Answer<std::vector<Document>>& answer) {
         if (!answer.ok()) {
           Log::Info(answer.cancelled() ? "Load task is canceled." : "Load task is faulted.");
           return onFailed();
         }
         int64_t newest = 0;
         for (ChatHistory& batch : BatchesOf(answer.value, newest)) {
           // Lines are matched by text and uid; of two equal lines in a batch, one call removes
           // only the first.
           const auto line = std::ranges::find_if(batch.chatHistoryList, [&](const auto& stored) {
             return stored.chat == chatData.chat && stored.uid == chatData.uid;
           });
           if (line == batch.chatHistoryList.end()) continue;
           batch.chatHistoryList.erase(line);
           // If that was the last line, the batch is now empty and UpdateChatHistory deletes the
           // document; otherwise it writes the batch again under the same chatTime. The return
           // keeps onFailed below from running too.
           return UpdateChatHistory({{catKey, batch}}, onSuccess, onFailed);
         }
         // The caller waits behind an overlay for one of the two.
         onFailed();
       }});
}

}  // namespace pt
