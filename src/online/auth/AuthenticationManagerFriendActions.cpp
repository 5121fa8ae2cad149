/*
 * Stores friend actions in backend documents, one per receiver in each format, where a sender's
 * actions are one JSON list in a field named by the sender's id. useOptimizedFriendAction chooses
 * between the plain and the compact collection. Reads pass through ReadFriendActionDocument, and
 * the getters above it decide when one document out of two is still an answer. Additions pass
 * through AppendFriendActions, which queues them per receiver in appendQueues and runs a
 * transaction for each. The WriteSNS methods report through WriteDone, and the bool they return
 * tells whether a callback will come.
 */
#include <optional>

#include "core/network/NetworkManager.h"
#include "foundation/save/FriendActionNote.h"
#include "foundation/save/FriendActionOptimized.h"
#include "online/auth/AuthenticationManager.h"
#include "online/auth/OneOutcome.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/services/Backend.h"
#include "social/friend_actions/FriendActionStatic.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// Above this much text in a receiver's document, a sender's write replaces it whole, the other senders'
// actions with it. It keeps a document from growing without end.
constexpr int PlainOverwriteAbove = 819'199;
constexpr int CompactOverwriteAbove = 921'599;

// Returns a pointer into texts, or null when the name is not there. The pointer holds as long as
// texts lives and is not changed, so callers parse the entry at once.
const std::string* EntryOf(const FieldTexts& texts, const std::string& name) {
  for (const auto& [field, text] : texts)
    if (field == name) return &text;
  return nullptr;
}

// Adds up the field values alone, as Strings::Length16 counts them; field names are not in the
// sum. The test is strict, so a total equal to the cap is not yet full.
bool IsFull(const FieldTexts& texts, int above) {
  int64_t total = 0;
  for (const auto& [field, text] : texts) total += Strings::Length16(text);
  return total > above;
}

// What the log says at the end of one kind of write.
struct WriteLines {
  const char* succeeded;
  const char* canceled;
  const char* faulted;
};
constexpr WriteLines FriendActionWrite{"WriteSNSFriendAction task is succeed.",
                                       "WriteSNSFriendAction task is canceled.", "WriteSNSFriendAction"};
constexpr WriteLines StaticWrite{"WriteSNSFriendActionStatic task is succeed.",
                                 "WriteSNSFriendActionStatic task is canceled.",
                                 "WriteSNSFriendActionStatic"};
constexpr WriteLines ClearWrite{"TestClearFriendAction task is succeed.",
                                "TestClearFriendAction task is canceled.", "TestClearFriendAction"};

void LogWrite(const Outcome& outcome, const WriteLines& lines) {
  if (outcome.ok()) return Log::Info(lines.succeeded);
  outcome.cancelled() ? Log::Info(lines.canceled)
                      : Log::Error(Format("{0} task is faulted: {1}", lines.faulted,
                                          AuthenticationManager::GetFirestoreExceptionType(outcome)));
}

// lines is captured by reference and read when the backend answers, so it must be one of the
// constants above or something that lives as long; a temporary would dangle. A cancelled write
// ends in onFailed like a faulted one.
OnOutcome WriteDone(Object* owner, Action<> onSuccess, Action<> onFailed, const WriteLines& lines) {
  return {owner, [onSuccess, onFailed, &lines](const Outcome& outcome) {
            LogWrite(outcome, lines);
            outcome.ok() ? onSuccess() : onFailed();
          }};
}

// Writes one sender's entry into a receiver's document.
void WriteEntry(const char* collection, const std::string& friendUid, const std::string& code,
                std::string json, bool merge, const OnOutcome& done) {
  // A merge leaves the other senders' fields as they are, while Set makes this entry the whole
  // document. Either way json replaces the sender's old entry, so it has to hold the full list and
  // not just the new actions.
  const BackendPath path{collection, friendUid};
  Documents::Fields fields{{code, std::move(json)}};
  merge ? Documents::Merge(path, std::move(fields), done) : Documents::Set(path, std::move(fields), done);
}

}  // namespace

bool AuthenticationManager::IsOutage() {
  return !NetworkManager::IsNetworkAvailable() || Backend::LastStatus() == BackendStatus::Unavailable;
}

// During an outage the key the caller gave is replaced by required_connection. Without a popup
// manager nothing is shown.
void AuthenticationManager::AlertFailure(std::string_view otherwise) {
  if (const Ref<PopupManager> popups = PopupManager::Instance())
    popups->AlertError(IsOutage() ? "required_connection" : otherwise);
}

std::string AuthenticationManager::GetFirestoreExceptionType(const Outcome& outcome) {
  return EnumName(outcome.status);
}

// One friend-action document of a receiver, as its fields' texts. A document that is not there reads as none.
void AuthenticationManager::ReadFriendActionDocument(const char* collection, const std::string& uid,
                                                     Action<FieldTexts&, int64_t> onRead, Action<> onFailed) {
  if (!HaveUserId()) {
    Log::Error("Add SNS ID error : User need to be logged in");
    return onFailed();
  }
  if (!IsPathSegment(uid)) return onFailed();
  Documents::Get({collection, uid},
                 {this, [onRead, onFailed](const Answer<Document>& answer) {
                    if (!answer.ok()) {
                      Log::Info(answer.cancelled() ? "GetFriendActionData id is canceled."
                                                   : "GetFriendActionData id is faulted.");
                      return onFailed();
                    }
                    // TextsOf and onRead both run inside the try, so an exception that leaves
                    // onRead also calls onFailed. This is why the public getters pass their
                    // callbacks through OneOutcome before they come here.
                    try {
                      // texts belongs to this lambda and is handed over as a mutable reference:
                      // onRead may move it out, as GetFriendActionDocuments does, but must not
                      // keep a pointer to it after returning.
                      FieldTexts texts = TextsOf(answer.value);
                      onRead(texts, answer.value.version);
                    } catch (const std::exception& error) {
                      Log::Error(std::string("A friend-action document does not read: ") + error.what());
                      onFailed();
                    }
                  }});
}

void AuthenticationManager::GetFriendActionData(const std::string& uid, const FieldTexts* optData,
                                                OnFriendActionMaps onSuccess, Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  // The read may answer when the caller's optData is gone, so its content is copied here and the
  // copy travels in both lambdas.
  const std::optional<FieldTexts> compact = optData ? std::optional(*optData) : std::nullopt;
  ReadFriendActionDocument(
      layout::FriendActions, uid,
      {this, [onSuccess, compact](const FieldTexts& plain,
                                  int64_t) { onSuccess(&plain, compact ? &*compact : nullptr); }},
      {this, [onSuccess, onFailed, compact] {
         // The compact document alone is still an answer.
         compact ? onSuccess(nullptr, &*compact) : onFailed();
       }});
}

void AuthenticationManager::GetFriendActionDataOpt(const std::string& uid,
                                                   Action<const FieldTexts&> onSuccess, Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  ReadFriendActionDocument(layout::CompactFriendActions, uid,
                           {this, [onSuccess](const FieldTexts& compact, int64_t) { onSuccess(compact); }},
                           std::move(onFailed));
}

void AuthenticationManager::GetFriendActionDataUnified(bool useOptimizedFriendAction, const std::string& uid,
                                                       OnFriendActionMaps onSuccess, Action<> onFailed) {
  GetFriendActionDocuments(useOptimizedFriendAction, uid,
                           {this, [onSuccess](const FieldTexts* plain, const FieldTexts* compact,
                                              const FriendActionVersions&) { onSuccess(plain, compact); }},
                           std::move(onFailed));
}

// With the flag set, the compact document is read first and the plain one after it; otherwise the
// plain one alone. onFailed runs when neither could be read. A document that could not be read has
// a null pointer and version 0, which ClearReadFriendActions takes as no version known.
void AuthenticationManager::GetFriendActionDocuments(bool useOptimizedFriendAction, const std::string& uid,
                                                     OnFriendActionDocuments onSuccess, Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  // A document at its cap is a megabyte: it is kept once until the answer, not copied on the way.
  const auto readPlain = [this, uid, onSuccess, onFailed](std::shared_ptr<FieldTexts> compact,
                                                          int64_t compactVersion) {
    ReadFriendActionDocument(layout::FriendActions, uid,
                             {this,
                              [onSuccess, compact, compactVersion](FieldTexts& plain, int64_t plainVersion) {
                                onSuccess(&plain, compact.get(), {plainVersion, compactVersion});
                              }},
                             {this, [onSuccess, onFailed, compact, compactVersion] {
                                // The compact document alone is still an answer.
                                compact ? onSuccess(nullptr, compact.get(), {0, compactVersion}) : onFailed();
                              }});
  };
  if (!useOptimizedFriendAction) return readPlain(nullptr, 0);
  // A failed compact read is not a failure of the whole: it goes on to the plain read with no
  // compact document.
  ReadFriendActionDocument(layout::CompactFriendActions, uid,
                           {this,
                            [readPlain](FieldTexts& compact, int64_t version) {
                              // Moving is allowed because the texts are a local of
                              // ReadFriendActionDocument that is not read again after this call.
                              readPlain(std::make_shared<FieldTexts>(std::move(compact)), version);
                            }},
                           {this, [readPlain] { readPlain(nullptr, 0); }});
}

// Replaces my plain document with one that has no fields, without looking at what is in it, so an
// action added since the last read goes too. ClearReadFriendActions is the one that keeps such
// actions.
void AuthenticationManager::ClearFriendAction(Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId()) return onFailed();
  Documents::Set({layout::FriendActions, UserId()}, {},
                 {this, [onSuccess, onFailed](const Outcome& outcome) {
                    if (outcome.faulted())
                      Log::Error("ClearFriendAction task is faulted: " + GetFirestoreExceptionType(outcome));
                    outcome.ok() ? onSuccess() : onFailed();
                  }});
}

void AuthenticationManager::ClearFriendActionOpt(Action<> onSuccess, Action<> onFailed) {
  if (!HaveUserId()) return onFailed();
  Documents::Set({layout::CompactFriendActions, UserId()}, {},
                 {this, [onSuccess, onFailed](const Outcome& outcome) {
                    if (outcome.faulted())
                      Log::Error("ClearFriendAction task is faulted: " + GetFirestoreExceptionType(outcome));
                    outcome.ok() ? onSuccess() : onFailed();
                  }});
}

// In one transaction, so that what a sender adds meanwhile is kept: an entry as it was read goes; one that
// has grown since keeps what is new in it; one that no longer reads stays for the next fetch.
void AuthenticationManager::ClearReadFriendActions(bool compact, const FieldTexts& read, Action<> onSuccess,
                                                   Action<> onFailed, const std::string& clearingId,
                                                   int64_t readVersion) {
  if (!HaveUserId()) return onFailed();
  // Nothing was read, so there is nothing to take out, and success is reported without a request.
  if (read.empty()) return onSuccess();
  if (readVersion > 0) {
    // Versions are never given twice, so a document still at the version of the read holds just what was
    // read, and goes whole. Once a sender has written, it is read again and only the read is taken out.
    Json::Members body{{"ifVersion", readVersion}};
    if (!clearingId.empty()) body.emplace_back("writeId", clearingId);
    return Backend::Command(
        {backend::Operation::DeleteDocument,
         {compact ? layout::CompactFriendActions : layout::FriendActions, UserId()},
         std::move(body)},
        {this, [this, compact, read, onSuccess, onFailed, clearingId](const Outcome& outcome) {
           if (outcome.ok()) return onSuccess();
           // Aborted is the one failure that is not final: the call starts again without naming a
           // version, with the same read texts and clearingId. Any other status ends in onFailed.
           if (outcome.status != BackendStatus::Aborted) {
             Log::Info("ClearFriendAction task is faulted: " + GetFirestoreExceptionType(outcome));
             return onFailed();
           }
           ClearReadFriendActions(compact, read, onSuccess, onFailed, clearingId);
         }});
  }
  // Works from the document it is given and from copies, and alters nothing outside itself, so a
  // transaction can run it again on a newer document. It returns just the fields to change.
  const auto change = [compact, read](const Document& document) {
    const FieldTexts texts = TextsOf(document);
    Documents::Fields fields;
    for (const auto& [sender, readText] : read) {
      const std::string* now = EntryOf(texts, sender);
      if (!now) continue;
      const FriendActionNote::Left left = FriendActionNote::Clear(*now, readText, compact);
      // A null Json removes the field. If s1 is unchanged since the read, s2 has a new action and
      // s3 is gone, the result is s1 with null and s2 with its rest. A kind other than these two
      // adds no field, so that entry stays.
      if (left.kind == FriendActionNote::Left::Kind::Nothing) fields.emplace_back(sender, Json());
      if (left.kind == FriendActionNote::Left::Kind::Rest) fields.emplace_back(sender, Json(left.rest));
    }
    return fields;
  };
  Documents::RunTransaction({compact ? layout::CompactFriendActions : layout::FriendActions, UserId()},
                            change,
                            {this,
                             [onSuccess, onFailed](const Answer<Json>& answer) {
                               if (answer.ok()) return onSuccess();
                               Log::Info("ClearFriendAction task is faulted: " + answer.ToString());
                               onFailed();
                             }},
                            clearingId);
}

// Takes the sender from the manager at the moment of the call, so a later change of nickname does
// not reach an action already made. Each action gets its own GUID, so two with the same values can
// still be told apart.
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
  // Made before the write so that both callbacks can return the same object, GUID included,
  // whether or not it was stored.
  const auto action = MakeFriendAction(actionType, value1, value2, value3, value4);
  AppendFriendActions(friendUid, useOptimizedFriendAction, {action},
                      {this, [onSuccess, action] { onSuccess(action); }},
                      {this, [onFailed, action] { onFailed(action); }});
}

void AuthenticationManager::AddGiveHeartFriendActions(const std::string& friendUid,
                                                      bool useOptimizedFriendAction,
                                                      const GiveHeartActions& giveHeartList,
                                                      OnHearts onSuccess, OnHearts onFailed) {
  // With no hearts neither callback runs. The list may not go on empty, because
  // AppendFriendActions reads actions[0].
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
  // These refusals come before the queue is touched, so onFailed is called directly and
  // RunNextAppend is not needed.
  if (!HaveSNSId() || !HaveUserId() || !IsPathSegment(friendUid)) return onFailed();
  // Exactly one of the two ends runs, whatever throws on the way.
  const auto ended = std::make_shared<bool>(false);
  // Wraps an end so that it also starts the next append. Both wrapped ends share the flag, so the
  // queue moves on once; a second step would remove an append that has not finished. The caller's
  // callback runs before the next append starts.
  const auto finish = [this, friendUid, ended](const Action<>& then) {
    return Action<>(this, [this, friendUid, then, ended] {
      if (std::exchange(*ended, true)) return;
      then();
      RunNextAppend(friendUid);
    });
  };
  const Action<> succeed = finish(onSuccess), fail = finish(onFailed);
  // The read and the write are one transaction, so that a receiver clearing what it has read in between
  // makes the write start again from the document as it is then.
  const Action<> run{
      this, [friendUid, useOptimizedFriendAction, actions, succeed, fail, code = snsId] {
        const char* collection =
            useOptimizedFriendAction ? layout::CompactFriendActions : layout::FriendActions;
        // A transaction may call this more than once, so the list is parsed again from the
        // document given and the new actions go into that fresh list. Keeping the list between
        // calls would add them twice.
        const auto change = [useOptimizedFriendAction, actions, code](const Document& document) {
          try {
            const FieldTexts texts = TextsOf(document);
            bool merge = true;
            std::string json;
            if (useOptimizedFriendAction) {
              // The uid and nickname of the first action are used if a new list has to be made, so
              // actions must hold at least one element. The call also sets merge.
              const auto list =
                  ParseFriendActionListOpt(texts, actions[0]->uid, code, actions[0]->nickname, merge);
              for (const auto& action : actions) list->Add(*action);
              json = ToJsonText(*list);
            } else {
              std::shared_ptr<FriendActionList> list;
              if (const std::string* mine = EntryOf(texts, code))
                list = FromJsonText<FriendActionList>(*mine);
              if (!list) list = std::make_shared<FriendActionList>();
              // Measured before the new actions go in, so a write may carry the document past the
              // cap, and the next append then finds it full. A total of 819,199 still merges,
              // 819,200 does not.
              merge = !IsFull(texts, PlainOverwriteAbove);
              list->actions.insert(list->actions.end(), actions.begin(), actions.end());
              json = ToJsonText(*list);
            }
            // The transaction changes the fields it is given, so other senders have to be removed
            // by name. In a full document with a, b and my code, the result is code with the new
            // text, and a and b with null.
            Documents::Fields fields{{code, std::move(json)}};
            // A full document starts again with my entry alone.
            if (!merge)
              for (const auto& [field, text] : texts)
                if (field != code) fields.emplace_back(field, Json());
            return fields;
          } catch (const std::exception& error) {
            Log::Error(std::string("A stored friend-action entry does not parse: ") + error.what());
            // Thrown on, with no fields returned, so that an entry that cannot be parsed is not
            // overwritten by a list holding just the new actions.
            throw;
          }
        };
        Documents::RunTransaction({collection, friendUid}, change,
                                  Unowned{[succeed, fail](const Answer<Json>& answer) {
                                    if (answer.ok()) return succeed();
                                    Log::Info("WriteSNSFriendAction task is faulted: " + answer.message);
                                    fail();
                                  }});
      }};
  // Plain and compact appends to one receiver share this queue. The running append stays at the
  // front until it ends, so a size of 1 after the push means that no other is running and this one
  // must start itself.
  std::vector<Action<>>& queue = appendQueues[friendUid];
  queue.push_back(run);
  // Runs the local copy, not the queue's element, and comes last: if it ends at once,
  // RunNextAppend removes the element and perhaps the whole queue, and the reference is then dead.
  if (queue.size() == 1) run();
}

// Called when the append at the front has ended. With A and B queued, A's end removes A and runs
// B; B's end leaves the queue empty, and the receiver's key is erased.
void AuthenticationManager::RunNextAppend(const std::string& friendUid) {
  auto found = appendQueues.find(friendUid);
  if (found == appendQueues.end()) return;
  found->second.erase(found->second.begin());
  if (found->second.empty()) return static_cast<void>(appendQueues.erase(found));
  // A copy, because next may end before it returns, and this method would then erase the front
  // element while it is still running.
  Action<> next = found->second.front();
  next();
}

void AuthenticationManager::RemoveFriendActionChat(const std::string& friendUid,
                                                   bool useOptimizedFriendAction,
                                                   const std::shared_ptr<FriendAction>& friendAction,
                                                   OnFriendAction onSuccess, OnFriendAction onFailed) {
  const auto network = NetworkManager::Instance();
  // The wait popup is up before anything is checked, so every way out has to go through succeed or
  // fail; returning without one of them would leave it on the screen.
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
    // One format is edited, the one the flag names. If that document could not be read, having the
    // other does not help.
    const FieldTexts* read = useOptimizedFriendAction ? compact : plain;
    if (!read) return fail();
    // A line that is not stored is already gone.
    if (!EntryOf(*read, snsId)) return succeed();
    bool merge = true;
    bool started = false;
    try {
      if (useOptimizedFriendAction) {
        const auto list = ParseFriendActionListOpt(*read, UserId(), snsId, snsNickname, merge);
        list->RemoveChat(friendAction->value1, friendAction->value3);
        // The removal passes true whatever the parser puts in merge, so the other senders' entries
        // stay even in a document over its cap.
        started = WriteSNSFriendActionOpt(friendUid, *list, true, succeed, fail);
      } else {
        const auto list = ParseFriendActionList(*read, merge);
        // Matches on value1 and value3 together, the same two values the compact list gets, and
        // passes over null elements. Just the first match is erased.
        const auto found = std::ranges::find_if(list->actions, [&](const auto& action) {
          return action && action->value1 == friendAction->value1 && action->value3 == friendAction->value3;
        });
        if (found == list->actions.end()) return succeed();
        list->actions.erase(found);
        started = WriteSNSFriendAction(false, friendUid, *list, true, succeed, fail);
      }
    } catch (const std::exception& error) {
      Log::Error(std::string("A stored friend-action entry does not parse: ") + error.what());
    }
    // started is false when an exception came first or the write was refused. No callback is on
    // its way then, so fail has to be called here.
    if (!started) fail();
  };
  GetFriendActionDataUnified(useOptimizedFriendAction, friendUid, {this, onRead}, fail);
}

// Returns a list in all cases: my stored entry, or an empty list when there is none or it parses
// to null. Text that does not parse throws, and the caller has to catch it. setOpetion comes out
// as the merge flag, false when the document is over the plain cap.
std::shared_ptr<FriendActionList> AuthenticationManager::ParseFriendActionList(const FieldTexts& x,
                                                                               bool& setOpetion) const {
  std::shared_ptr<FriendActionList> list;
  if (const std::string* mine = EntryOf(x, snsId)) list = FromJsonText<FriendActionList>(*mine);
  if (!list) list = std::make_shared<FriendActionList>();
  setOpetion = !IsFull(x, PlainOverwriteAbove);
  return list;
}

// Here snsId is the parameter and hides the member, so an append can look up the sender id it
// carries. uid and nickname matter just for a new list.
std::shared_ptr<FriendActionListOptimized> AuthenticationManager::ParseFriendActionListOpt(
    const FieldTexts& x, const std::string& uid, const std::string& snsId, const std::string& nickname,
    bool& setOpetion) {
  std::shared_ptr<FriendActionListOptimized> list;
  if (const std::string* entry = EntryOf(x, snsId)) list = FromJsonText<FriendActionListOptimized>(*entry);
  if (!list) list = std::make_shared<FriendActionListOptimized>(uid, snsId, nickname);
  setOpetion = !IsFull(x, CompactOverwriteAbove);
  return list;
}

// True means the write has been handed to the backend and a callback will follow. False means it
// was refused and neither callback will run, so the caller reports the failure itself, as
// RemoveFriendActionChat does. setOption true merges, false replaces the document.
bool AuthenticationManager::WriteSNSFriendAction(bool useOptimizedFriendAction, const std::string& friendUid,
                                                 const FriendActionList& friendActionList, bool setOption,
                                                 Action<> onSuccess, Action<> onFailed) {
  if (useOptimizedFriendAction) {
    // Starts empty rather than from the stored entry, so what is written is the given actions
    // alone, as in the plain case.
    FriendActionListOptimized compact(UserId(), snsId, snsNickname);
    for (const auto& action : friendActionList.actions)
      if (action) compact.Add(*action);
    return WriteSNSFriendActionOpt(friendUid, compact, setOption, std::move(onSuccess), std::move(onFailed));
  }
  if (!MayWrite("WriteSNSAction ID error : User need to be logged in") || !IsPathSegment(friendUid))
    return false;
  WriteEntry(layout::FriendActions, friendUid, snsId, ToJsonText(friendActionList), setOption,
             WriteDone(this, std::move(onSuccess), std::move(onFailed), FriendActionWrite));
  return true;
}

bool AuthenticationManager::WriteSNSFriendActionOpt(const std::string& friendUid,
                                                    const FriendActionListOptimized& friendActionListOpt,
                                                    bool setOption, Action<> onSuccess, Action<> onFailed) {
  if (!MayWrite("WriteSNSAction ID error : User need to be logged in") || !IsPathSegment(friendUid))
    return false;
  WriteEntry(layout::CompactFriendActions, friendUid, snsId, ToJsonText(friendActionListOpt), setOption,
             WriteDone(this, std::move(onSuccess), std::move(onFailed), FriendActionWrite));
  return true;
}

// Writes many senders' entries into the plain document in one request, each text as given and
// unparsed. With merge false the document ends up with just these fields, so an empty set of
// fields empties it.
bool AuthenticationManager::WriteSNSFriendActionAllAdmin(const std::string& friendUid,
                                                         const FieldTexts& fields, bool merge,
                                                         Action<> onSuccess, Action<> onFailed) {
  if (!MayWrite("WriteSNSAction ID error : User need to be logged in") || !IsPathSegment(friendUid))
    return false;
  Documents::Fields written;
  for (const auto& [name, text] : fields) written.emplace_back(name, text);
  const OnOutcome done = WriteDone(this, std::move(onSuccess), std::move(onFailed), FriendActionWrite);
  merge ? Documents::Merge({layout::FriendActions, friendUid}, std::move(written), done)
        : Documents::Set({layout::FriendActions, friendUid}, std::move(written), done);
  return true;
}

// onSuccess gets null when the document has no CatData field or its text does not parse, so a
// caller must check the record. onFailed is kept for a document that could not be read.
void AuthenticationManager::GetFriendActionDataStatic(
    const std::string& uid, Action<const std::shared_ptr<FriendActionStatic>&> onSuccess, Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  ReadFriendActionDocument(
      layout::TravelRecords, uid,
      {this,
       [onSuccess](const FieldTexts& texts, int64_t) {
         std::shared_ptr<FriendActionStatic> record;
         if (const std::string* text = EntryOf(texts, EnumName(FriendActionType::CatData))) {
           try {
             record = FromJsonText<FriendActionStatic>(*text);
           } catch (const std::exception& error) {
             Log::Error(std::string("A travelling cat does not parse: ") + error.what());
           }
         }
         onSuccess(record);
       }},
      std::move(onFailed));
}

// The record goes into the field named after actionType, and the merge keeps the fields of other
// types, so the document holds the latest record per type. GetFriendActionDataStatic looks at the
// CatData field alone.
bool AuthenticationManager::WriteSNSFriendActionStatic(const std::string& friendUid,
                                                       FriendActionType actionType, const CatData& catData,
                                                       int64_t lastUpdateDateTick, Action<> onSuccess,
                                                       Action<> onFailed) {
  if (!MayWrite("WriteSNSFriendActionStatic ID error : User need to be logged in") ||
      !IsPathSegment(friendUid))
    return false;
  FriendActionStatic record;
  // Going through JSON gives the record a catData object of its own, apart from the caller's,
  // holding what the JSON form carries.
  record.catData = FromJsonText<CatData>(ToJsonText(catData));
  record.lastUpdateDateTick = lastUpdateDateTick;
  Documents::Merge({layout::TravelRecords, friendUid}, {{EnumName(actionType), ToJsonText(record)}},
                   WriteDone(this, std::move(onSuccess), std::move(onFailed), StaticWrite));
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
  const auto write = [this, receiverUid, senderSnsId, action](std::shared_ptr<FriendActionList> list) {
    // A sender with no stored entry arrives as null and starts with an empty list.
    if (!list) list = std::make_shared<FriendActionList>();
    list->actions.push_back(action);
    TestWriteSNSFriendAction(receiverUid, senderSnsId, *list);
  };
  LoadFromFirestore(layout::FriendActions, receiverUid,
                    {this,
                     [write, senderSnsId](const Document& document) {
                       const std::string* entry = document.FindText(senderSnsId);
                       write(entry ? FromJsonText<FriendActionList>(*entry) : nullptr);
                     }},
                    {this, [write] { write(nullptr); }});
}

// onSuccess runs when the attempt is over, whatever came of it: also for a uid that is refused and
// for a write that failed. The outcome shows in the log alone.
void AuthenticationManager::TestClearFriendAction(const std::string& uid, Action<> onSuccess) {
  if (!IsPathSegment(uid)) return onSuccess();
  // The optional keeps the operator object alive until this method returns, so it covers the
  // sending of the write. For my own document it stays empty.
  std::optional<Backend::AsOperator> operating;
  if (uid != UserId()) operating.emplace();
  Documents::Set({layout::FriendActions, uid}, {}, {this, [onSuccess](const Outcome& outcome) {
                                                      LogWrite(outcome, ClearWrite);
                                                      onSuccess();
                                                    }});
}

// True says that the write was sent, not that it worked; the result is just logged.
bool AuthenticationManager::TestWriteSNSFriendAction(const std::string& documentUIid,
                                                     const std::string& friendSnsId,
                                                     const FriendActionList& friendActions) {
  if (!IsPathSegment(documentUIid) || !IsPathSegment(friendSnsId)) return false;
  // Into another player's document only an operator of a development server may forge a sender.
  std::optional<Backend::AsOperator> operating;
  if (documentUIid != UserId()) operating.emplace();
  WriteEntry(layout::FriendActions, documentUIid, friendSnsId, ToJsonText(friendActions), true,
             {this, [](const Outcome& outcome) { LogWrite(outcome, FriendActionWrite); }});
  return true;
}

// The whole list goes under the snsId of its first action, whatever the others carry, so that one
// must be there. An empty list or a null first element is refused before anything is sent.
bool AuthenticationManager::TestAddFriendActionArray(const std::string& documentUid,
                                                     const FriendActionList& list) {
  if (list.actions.empty() || !list.actions.front()) return false;
  return TestWriteSNSFriendAction(documentUid, list.actions.front()->snsId, list);
}

}  // namespace pt
