#include <optional>

#include "core/network/NetworkManager.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/services/Backend.h"
#include "social/friend_actions/FriendActionOptimized.h"
#include "social/friend_actions/FriendActionStatic.h"

namespace pt {

namespace {

constexpr char PlainKey[] = "friendAction";
constexpr char CompactKey[] = "friendActionOpt";
constexpr char StaticKey[] = "friendActionStatic";
// Above this much text in a receiver's document, a sender's write replaces it whole, the other senders'
// actions with it. It keeps a document from growing without end.
constexpr int PlainOverwriteAbove = 819'199;
constexpr int CompactOverwriteAbove = 921'599;

const std::string* EntryOf(const FieldTexts& texts, const std::string& name) {
  for (const auto& [field, text] : texts)
    if (field == name) return &text;
  return nullptr;
}

bool IsFull(const FieldTexts& texts, int above) {
  int64_t total = 0;
  for (const auto& [field, text] : texts) total += Strings::Length16(text);
  return total > above;
}

void LogWrite(const Outcome& outcome, const char* name) {
  if (outcome.ok()) return Log::Info(Format("{0} task is succeed.", name));
  outcome.cancelled() ? Log::Info(Format("{0} task is canceled.", name))
                      : Log::Error(Format("{0} task is faulted: {1}", name, EnumName(outcome.status)));
}

// Writes one sender's entry into a receiver's document.
bool WriteEntry(Object* owner, const char* collection, const std::string& friendUid, const std::string& code,
                std::string json, bool merge, Action<> onSuccess, Action<> onFailed) {
  if (code.empty() || !AuthenticationManager::IsPathSegment(friendUid)) return false;
  const OnOutcome done{owner, [onSuccess, onFailed](const Outcome& outcome) {
                         LogWrite(outcome, "WriteSNSFriendAction");
                         outcome.ok() ? onSuccess() : onFailed();
                       }};
  const BackendPath path{collection, friendUid};
  Documents::Fields fields{{code, std::move(json)}};
  merge ? Documents::Merge(path, std::move(fields), done) : Documents::Set(path, std::move(fields), done);
  return true;
}

}  // namespace

void AuthenticationManager::GetFriendActionDataUnified(bool useOptimizedFriendAction, const std::string& uid,
                                                       OnFriendActionMaps onSuccess, Action<> onFailed) {
  if (!HaveUserId()) {
    Log::Error("Add SNS ID error : User need to be logged in");
    return onFailed();
  }
  const auto readPlain = [this, uid, onSuccess, onFailed](std::optional<FieldTexts> compact) {
    LoadFromFirestore(PlainKey, uid,
                      {this,
                       [onSuccess, compact](const Document& document) {
                         const FieldTexts plain = TextsOf(document);
                         onSuccess(&plain, compact ? &*compact : nullptr);
                       }},
                      {this, [onSuccess, onFailed, compact] {
                         Log::Info("GetFriendActionData id is faulted.");
                         compact ? onSuccess(nullptr, &*compact) : onFailed();
                       }});
  };
  if (!useOptimizedFriendAction) return readPlain(std::nullopt);
  LoadFromFirestore(CompactKey, uid,
                    {this, [readPlain](const Document& document) { readPlain(TextsOf(document)); }},
                    {this, [readPlain] { readPlain(std::nullopt); }});
}

void AuthenticationManager::ClearFriendAction(Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId()) return onFailed();
  Documents::Set({PlainKey, UserId()}, {},
                 {this, [onSuccess, onFailed](const Outcome& outcome) {
                    if (outcome.faulted())
                      Log::Error("ClearFriendAction task is faulted: " + EnumName(outcome.status));
                    outcome.ok() ? onSuccess() : onFailed();
                  }});
}

void AuthenticationManager::ClearFriendActionOpt(Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId()) return onFailed();
  Documents::Set({CompactKey, UserId()}, {},
                 {this, [onSuccess, onFailed](const Outcome& outcome) {
                    if (outcome.faulted())
                      Log::Error("ClearFriendAction task is faulted: " + EnumName(outcome.status));
                    outcome.ok() ? onSuccess() : onFailed();
                  }});
}

std::shared_ptr<FriendAction> AuthenticationManager::MakeFriendAction(FriendActionType actionType,
                                                                      const std::string& value1,
                                                                      const std::string& value2,
                                                                      const std::string& value3,
                                                                      const std::string& value4) {
  const auto me = Instance();
  return std::make_shared<FriendAction>(FriendAction{actionType, me->UserId(), me->snsId, me->snsNickname,
                                                     value1, value2, value3, value4, Random::NewGuid()});
}

void AuthenticationManager::AddFriendAction(const std::string& friendUid, FriendActionType actionType,
                                            bool useOptimizedFriendAction, const std::string& value1,
                                            const std::string& value2, const std::string& value3,
                                            const std::string& value4, OnFriendAction onSuccess,
                                            OnFriendAction onFailed) {
  const auto action = MakeFriendAction(actionType, value1, value2, value3, value4);
  AppendFriendActions(friendUid, useOptimizedFriendAction, {action},
                      {this, [onSuccess, action] { onSuccess(action); }},
                      {this, [onFailed, action] { onFailed(action); }});
}

void AuthenticationManager::AddGiveHeartFriendActions(const std::string& friendUid,
                                                      bool useOptimizedFriendAction,
                                                      const GiveHeartActions& giveHeartList,
                                                      OnHearts onSuccess, OnHearts onFailed) {
  if (giveHeartList.empty()) return;
  std::vector<std::shared_ptr<FriendAction>> actions;
  for (const GiveHeartAction& heart : giveHeartList) actions.push_back(heart.friendAction);
  AppendFriendActions(friendUid, useOptimizedFriendAction, actions,
                      {this, [onSuccess, giveHeartList] { onSuccess(giveHeartList); }},
                      {this, [onFailed, giveHeartList] { onFailed(giveHeartList); }});
}

// Each append reads the receiver's document, edits my entry and writes it back. Two at once would both edit
// the same old entry and one action would be lost, so the appends to one receiver wait for each other.
void AuthenticationManager::AppendFriendActions(const std::string& friendUid, bool useOptimizedFriendAction,
                                                const std::vector<std::shared_ptr<FriendAction>>& actions,
                                                Action<> onSuccess, Action<> onFailed) {
  if (!HaveSNSId() || !HaveUserId() || !IsPathSegment(friendUid)) return onFailed();
  // Exactly one of the two ends runs, whatever throws on the way.
  const auto ended = std::make_shared<bool>(false);
  const auto finish = [this, friendUid, ended](const Action<>& then) {
    return Action<>(this, [this, friendUid, then, ended] {
      if (std::exchange(*ended, true)) return;
      then();
      RunNextAppend(friendUid);
    });
  };
  const Action<> succeed = finish(onSuccess), fail = finish(onFailed);
  const Action<> run{
      this, [this, friendUid, useOptimizedFriendAction, actions, succeed, fail] {
        const auto onRead = [this, friendUid, useOptimizedFriendAction, actions, succeed, fail](
                                const FieldTexts* plain, const FieldTexts* compact) {
          // Without the document as it stands, a write would replace my earlier actions.
          const FieldTexts* read = useOptimizedFriendAction ? compact : plain;
          if (!read) return fail();
          const std::string* mine = EntryOf(*read, snsId);
          std::string json;
          try {
            if (useOptimizedFriendAction) {
              auto list = mine ? FromJsonText<FriendActionListOptimized>(*mine) : nullptr;
              if (!list)
                list = std::make_shared<FriendActionListOptimized>(actions[0]->uid, actions[0]->snsId,
                                                                   actions[0]->nickname);
              for (const auto& action : actions) list->Add(*action);
              json = ToJsonText(*list);
            } else {
              auto list = mine ? FromJsonText<FriendActionList>(*mine) : nullptr;
              if (!list) list = std::make_shared<FriendActionList>();
              list->actions.insert(list->actions.end(), actions.begin(), actions.end());
              json = ToJsonText(*list);
            }
          } catch (const std::exception& error) {
            Log::Error(std::string("A stored friend-action entry does not parse: ") + error.what());
            return fail();
          }
          const bool merge =
              !IsFull(*read, useOptimizedFriendAction ? CompactOverwriteAbove : PlainOverwriteAbove);
          if (!WriteEntry(this, useOptimizedFriendAction ? CompactKey : PlainKey, friendUid, snsId,
                          std::move(json), merge, succeed, fail))
            fail();
        };
        GetFriendActionDataUnified(useOptimizedFriendAction, friendUid, {this, onRead}, fail);
      }};
  std::vector<Action<>>& queue = appendQueues[friendUid];
  queue.push_back(run);
  if (queue.size() == 1) run();
}

void AuthenticationManager::RunNextAppend(const std::string& friendUid) {
  auto found = appendQueues.find(friendUid);
  if (found == appendQueues.end()) return;
  found->second.erase(found->second.begin());
  if (found->second.empty()) return static_cast<void>(appendQueues.erase(found));
  Action<> next = found->second.front();
  next();
}

void AuthenticationManager::RemoveFriendActionChat(const std::string& friendUid,
                                                   bool useOptimizedFriendAction,
                                                   const std::shared_ptr<FriendAction>& friendAction,
                                                   OnFriendAction onSuccess, OnFriendAction onFailed) {
  const auto network = NetworkManager::Instance();
  if (network) network->ShowNetWaitPopup();
  const auto ended = std::make_shared<bool>(false);
  const auto end = [network, ended](const OnFriendAction& callback,
                                    const std::shared_ptr<FriendAction>& action) {
    if (std::exchange(*ended, true)) return;
    callback(action);
    if (network) network->HideNetWaitPopup();
  };
  const Action<> succeed{this, [end, onSuccess, friendAction] { end(onSuccess, friendAction); }};
  const Action<> fail{this, [end, onFailed, friendAction] { end(onFailed, friendAction); }};
  if (!HaveSNSId() || !HaveUserId() || !IsPathSegment(friendUid)) return fail();

  const auto onRead = [this, friendUid, useOptimizedFriendAction, friendAction, succeed, fail](
                          const FieldTexts* plain, const FieldTexts* compact) {
    const FieldTexts* read = useOptimizedFriendAction ? compact : plain;
    if (!read) return fail();
    const std::string* mine = EntryOf(*read, snsId);
    // A line that is not stored is already gone.
    if (!mine) return succeed();
    std::string json;
    try {
      if (useOptimizedFriendAction) {
        auto list = FromJsonText<FriendActionListOptimized>(*mine);
        if (!list) return succeed();
        list->RemoveChat(friendAction->value1, friendAction->value3);
        json = ToJsonText(*list);
      } else {
        auto list = FromJsonText<FriendActionList>(*mine);
        if (!list) return succeed();
        const auto found = std::ranges::find_if(list->actions, [&](const auto& action) {
          return action && action->value1 == friendAction->value1 && action->value3 == friendAction->value3;
        });
        if (found == list->actions.end()) return succeed();
        list->actions.erase(found);
        json = ToJsonText(*list);
      }
    } catch (const std::exception& error) {
      Log::Error(std::string("A stored friend-action entry does not parse: ") + error.what());
      return fail();
    }
    if (!WriteEntry(this, useOptimizedFriendAction ? CompactKey : PlainKey, friendUid, snsId, std::move(json),
                    true, succeed, fail))
      fail();
  };
  GetFriendActionDataUnified(useOptimizedFriendAction, friendUid, {this, onRead}, fail);
}

bool AuthenticationManager::WriteSNSFriendActionAllAdmin(const std::string& friendUid,
                                                         const FieldTexts& fields, bool merge,
                                                         Action<> onSuccess, Action<> onFailed) {
  if (!MayWrite("WriteSNSAction ID error : User need to be logged in") || !IsPathSegment(friendUid))
    return false;
  Documents::Fields written;
  for (const auto& [name, text] : fields) written.emplace_back(name, text);
  const OnOutcome done{this, [onSuccess, onFailed](const Outcome& outcome) {
                         LogWrite(outcome, "WriteSNSFriendAction");
                         outcome.ok() ? onSuccess() : onFailed();
                       }};
  merge ? Documents::Merge({PlainKey, friendUid}, std::move(written), done)
        : Documents::Set({PlainKey, friendUid}, std::move(written), done);
  return true;
}

void AuthenticationManager::GetFriendActionDataStatic(
    const std::string& uid, Action<const std::shared_ptr<FriendActionStatic>&> onSuccess, Action<> onFailed) {
  if (!HaveUserId()) {
    Log::Error("Add SNS ID error : User need to be logged in");
    return onFailed();
  }
  LoadFromFirestore(StaticKey, uid,
                    {this,
                     [onSuccess](const Document& document) {
                       std::shared_ptr<FriendActionStatic> record;
                       if (const std::string* text = document.FindText(EnumName(FriendActionType::CatData))) {
                         try {
                           record = FromJsonText<FriendActionStatic>(*text);
                         } catch (const std::exception& error) {
                           Log::Error(std::string("A travelling cat does not parse: ") + error.what());
                         }
                       }
                       onSuccess(record);
                     }},
                    {this, [onFailed] {
                       Log::Info("GetFriendActionData id is faulted.");
                       onFailed();
                     }});
}

bool AuthenticationManager::WriteSNSFriendActionStatic(const std::string& friendUid,
                                                       FriendActionType actionType, const CatData& catData,
                                                       int64_t lastUpdateDateTick, Action<> onSuccess,
                                                       Action<> onFailed) {
  if (!MayWrite("WriteSNSFriendActionStatic ID error : User need to be logged in") ||
      !IsPathSegment(friendUid))
    return false;
  FriendActionStatic record;
  record.catData = FromJsonText<CatData>(ToJsonText(catData));
  record.lastUpdateDateTick = lastUpdateDateTick;
  Documents::Merge({StaticKey, friendUid}, {{EnumName(actionType), ToJsonText(record)}},
                   {this, [onSuccess, onFailed](const Outcome& outcome) {
                      LogWrite(outcome, "WriteSNSFriendActionStatic");
                      outcome.ok() ? onSuccess() : onFailed();
                    }});
  return true;
}

void AuthenticationManager::TestAddFriendAction(const std::string& receiverUid, const std::string& senderUid,
                                                const std::string& senderSnsId, const std::string& nickName,
                                                FriendActionType actionType, const std::string& value1,
                                                const std::string& value2, const std::string& value3,
                                                const std::string& value4) {
  if (!IsPathSegment(receiverUid) || !IsPathSegment(senderSnsId)) return;
  const auto action = std::make_shared<FriendAction>(FriendAction{
      actionType, senderUid, senderSnsId, nickName, value1, value2, value3, value4, Random::NewGuid()});
  // Into another player's document only an operator of a development server may forge a sender.
  const auto write = [this, receiverUid, senderSnsId, action](std::shared_ptr<FriendActionList> list) {
    if (!list) list = std::make_shared<FriendActionList>();
    list->actions.push_back(action);
    std::optional<Backend::AsOperator> operating;
    if (receiverUid != UserId()) operating.emplace();
    WriteEntry(this, PlainKey, receiverUid, senderSnsId, ToJsonText(*list), true, {}, {});
  };
  LoadFromFirestore(PlainKey, receiverUid,
                    {this,
                     [write, senderSnsId](const Document& document) {
                       const std::string* entry = document.FindText(senderSnsId);
                       write(entry ? FromJsonText<FriendActionList>(*entry) : nullptr);
                     }},
                    {this, [write] { write(nullptr); }});
}

void AuthenticationManager::TestClearFriendAction(const std::string& uid, Action<> onSuccess) {
  if (!IsPathSegment(uid)) return onSuccess();
  std::optional<Backend::AsOperator> operating;
  if (uid != UserId()) operating.emplace();
  Documents::Set({PlainKey, uid}, {}, {this, [onSuccess](const Outcome& outcome) {
                                         LogWrite(outcome, "TestClearFriendAction");
                                         onSuccess();
                                       }});
}

}  // namespace pt
