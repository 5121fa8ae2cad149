// What the player does on a friend's island, sent to the friend: one action at a time, or hearts in a batch;
// and the lines left on travelling cats and in cats' diaries.

#include "cat_screens/info/AddChatEditPopup.h"
#include "cat_screens/info/CatInfoPopup.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Without a shown island's data the answer is false, so callers need not check for it themselves;
// both the single send and the heart batch ask here.
bool UseCompactForShownIsland() { return PlayData::HasData() && PlayData::Data().useOptimizedFriendAction; }

// Runs the caller's action; one that throws is logged and counts as a failure, so that its wait ends.
template <class Callback, class... Args>
bool RunGuarded(const Callback& action, const char* what, const Args&... args) {
  // Exceptions derived from std::exception are stopped here; anything else that is thrown still
  // goes through to the caller. The false result is what lets AddFriendAction leave its counters
  // alone after a failed callback.
  try {
    action(args...);
    return true;
  } catch (const std::exception& error) {
    Log::Error(Format("{0} threw: {1}", what, error.what()));
    return false;
  }
}

// What an action on a friend's island changed in the own save reaches the device with the step that took it:
// the visitor's gold, in its own record, and the records that the action was done.
void KeepOnTheDevice() {
  // On the own island one full save covers everything. On a friend's island the shown data is not
  // the player's, so the two calls below are used instead.
  if (SNGManager::IsMyData()) return PlayData::SaveToDisk();
  PlayData::SetSaveData();
  // Comes last, so that whatever the call before it left in the preferences goes out with the same
  // flush.
  Preferences::Flush();
}

// An action that could not be sent is told, as no network where the backend is out of reach; a line keeps
// its words, to be sent again.
void TellUnsent(const FriendAction& action) {
  // Without a popup manager there is nowhere to tell it, and the failure stays silent.
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (!popups) return;
  // For a line on a cat, value1 holds the words. The edit popup is opened again only while a cat
  // panel is up, and before the alert.
  if (action.actionType == FriendActionType::ChatOnIslandCat && popups->CurrentCatInfoPopup)
    popups->OpenAddChatEditPopup()->KeepText(action.value1);
  // An outage gets its own message and returns, so that the general error is not shown on top of
  // it.
  if (AuthenticationManager::IsOutage()) return popups->AlertError("required_connection");
  popups->Alert(Locale::Get("ui.sns.errorTitle"), Locale::Get("ui.sns.error"));
}

// Only what the own save records once a day, or once an offer, can be taken for sent before.
std::shared_ptr<FriendAction> SentBefore(const FriendActions& onTheIsland, FriendActionType type,
                                         const std::string& value1, const std::string& value2,
                                         const std::string& value3) {
  // Other types always go out again: a second line or a second meal is a new action, even with the
  // same values.
  if (type != FriendActionType::GiveHeartToIslandCat && type != FriendActionType::FacilityHelp)
    return nullptr;
  // Without an authentication manager the id is empty, and the search below runs with that.
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const std::string me = auth ? auth->UserId() : "";
  // Type, sender and the first three values must agree; value4 is not compared. A heart with "a",
  // "b", "c" is therefore found again even when its fourth value differs from the stored one.
  for (const auto& action : onTheIsland)
    if (action && action->uid == me && action->actionType == type && action->value1 == value1 &&
        action->value2 == value2 && action->value3 == value3)
      return action;
  return nullptr;
}

}  // namespace

// Sends one action and makes sure its wait ends once. Both callbacks are wrapped first, into
// succeeded and failed; then one of three ways is taken: failed at once without an authentication
// manager, succeeded at once for an action already on the island's list, or the real send, which
// later calls one of the two.
void SNGManager::AddFriendAction(const std::string& friendUid, FriendActionType actionType,
                                 const std::string& value1, const std::string& value2,
                                 const std::string& value3, const std::string& value4, bool netWatingOn,
                                 OnFriendAction onSuccess, OnFriendAction onFailed) {
  // Left null when no wait is wanted, so that showing and hiding hang on the same pointer and stay
  // paired.
  const Ref<NetworkManager> network = netWatingOn ? NetworkManager::Instance() : nullptr;
  if (network) network->ShowNetWaitPopup();
  // Each action restarts the wait, not only a heart: a heart given right after a meal is queued by
  // ReserveGiveHeartOnIslandCat as well.
  cooldownCheckerGiveHeart.Reset(GiveHeartWaitTime);
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // Shared, because hide is copied into both callbacks. A plain bool would be copied along with
  // it, and each callback would then believe it was the first.
  const auto ended = std::make_shared<bool>(false);
  const auto hide = [network, ended] {
    // The exchange gives back the old value: false on the first call, which goes on to hide the
    // popup, and true on a later one, which returns false and makes its callback stop.
    if (std::exchange(*ended, true)) return false;
    if (network) network->HideNetWaitPopup();
    return true;
  };
  // The wait is hidden first and the caller is told next, so that the alert does not open under
  // the popup. Because the callback is guarded, the player gets the alert even when it throws.
  const OnFriendAction failed{this, [hide, onFailed](const std::shared_ptr<FriendAction>& action) {
                                if (!hide()) return;
                                RunGuarded(onFailed, "A friend action's failure", action);
                                if (action) TellUnsent(*action);
                              }};
  // Takes a freshly sent action and one found by SentBefore alike; the search in the list tells
  // the two apart.
  const OnFriendAction succeeded{
      this, [this, hide, onSuccess, onFailed, actionType](const std::shared_ptr<FriendAction>& action) {
        if (!hide()) return;
        // Compared by pointer, not by content. The action SentBefore returns is the list's own
        // entry, so it is neither listed twice nor adds its contribution points twice; a new
        // action is a new object and gets both.
        if (std::ranges::find(friendActionOfFriend, action) == friendActionOfFriend.end()) {
          friendActionOfFriend.push_back(action);
          addContributionPoitonOfFriend += GetContributionPoint(*action);
        }
        // Counters and events move only when the caller's action ran to its end. The list entry
        // and the points above stay in either case, since the action itself has been sent.
        if (RunGuarded(onSuccess, "A friend action's success", action)) FriendActionAdded(actionType);
        // Must follow the caller's action, which may change the own save; written earlier, that
        // change would miss this step's save.
        KeepOnTheDevice();
      }};
  // An action is built even though nothing is sent, so that the failure path has a type and the
  // words to hand to TellUnsent.
  if (!auth)
    return failed(AuthenticationManager::MakeFriendAction(actionType, value1, value2, value3, value4));
  // The friend's island holds it from before a stop that lost its record here: it is counted here, once, and
  // not sent again.
  if (const std::shared_ptr<FriendAction> sent =
          SentBefore(friendActionOfFriend, actionType, value1, value2, value3))
    return succeeded(sent);
  // From here the answer comes through one of the two wrapped callbacks, and a second answer would
  // be ignored by the shared flag.
  auth->AddFriendAction(friendUid, actionType, UseCompactForShownIsland(), value1, value2, value3, value4,
                        succeeded, failed);
}

// Reached from AddFriendAction once the caller's action has run through. Hearts and lines raise
// this island's counters, four other types are logged as events, and the remaining types need
// nothing here.
void SNGManager::FriendActionAdded(FriendActionType actionType) {
  switch (actionType) {
    case FriendActionType::GiveHeartToIslandCat: ++sendHeartCountOnThisIsland; break;
    case FriendActionType::ChatOnIslandCat: ++sendChatCountOnThisIsland; break;
    case FriendActionType::CatMeal: AnalyticsManager::LogEvent("sng_cat_meal", true); break;
    case FriendActionType::GiveChuru: AnalyticsManager::LogEvent("sng_cat_give_churu", true); break;
    case FriendActionType::CatInteraction: AnalyticsManager::LogEvent("sng_cat_interaction", true); break;
    case FriendActionType::Hairball: AnalyticsManager::LogEvent("sng_cat_hairball", true); break;
    default: break;
  }
}

// A heart given within a second of the last send waits, and goes out with the others of that second in one
// write. A waiting heart counts as given at once; a batch that then fails is not tried again.
void SNGManager::ReserveGiveHeartOnIslandCat(const std::string& friendUid, const std::string& value1,
                                             const std::string& value2, const std::string& value3,
                                             const std::string& value4, bool netWatingOn,
                                             OnFriendAction onSuccess, OnFriendAction onFailed) {
  // The queue belongs to one friend at a time, since the batch goes out under a single uid. A
  // heart for somebody else must not join it.
  const bool otherFriendQueued = HasReservedHearts() && reservedFriendUid != friendUid;
  // Sent at once when nothing waits and the time has run out, or when another friend's hearts hold
  // the queue. With 0.4 seconds left the heart is queued. With hearts already waiting for the same
  // friend it joins them even at 0 seconds left, until the next update sends them all.
  if ((!HasReservedHearts() && cooldownCheckerGiveHeart.LeftTime() <= 0) || otherFriendQueued)
    return AddFriendAction(friendUid, FriendActionType::GiveHeartToIslandCat, value1, value2, value3, value4,
                           netWatingOn, std::move(onSuccess), std::move(onFailed));
  // Here the queue is either empty or already this friend's, so setting the uid cannot redirect
  // hearts that wait.
  reservedFriendUid = friendUid;
  const auto action = AuthenticationManager::MakeFriendAction(FriendActionType::GiveHeartToIslandCat, value1,
                                                              value2, value3, value4);
  // The same object goes into the queue and into the island's list; that shared pointer is how a
  // failed batch later finds the entry to take off again.
  reservedGiveHeartFriendActionList.push_back({action, {}, {}});
  // Counted as given: the island's own list has it at once, as the cat's heart count shows.
  friendActionOfFriend.push_back(action);
  // Runs before anything is sent, and after both lists have the heart, so that the caller can
  // already read the new state from them.
  RunGuarded(onSuccess, "A queued heart's success", action);
  KeepOnTheDevice();
}

// Fed with the frame's time. Until the checker reports the wait as over nothing happens, and with
// an empty queue only the checker is reset.
void SNGManager::UpdateSendReservedFriendAction(float dt) {
  if (!cooldownCheckerGiveHeart.CheckTime(GiveHeartWaitTime, dt)) return;
  if (HasReservedHearts()) SendReservedFriendActions(true);
  cooldownCheckerGiveHeart.Reset(0);
}

void SNGManager::SendReservedFriendActions(bool netWatingOn) {
  // Leaves before the popup and the cooldown are touched, so that calling this with nothing queued
  // has no effect.
  if (!HasReservedHearts()) return;
  const Ref<NetworkManager> network = netWatingOn ? NetworkManager::Instance() : nullptr;
  if (network) network->ShowNetWaitPopup();
  cooldownCheckerGiveHeart.Reset(GiveHeartWaitTime);
  // The queue is emptied before the send starts. Hearts given while this batch is on its way then
  // form a new queue and are neither sent twice nor lost when the answer comes.
  const GiveHeartActions batch = std::exchange(reservedGiveHeartFriendActionList, {});
  const std::string friendUid = std::exchange(reservedFriendUid, "");
  // Held by a shared pointer because the success callback, the failure callback and the early
  // return below all use the same one.
  const auto hide = std::make_shared<Action<>>(this, [network] {
    if (network) network->HideNetWaitPopup();
  });
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return (*hide)();
  // The way of writing is asked for now, at the send, and so follows the island shown at this
  // moment; the friend's uid is the one stored with the queue.
  auth->AddGiveHeartFriendActions(friendUid, UseCompactForShownIsland(), batch,
                                  {this, [hide](const GiveHeartActions&) { (*hide)(); }},
                                  {this, [this, hide](const GiveHeartActions& unsent) {
                                     (*hide)();
                                     // What never reached the friend's island is not on it.
                                     for (const GiveHeartAction& heart : unsent)
                                       std::erase(friendActionOfFriend, heart.friendAction);
                                     // One message stands for the whole batch, told with its first
                                     // heart. With five unsent hearts the player sees one alert,
                                     // and with an empty list none.
                                     if (!unsent.empty()) TellUnsent(*unsent.front().friendAction);
                                   }});
}

// Asks for one cat's key; an empty key would match an interaction with any cat of the island.
bool SNGManager::HasTouchedOnFriendIsland(const std::string& catKey) const {
  return HasOwnActionOnFriendIsland(FriendActionType::CatInteraction, catKey);
}

// The list can hold actions of other players too, hence the check of the sender. The cat's key is
// compared with value3, so an action type that leaves value3 empty can only be looked up with an
// empty key, as the hairball check does.
bool SNGManager::HasOwnActionOnFriendIsland(FriendActionType type, const std::string& catKey) const {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const std::string me = auth ? auth->UserId() : "";
  for (const auto& action : friendActionOfFriend)
    if (action && action->actionType == type && action->uid == me &&
        (catKey.empty() || action->value3 == catKey))
      return true;
  return false;
}

// Counts hairballs picked up on a friend's island. The first gives a quest entry, the second
// nothing more, and the third sends the action with "3" as its value. A fourth sends again only
// while no own hairball action is on the list, for instance after a failed send.
void SNGManager::GetFriendHarball() {
  const Ref<SNGManager> manager = Instance();
  if (!manager || IsMyData()) return;
  const std::optional<FriendInfo> owner = visitFriendInfo();
  if (!owner) return;
  ++manager->getHairballCount;
  if (manager->getHairballCount == 1) {
    auto quest = std::make_shared<SNGQuestInfo>(
        SNGQuestInfo::CreateHairballQuest(owner->snsId, owner->uid, owner->nickname));
    // Added as already completed, so that it is recorded as done and not as a task still open.
    quest->completed = true;
    PlayData::MyData().AddSngQuestData(quest);
    // Saved here because no send follows the first hairball that would do it.
    KeepOnTheDevice();
  }
  if (manager->getHairballCount >= 3 && !manager->HasOwnActionOnFriendIsland(FriendActionType::Hairball, ""))
    manager->AddFriendAction(owner->uid, FriendActionType::Hairball,
                             std::to_string(manager->getHairballCount), "", "", "", false, {}, {});
}

// Goes out without a wait popup and without callbacks; the island's list, the points and the event
// are still taken care of by AddFriendAction.
void SNGManager::GiveFriendCatMeal() {
  const Ref<SNGManager> manager = Instance();
  if (!manager || IsMyData() || !visitFriendInfo()) return;
  manager->AddFriendAction(visitFriendInfo()->uid, FriendActionType::CatMeal, "", "", "", "", false, {}, {});
}

// A line or a heart on another player's travelling cat staying on the own island goes into the owner's record
// of it. The cat's own list shows it only once the owner's record has it.
void SNGManager::AddChat(const std::shared_ptr<CatData>& catData, const FriendMessage& chat,
                         Action<> onSuccess, Action<> onFailed) {
  // A precondition rather than a failure: for a cat that is not travelling neither callback runs.
  if (!catData || !catData->messengerCatData.travelCat) return;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  auto& localList = catData->messengerCatData.chatList;
  // The line is put on the local list at once and taken off again if the send fails. The pointer
  // made here marks exactly this line, so that taking it back leaves another line with the same
  // words alone.
  const auto added = std::make_shared<FriendMessage>(chat);
  localList.push_back(added);
  const auto takeBack = [catData, added] { std::erase(catData->messengerCatData.chatList, added); };
  const Ref<NetworkManager> network = NetworkManager::Instance();
  // The one way out for each failure below. The line is taken back before the caller hears of it,
  // so that a redraw in onFailed no longer shows it.
  const auto fail = [network, takeBack, onFailed] {
    if (network) network->HideNetWaitPopup();
    takeBack();
    RunGuarded(onFailed, "A travelling cat's line failure");
  };
  if (!auth) return fail();
  if (network) network->ShowNetWaitPopup();
  const std::string ownerUid = catData->messengerCatData.ownerInfo.uid;
  // The owner's record is read fresh, extended and written back whole. Writing the local copy
  // instead could wipe out lines that others have left on the cat since it was fetched.
  auth->GetFriendActionDataStatic(
      ownerUid,
      {this,
       [this, auth, network, ownerUid, chat, onSuccess,
        fail](const std::shared_ptr<FriendActionStatic>& record) {
         // The owner may have ended the travel in the meantime; then there is no cat in the record
         // to write to.
         if (!record || !record->catData) {
           Log::Error("There is no travelling cat of " + ownerUid + " to leave a line on.");
           return fail();
         }
         // The record gets a message object of its own, apart from the one on the local list.
         record->catData->messengerCatData.chatList.push_back(std::make_shared<FriendMessage>(chat));
         const bool started =
             auth->WriteSNSFriendActionStatic(ownerUid, FriendActionType::CatData, *record->catData, 0,
                                              {this,
                                               [this, network, ownerUid, record, onSuccess] {
                                                 if (network) network->HideNetWaitPopup();
                                                 // Replaced only if the entry is still there. A cat
                                                 // may have been taken out, or the list cleared,
                                                 // while the write was running, and it must not come
                                                 // back through this answer.
                                                 if (const auto found = friendTravelCatDataDic.find(ownerUid);
                                                     found != friendTravelCatDataDic.end())
                                                   found->second = *record;
                                                 RunGuarded(onSuccess, "A travelling cat's line");
                                               }},
                                              {this, [fail] { fail(); }});
         // A write that did not start calls neither callback, so the wait has to be ended here.
         if (!started) fail();
       }},
      {this, [fail] { fail(); }});
}

// Takes a line off the owner's record with the same read, change and write as AddChat. The list of
// the cat passed in is not changed here.
void SNGManager::RemoveChat(const std::shared_ptr<CatData>& catData, const FriendMessage& chat,
                            Action<> onSuccess, Action<> onFailed) {
  if (!catData || !catData->messengerCatData.travelCat) return;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const Ref<NetworkManager> network = NetworkManager::Instance();
  // Success and failure both leave through this, so that the popup is gone before the caller's
  // action runs.
  const auto end = [network](const Action<>& then, const char* what) {
    if (network) network->HideNetWaitPopup();
    RunGuarded(then, what);
  };
  if (!auth) return end(onFailed, "A travelling cat's line removal");
  if (network) network->ShowNetWaitPopup();
  const std::string ownerUid = catData->messengerCatData.ownerInfo.uid;
  auth->GetFriendActionDataStatic(
      ownerUid,
      {this,
       [this, auth, end, ownerUid, chat, onSuccess,
        onFailed](const std::shared_ptr<FriendActionStatic>& record) {
         // A missing cat or a missing line counts as success: what was to be removed is not there.
         if (!record || !record->catData) return end(onSuccess, "A travelling cat's line removal");
         auto& list = record->catData->messengerCatData.chatList;
         // A line is known by its writer and its words alone. If the same player left the same
         // words twice, the first of them goes and the second stays.
         const auto found = std::ranges::find_if(list, [&](const std::shared_ptr<FriendMessage>& line) {
           return line && line->uid == chat.uid && line->message == chat.message;
         });
         if (found == list.end()) return end(onSuccess, "A travelling cat's line removal");
         list.erase(found);
         const bool started = auth->WriteSNSFriendActionStatic(
             ownerUid, FriendActionType::CatData, *record->catData, 0,
             {this,
              [this, end, ownerUid, record, onSuccess] {
                // As in AddChat, only a record still listed is brought up to date.
                if (const auto entry = friendTravelCatDataDic.find(ownerUid);
                    entry != friendTravelCatDataDic.end())
                  entry->second = *record;
                end(onSuccess, "A travelling cat's line removal");
              }},
             {this, [end, onFailed] { end(onFailed, "A travelling cat's line removal"); }});
         // Needed for a write refused at the start, which gives no answer of its own.
         if (!started) end(onFailed, "A travelling cat's line removal");
       }},
      {this, [end, onFailed] { end(onFailed, "A travelling cat's line removal"); }});
}

// The diary is addressed by its owner's uid and the cat's key; finding and removing the line is
// left to the authentication manager, and this method only frames it with the wait and the guarded
// callback.
void SNGManager::RemoveChatHistory(const std::string& uid, const std::shared_ptr<CatData>& catData,
                                   const ChatHistoryData& chatData, Action<> onSuccess, Action<> onFailed) {
  // Without an owner or a cat there is no diary to name, and neither callback runs.
  if (uid.empty() || !catData) return;
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const Ref<NetworkManager> network = NetworkManager::Instance();
  const auto end = [network](const Action<>& then) {
    if (network) network->HideNetWaitPopup();
    RunGuarded(then, "A diary line's removal");
  };
  if (!auth) return end(onFailed);
  if (network) network->ShowNetWaitPopup();
  auth->RemoveChatHistory(uid, catData->key, chatData, {this, [end, onSuccess] { end(onSuccess); }},
                          {this, [end, onFailed] { end(onFailed); }});
}

// One page of a cat's diary for the open cat panel: the lines of up to 10 batches, newest batch first.
void SNGManager::GetCatChatMore(const std::string& uid, const std::string& catKey, int64_t maxTimeTick) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // While a page is on its way further requests are dropped, not queued, so that scrolling cannot
  // fetch the same page twice.
  if (!auth || !auth->HaveUserId() || uid.empty() || catKey.empty() || isPendingGetChatMore) return;
  // Cleared in both answers below; if one of them left it set, no further page could be asked for.
  isPendingGetChatMore = true;
  auth->GetChatHistory(uid, catKey, maxTimeTick, 10,
                       {this,
                        [this, uid, catKey](const std::vector<ChatHistory>& batches, int64_t maxTick) {
                          isPendingGetChatMore = false;
                          std::vector<ChatHistoryData> lines;
                          for (const ChatHistory& batch : batches) {
                            // Copied, since the batches are read-only here and the line needs a
                            // tick written into it.
                            for (ChatHistoryData line : batch.chatHistoryList) {
                              // A diary's time is stored once for the batch, as EndTravelCat
                              // writes it, so each line takes it from there. A batch of time 500
                              // with three lines gives three lines of tick 500.
                              line.tick = batch.chatTime;
                              lines.push_back(std::move(line));
                            }
                          }
                          // The panel may have been closed while the page was loading; the lines
                          // are then dropped. The uid and the key go with them, since another
                          // cat's panel may be open by now.
                          if (const Ref<PopupManager> popups = PopupManager::Instance();
                              popups && popups->CurrentCatInfoPopup)
                            popups->CurrentCatInfoPopup->AddChatMore(uid, catKey, maxTick, lines);
                        }},
                       {this, [this] { isPendingGetChatMore = false; }});
}

}  // namespace pt
