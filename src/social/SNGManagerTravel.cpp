// Travelling cats: sending one of the own cats on a travel with a message, collecting it when the time is
// up, bringing the owner's copy of what others left on it up to date, and fetching others' travelling cats
// so that they can visit the own island.

#include <algorithm>
#include <memory>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/MessengerCatData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/services/Backend.h"
#include "social/SNGManager.h"
#include "social/SocialRecords.h"

namespace pt {
namespace {

// A fetched record is kept while it travels, once a player. Whatever the record says, its owner is the player
// whose document it is, since the lines left on the cat go to that owner.
void Keep(SNGManager& social, const std::string& uid, const std::shared_ptr<FriendActionStatic>& record) {
  // A player without a cat on travel is passed over without a warning, as this is an ordinary
  // case.
  if (!record || !record->catData || !record->catData->messengerCatData.travelCat) return;
  if (record->catData->messengerCatData.ownerInfo.uid != uid)
    return Log::Warning("A travelling cat in " + uid + "'s document names another owner");
  if (!social.friendTravelCatDataDic.contains(uid)) social.friendTravelCatDataDic[uid] = *record;
}

// One walk over the directory's players, a document at a time.
void FetchNextTravelCat(SNGManager& social, std::shared_ptr<std::vector<RecommandTravelCat>> rest) {
  // The end of the walk. The flag must fall here, since AbleToInviteTravelCat refuses for as long
  // as it is set.
  if (rest->empty()) {
    social.fetchingTravelCatDataOfFriend = false;
    return;
  }
  const std::string uid = rest->front().uid;
  // Taken off before the request, so that the failure path, too, goes on with the next player and
  // cannot ask for the same one forever.
  rest->erase(rest->begin());
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) {
    social.fetchingTravelCatDataOfFriend = false;
    return;
  }
  // Each answer starts the next request, and a failure does the same: one unreadable document
  // costs that player's cat, not the rest of the walk. The list is shared, so all steps use up the
  // same one.
  auth->GetFriendActionDataStatic(uid,
                                  {&social,
                                   [&social, rest, uid](const std::shared_ptr<FriendActionStatic>& record) {
                                     Keep(social, uid, record);
                                     FetchNextTravelCat(social, rest);
                                   }},
                                  {&social, [&social, rest] { FetchNextTravelCat(social, rest); }});
}

// The owner is kept in the form of a message: who sent the cat, and the words it carries.
FriendMessage OwnerOf(const std::string& uid, const std::string& snsId, const std::string& nickname,
                      const std::string& message) {
  FriendMessage owner;
  owner.snsid = snsId;
  owner.uid = uid;
  owner.nickname = nickname;
  owner.message = message;
  return owner;
}

// A travel beginning now.
MessengerCatData NewTravel(FriendMessage owner) {
  // Begun from an empty record, so that no lines from an earlier travel are carried into this one.
  MessengerCatData travel;
  travel.travelCat = true;
  travel.travelStartTimeTick = NetworkManager::GetCurrentTime().Ticks();
  travel.ownerInfo = std::move(owner);
  return travel;
}

}  // namespace

// Sends a cat on its travel: ends the one still away, marks this one, writes it to the own
// document and, once that is written, has the travel announced. onFailed runs when the write fails
// or never starts.
void SNGManager::AddTravelCatData(const std::shared_ptr<CatData>& catData, const std::string& message,
                                  Action<> onSuccess, Action<> onFailed) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!catData || !auth) return onFailed();
  // Must come before the new travel is set. EndTravelCat looks for the cat that is travelling, and
  // afterwards it could find the one just being sent.
  EndTravelCat();
  catData->messengerCatData = NewTravel(OwnerOf(auth->UserId(), auth->snsId, auth->snsNickname, message));
  // Both ids are copied for the callback, so that the announcement names the account that wrote
  // the document.
  const std::string uid = auth->UserId();
  const std::string snsId = auth->snsId;
  const bool started = auth->WriteSNSFriendActionStatic(
      uid, FriendActionType::CatData, *catData, 0,
      {this,
       [uid, snsId, onSuccess] {
         // Announced only after the write, so that others who follow the announcement find a cat
         // in the document.
         if (const Ref<AuthenticationManager> auth = AuthenticationManager::Instance())
           auth->StartTravelCat(uid, snsId);
         onSuccess();
       }},
      onFailed);
  // The cat is away from now on, whatever the document's answer.
  PlayData::SetSaveData();
  // A write refused before it started answers nothing, and the screen's wait must still end.
  if (!started) onFailed();
}

// Without a cat given it ends the travel of the one now away, and does nothing if there is none.
// The lines are moved into a diary batch, the travel is closed locally, and the document and the
// diary are then written without waiting for their answers.
void SNGManager::EndTravelCat(Ref<Cat> cat) {
  if (!cat) {
    if (const Ref<CatManager> cats = CatManager::Instance()) cat = cats->GetTravelCat();
  }
  if (!cat) return;
  CatData& data = *cat->data;
  ChatHistory diary;
  // One time for the whole batch; GetCatChatMore later gives it to each line.
  diary.chatTime = NetworkManager::GetCurrentTime().Ticks();
  for (const auto& message : data.messengerCatData.chatList) {
    // Hearts have no words for the diary. Two lines and one heart give a batch of two lines and
    // raise the reply count by 2.
    if (!message || message->getHeart) continue;
    ChatHistoryData line;
    line.uid = message->uid;
    line.snsId = message->snsid;
    line.nickname = message->nickname;
    line.chat = message->message;
    diary.chatHistoryList.push_back(std::move(line));
    data.AddReplyChatCount(1);
  }
  // After the loop, which still needs the travel's lines, and before the write below, which is to
  // carry the finished state.
  data.messengerCatData.FinishTravel(*cat);
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // Offline the travel still ends on this device; only the two writes are left out.
  if (!auth) return;
  // Others no longer take the cat for a travelling one.
  auth->WriteSNSFriendActionStatic(auth->UserId(), FriendActionType::CatData, data, 0, {}, {});
  // A travel on which nobody left words adds no empty batch to the diary.
  if (!diary.chatHistoryList.empty()) auth->UpdateChatHistory({{data.key, diary}}, {}, {});
}

// Reads the own document for what others have left on the travelling cat and copies it to the
// resident cat with the same key. An answer without a cat, or with one that is not resident, still
// ends in onSuccess.
void SNGManager::RefreshFriendActionStatic(Action<> onSuccess, Action<> onFailed) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return onFailed();
  auth->GetFriendActionDataStatic(auth->UserId(),
                                  {this,
                                   [onSuccess](const std::shared_ptr<FriendActionStatic>& record) {
                                     if (record && record->catData) {
                                       const CatData& stored = *record->catData;
                                       Ref<Cat> resident;
                                       if (const Ref<CatManager> cats = CatManager::Instance()) {
                                         for (const Ref<Cat>& cat : cats->ResidentCats()) {
                                           if (cat->data->key == stored.key) {
                                             resident = cat;
                                             break;
                                           }
                                         }
                                       }
                                       if (!resident) {
                                         Log::Error("Cant find cat : " + stored.key);
                                       } else {
                                         MessengerCatData& travel = resident->data->messengerCatData;
                                         // A cat with start tick 0 and no travel flag takes the
                                         // stored travel whole. With a start tick of 700, say,
                                         // only the list of lines is replaced, so that its own
                                         // start time and owner stay.
                                         if (travel.travelStartTimeTick <= 0 && !travel.travelCat) {
                                           // A cat that has no travel of its own takes the stored one whole.
                                           travel = stored.messengerCatData;
                                         } else {
                                           travel.chatList = stored.messengerCatData.chatList;
                                         }
                                       }
                                     }
                                     onSuccess();
                                   }},
                                  onFailed);
}

void SNGManager::RefreshTravelCatDataOfFriend() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return;
  auth->GetTravelCat({this,
                      [this](const std::vector<RecommandTravelCat>* found) {
                        // Cleared before the answer is looked at: an empty answer means that no
                        // cats are left to invite.
                        friendTravelCatDataDic.clear();
                        if (!found) return;
                        // Set before the walk begins, because an empty list ends the walk within
                        // the call below and clears the flag at once.
                        fetchingTravelCatDataOfFriend = true;
                        FetchNextTravelCat(*this, std::make_shared<std::vector<RecommandTravelCat>>(*found));
                      }},
                     {});
}

void SNGManager::UpdateTravelCatDataOfFriend(float dt) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // Checked ahead of the cooldown, so that its time runs only on the own island and with an SNS
  // id.
  if (!IsMyData() || !auth || !auth->HaveSNSId()) return;
  if (cooldownCheckerTravelCatDataOfFriend.CheckTime(GameConstants::IntervalCheckFriendTravelCat, dt))
    RefreshTravelCatDataOfFriend();
}

bool SNGManager::AbleToInviteTravelCat() const {
  // During a fetch the list is still filling, and the answer stays no even if some cats are
  // already in it.
  return !fetchingTravelCatDataOfFriend && !friendTravelCatDataDic.empty();
}

int SNGManager::GetAbleToInviteTravelCatCount() const {
  // Follows the same rule as AbleToInviteTravelCat: with three cats already fetched and the walk
  // still running, it gives 0.
  return fetchingTravelCatDataOfFriend ? 0 : static_cast<int>(friendTravelCatDataDic.size());
}

// Picks a player at random and takes the entry off the list, so that the same record is not handed
// out again before the next fetch.
std::shared_ptr<CatData> SNGManager::GetNextTravelCatData() {
  if (friendTravelCatDataDic.empty()) return nullptr;
  std::vector<std::string> uids;
  for (const auto& [uid, record] : friendTravelCatDataDic) uids.push_back(uid);
  const auto found = friendTravelCatDataDic.find(Random::Pick(uids));
  // Copied out before the erase, which makes the iterator invalid; the shared pointer keeps the
  // cat alive.
  std::shared_ptr<CatData> catData = found->second.catData;
  friendTravelCatDataDic.erase(found);
  return catData;
}

// Unlike GetNextTravelCatData, this leaves the chosen entry on the list, where AddChat and
// RemoveChat can still bring it up to date.
void SNGManager::InviteTravelCat() {
  if (!IsMyData() || !AbleToInviteTravelCat()) return;
  const Ref<VisitManager> visits = VisitManager::Instance();
  if (!visits) return;
  std::vector<std::string> uids;
  for (const auto& [uid, record] : friendTravelCatDataDic) uids.push_back(uid);
  const FriendActionStatic& chosen = friendTravelCatDataDic.at(Random::Pick(uids));
  if (!chosen.catData) return;
  // A copy, so that the listed record stays as it was fetched.
  auto visitor = std::make_shared<CatData>(*chosen.catData);
  // Set on the copy only; the visit then treats it as a messenger, while the listed cat keeps its
  // stored type.
  visitor->type = CatType::messenger;
  visits->InviteMessengerCat(visitor);
}

void SNGManager::TestAddTravelCatData(const std::shared_ptr<CatData>& catData, const std::string& uid,
                                      const std::string& snsId, const std::string& nickname,
                                      const std::string& message) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!catData || !auth) return;
  // The owner comes from the arguments, not from the signed-in account, and the uid is also that
  // of the document written below; Keep accepts a fetched record only when the two agree.
  catData->messengerCatData = NewTravel(OwnerOf(uid, snsId, nickname, message));
  // Both writes are another player's: only an operator of a development server may make them.
  const Backend::AsOperator operating;
  auth->WriteSNSFriendActionStatic(
      uid, FriendActionType::CatData, *catData, 0,
      {this,
       [uid, snsId] {
         // The operator object above ends with the method, so an answer that comes later needs one
         // of its own for the second write.
         const Backend::AsOperator operating;
         if (const Ref<AuthenticationManager> auth = AuthenticationManager::Instance())
           auth->StartTravelCat(uid, snsId);
       }},
      {});
}

}  // namespace pt
