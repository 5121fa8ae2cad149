/*
 * Reads and writes backend documents for a player's profile and friend code, and keeps the
 * player's own snsId, snsNickname and snsMessage in step with them. GetMySNSId is the entry point:
 * it loads the profile, or starts GenerateNewSNSID when no code is stored, and that leads through
 * AddSNS_uid to AddSNS_sns_id. A friend code thus lives in two places, the profile under the user
 * id and a reverse entry from code to user id, which FindUserBySnsId follows to reach a profile.
 * Keys built at run time are tested with IsPathSegment before they enter a path. The methods
 * returning bool report only whether a request was started; its result comes later through the
 * callbacks.
 */
#include <algorithm>

#include "core/network/NetworkManager.h"
#include "online/auth/AuthenticationManager.h"
#include "online/auth/OneOutcome.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/services/Device.h"

namespace pt {

namespace {

// Passed to onFailed by the Find methods. This one means no match, including a key that could not
// name a document; LookupError means the player is not logged in or the read itself failed.
constexpr char NotFound[] = "ui.sns.notFoundUser";
constexpr char LookupError[] = "ui.sns.error";

// Runs a completion; one that throws is logged and ends in `onThrown`.
template <class Body>
void Guarded(const Body& body, const Action<>& onThrown) {
  // Only exceptions derived from std::exception are caught here, and one thrown by onThrown itself
  // leaves this function because it runs inside the handler.
  try {
    body();
  } catch (const std::exception& error) {
    Log::Error(std::string("Social document completion failed: ") + error.what());
    onThrown();
  }
}

// Turns plain text pairs into the typed field list, so the text overload of WriteFirestore can
// share the general one.
Documents::Fields FieldsOf(const FieldTexts& texts) {
  Documents::Fields fields;
  for (const auto& [name, text] : texts) fields.emplace_back(name, text);
  return fields;
}

}  // namespace

// Resets the state for one request. The flag set here makes GenerateNewSNSID refuse a second run
// until OnSuccess or OnFailed clears it, so one of the two must follow each start. The random part
// is drawn now, the counter part arrives with the transaction.
void GenerateNewSNSIDReq::StartReq() {
  newSnsIdString.clear();
  waitForNewSNSid = true;
  newSnsID = -1;
  r = Random::IdNumber(1, 9999);
}

// newSnsID must already hold the counter when this runs, since the code is built from it and r.
void GenerateNewSNSIDReq::OnSuccess() {
  waitForNewSNSid = false;
  newSnsIdString = CodeOf(newSnsID, r);
}

void GenerateNewSNSIDReq::OnFailed() {
  newSnsIdString.clear();
  waitForNewSNSid = false;
  newSnsID = -1;
}

// Splits the counter over groups one, two and four and puts the random number in group three.
// Counter 123456789 with random 42 gives 1, then 12345 % 10000 = 2345, then 42, then 6789:
// "0001-2345-0042-6789". Different counters give different codes whatever the random part is. The
// first group is not reduced, so it grows past four digits from a counter of 1,000,000,000,000 on.
std::string GenerateNewSNSIDReq::CodeOf(int64_t counter, int64_t random) {
  return Format("{0:0000}-{1:0000}-{2:0000}-{3:0000}", counter / 100'000'000, counter / 10'000 % 10'000,
                random, counter % 10'000);
}

// Tells whether a key can stand as exactly one part of a document path. A slash would split it
// into two parts, so "a/b" is refused, as are the empty key, "." and "..", control characters and
// U+FFFD. The limit counts bytes, not characters: 768 pass, 769 do not.
bool AuthenticationManager::IsPathSegment(std::string_view key) {
  if (key.empty() || key == "." || key == ".." || key.size() > 768) return false;
  return std::ranges::none_of(Strings::ToCodePoints(key),
                              [](char32_t c) { return c < 0x20 || c == 0x7F || c == '/' || c == 0xFFFD; });
}

// Flattens a document to name and text pairs, converting each value with AsString, so the original
// value types are lost to the caller.
FieldTexts AuthenticationManager::TextsOf(const Document& document) {
  FieldTexts texts;
  for (const auto& [name, value] : document.fields.members()) texts.emplace_back(name, value.AsString());
  return texts;
}

// The common reads and writes.

void AuthenticationManager::LoadFromFirestore(const std::string& collectionKey,
                                              const std::string& documentKey,
                                              Action<const Document&> onLoadSuccess, Action<> onLoadFailed) {
  LoadFromFirestore(collectionKey, documentKey, "", "", std::move(onLoadSuccess), std::move(onLoadFailed));
}

void AuthenticationManager::LoadFromFirestore(const std::string& collectionKey,
                                              const std::string& documentKey,
                                              const std::string& innerCollectionKey,
                                              const std::string& innerDocumentKey,
                                              Action<const Document&> onLoadSuccess, Action<> onLoadFailed) {
  // An empty innerCollectionKey means a two-part path. With an inner collection but an empty inner
  // document, the path gets four parts and ReadSocialDocument refuses it for the empty one.
  BackendPath path{collectionKey, documentKey};
  if (!innerCollectionKey.empty()) path.insert(path.end(), {innerCollectionKey, innerDocumentKey});
  ReadSocialDocument(std::move(path), std::move(onLoadSuccess),
                     {this, [onLoadFailed](bool) { onLoadFailed(); }});
}

// The flag given to onLoadFailed is true only for a cancelled request; a refused path, a missing
// login, a faulted read and a throwing onLoadSuccess give false. A refusal calls it before this
// method returns. A document that does not exist still counts as a successful read, so callers
// must test exists() or the field they need.
void AuthenticationManager::ReadSocialDocument(BackendPath path, Action<const Document&> onLoadSuccess,
                                               Action<bool> onLoadFailed) {
  if (!HaveUserId() || !std::ranges::all_of(path, IsPathSegment)) return onLoadFailed(false);
  Documents::Get(std::move(path),
                 {this, [onLoadSuccess, onLoadFailed](const Answer<Document>& answer) {
                    if (!answer.ok()) {
                      Log::Info(answer.cancelled() ? "Load task is canceled." : "Load task is faulted.");
                      return onLoadFailed(answer.cancelled());
                    }
                    // If onLoadSuccess throws partway, onLoadFailed runs as well, so a caller can
                    // see both. This is why the lookups below pass their callbacks through
                    // OneOutcome first.
                    Guarded([&] { onLoadSuccess(answer.value); },
                            Unowned{[onLoadFailed] { onLoadFailed(false); }});
                  }});
}

// Writing needs both a friend code and a login. A missing code is refused silently; errorLine is
// logged only when the code is there but the login is not.
bool AuthenticationManager::MayWrite(std::string_view errorLine) const {
  if (!HaveSNSId()) return false;
  if (!HaveUserId()) Log::Error(std::string(errorLine));
  return HaveUserId();
}

namespace {

// Builds the completion shared by the general writes and deletes. The two messages are kept as
// bare pointers until the request ends, so pass string literals or text that lives as long.
OnOutcome WriteCompletion(Object* owner, Action<> onSuccess, Action<> onFailed, const char* canceled,
                          const char* succeeded) {
  return {owner, [onSuccess, onFailed, canceled, succeeded](const Outcome& outcome) {
            if (!outcome.ok()) {
              onFailed();
              return outcome.cancelled()
                         ? Log::Info(canceled)
                         : Log::Error("WriteFirestore task is faulted: " + EnumName(outcome.status));
            }
            Log::Info(succeeded);
            // By now the write has gone through, so a throwing onSuccess is logged but does not
            // lead to onFailed.
            Guarded([&] { onSuccess(); }, {});
          }};
}

}  // namespace

bool AuthenticationManager::WriteFirestore(const std::string& collectionKey, const std::string& docKey,
                                           const FieldTexts& fields, bool merge, Action<> successAction,
                                           Action<> failedAction) {
  return WriteFirestore(collectionKey, docKey, "", "", FieldsOf(fields), merge, std::move(successAction),
                        std::move(failedAction));
}

// Returning false means nothing was sent and neither callback will run. True means the request was
// handed on and its completion reports the result.
bool AuthenticationManager::WriteFirestore(const std::string& collectionKey, const std::string& docKey,
                                           const std::string& innerCollectionKey,
                                           const std::string& innerDocumentKey, Documents::Fields fields,
                                           bool merge, Action<> successAction, Action<> failedAction) {
  if (!MayWrite("WriteFirestore : User need to be logged in")) return false;
  BackendPath path{collectionKey, docKey};
  if (!innerCollectionKey.empty()) path.insert(path.end(), {innerCollectionKey, innerDocumentKey});
  if (!std::ranges::all_of(path, IsPathSegment)) return false;
  const auto done = WriteCompletion(this, std::move(successAction), std::move(failedAction),
                                    "WriteFirestore task is canceled.", "WriteFirestore task is succeed.");
  merge ? Documents::Merge(path, std::move(fields), done) : Documents::Set(path, std::move(fields), done);
  return true;
}

bool AuthenticationManager::DeleteFieldFirestore(const std::string& collectionKey, const std::string& docKey,
                                                 const std::string& fieldName, Action<> successAction,
                                                 Action<> failedAction) {
  if (!MayWrite("WriteFirestore : User need to be logged in") || !IsPathSegment(docKey)) return false;
  Documents::DeleteField(
      {collectionKey, docKey}, fieldName,
      WriteCompletion(this, std::move(successAction), std::move(failedAction),
                      "DeleteFirestore field task is canceled.", "DeleteFirestore field task is succeed."));
  return true;
}

bool AuthenticationManager::DeleteFirestore(const std::string& collectionKey, const std::string& docKey,
                                            const std::string& innerCollectionKey,
                                            const std::string& innerDocumentKey, Action<> successAction,
                                            Action<> failedAction) {
  if (!MayWrite("WriteFirestore : User need to be logged in")) return false;
  // The path has four parts in every case, and an empty inner key fails the check below. This
  // method therefore cannot fall back to deleting the outer document.
  const BackendPath path{collectionKey, docKey, innerCollectionKey, innerDocumentKey};
  if (!std::ranges::all_of(path, IsPathSegment)) return false;
  Documents::Delete(path,
                    WriteCompletion(this, std::move(successAction), std::move(failedAction),
                                    "WriteFirestore task is canceled.", "WriteFirestore task is succeed."));
  return true;
}

// Friend codes and profiles.

bool AuthenticationManager::HaveSNSId() const { return !Strings::IsBlank(snsId); }

// Normalises typed input to digits in dashed groups of four, dropping other characters and digits
// beyond SNSIDWithoutDashLength. "12a345678" becomes "1234-5678". The dash is added only when a
// further digit follows, so "1234" gets no trailing dash. A code that is too short is returned as
// it is, not refused.
std::string AuthenticationManager::MakeSnsID(std::string_view typed) {
  std::string code;
  int digits = 0;
  for (const char c : typed) {
    if (c < '0' || c > '9' || digits == SNSIDWithoutDashLength) continue;
    if (digits > 0 && digits % 4 == 0) code += '-';
    code += c;
    ++digits;
  }
  return code;
}

// Loads the player's own code, nickname and message. onFinish is not called when the login is
// missing, the read fails or the account has changed meanwhile; without a stored code it is passed
// on to GenerateNewSNSID.
void AuthenticationManager::GetMySNSId(Action<> onFinish) {
  if (!HaveUserId()) return Log::Error("Add SNS ID error : User need to be logged in");
  Documents::Get(
      {layout::Profiles, UserId()},
      {this, [this, onFinish, uid = UserId()](const Answer<Document>& answer) {
         if (!answer.ok())
           return Log::Info(answer.cancelled() ? "Get SNS id is canceled." : "Get SNS id is faulted.");
         // The login may have changed while the read was under way; the answer for the former user
         // must not overwrite the present one's data.
         if (uid != UserId()) return;
         const std::string* code = answer.value.FindText(layout::CodeField);
         if (!code) {
           Log::Info("no exist sns key");
           GenerateNewSNSID(onFinish);
           return;
         }
         // Set before UpdateAttendance and AddSNS_sns_id, since the first does nothing without a
         // code and the second writes the reverse entry under this value.
         snsId = *code;
         Log::Info("snsId: " + snsId);
         if (const std::string* nickname = answer.value.FindText(layout::NicknameField))
           snsNickname = *nickname;
         if (const std::string* message = answer.value.FindText(layout::MessageField)) snsMessage = *message;
         onFinish();
         UpdateAttendance();
         // A player whose way back was never written could not be found by code, ever.
         if (IsPathSegment(snsId)) {
           // Only a read that succeeded and found no entry causes a write. A failed read does not
           // show whether the entry is there.
           Documents::Get({layout::CodeOwners, snsId}, {this, [this](const Answer<Document>& reverse) {
                                                          if (reverse.ok() && !reverse.value.exists())
                                                            AddSNS_sns_id();
                                                        }});
         }
       }});
}

// Draws a new code from a shared counter, one request at a time. False means that nothing started,
// and onFinish is then not called.
bool AuthenticationManager::GenerateNewSNSID(Action<> onFinish) {
  if (!NetworkManager::IsNetworkAvailable()) return false;
  if (!HaveUserId()) {
    Log::Error("Get New SNS ID error : User need to be logged in");
    return false;
  }
  if (generateNewSNSIDReq.waitForNewSNSid) return false;
  generateNewSNSIDReq.StartReq();
  // Reading and raising the counter in one transaction keeps two players from getting the same
  // number. With 41 stored, the body returns 42.
  Documents::RunTransaction({layout::CodeCounter, layout::CodeCounterDocument},
                            [](const Document& counter) {
                              const Json& seed = counter.fields[layout::CodeCounterField];
                              // Throwing keeps a missing or non-integer counter from being
                              // replaced by a number made from a default, which could hand out
                              // codes already in use.
                              if (!seed.isInteger())
                                throw std::runtime_error("The friend-code counter is missing");
                              return Documents::Fields{{layout::CodeCounterField, seed.AsInt64() + 1}};
                            },
                            {this, [this, onFinish](const Answer<Json>& answer) {
                               if (answer.ok() && answer.value[layout::CodeCounterField].isInteger()) {
                                 generateNewSNSIDReq.newSnsID =
                                     answer.value[layout::CodeCounterField].AsInt64();
                                 generateNewSNSIDReq.OnSuccess();
                                 Log::Info("new sns id: " + generateNewSNSIDReq.newSnsIdString);
                                 // Only starts the profile write. onFinish below does not wait for
                                 // it and runs after a failure too, so its callee must not assume
                                 // that snsId is set.
                                 AddSNS_uid();
                               } else {
                                 generateNewSNSIDReq.OnFailed();
                               }
                               onFinish();
                             }});
  return true;
}

void AuthenticationManager::AddSNS_uid() {
  if (!HaveUserId()) return Log::Error("Add SNS ID error : User need to be logged in");
  // Copied because StartReq or OnFailed of a later request clears the shared string, while the
  // completion must store the code that was really written.
  const std::string code = generateNewSNSIDReq.newSnsIdString;
  Documents::Set({layout::Profiles, UserId()}, {{layout::CodeField, code}},
                 {this, [this, code](const Outcome& outcome) {
                    if (!outcome.ok())
                      return Log::Info(outcome.cancelled() ? "AddSNS_uid task is canceled."
                                                           : "AddSNS_uid task is faulted.");
                    // snsId changes only once the profile is written, and before AddSNS_sns_id,
                    // which prefers it to the generated string. Nickname and message are emptied
                    // because the profile was just set with the code as its only field. Should the
                    // reverse write fail, a later GetMySNSId finds the entry missing and writes it
                    // again.
                    snsId = code;
                    snsNickname.clear();
                    snsMessage.clear();
                    AddSNS_sns_id();
                    Log::Info("AddSNS_uid task is succeed.");
                  }});
}

void AuthenticationManager::AddSNS_sns_id() {
  if (!HaveUserId()) return Log::Error("Add SNS ID error : User need to be logged in");
  const std::string code = HaveSNSId() ? snsId : generateNewSNSIDReq.newSnsIdString;
  // Also stops the case where neither source holds a code, as the empty string is no path segment.
  if (!IsPathSegment(code)) return;
  Documents::Set({layout::CodeOwners, code}, {{layout::CodeOwnerField, UserId()}},
                 Unowned{[](const Outcome& outcome) {
                   Log::Info(outcome.ok()          ? "AddSNS_sns_id task is succeed."
                             : outcome.cancelled() ? "AddSNS_sns_id task is canceled."
                                                   : "AddSNS_sns_id task is faulted.");
                 }});
}

// Takes two reads: the code leads to a user id, the user id to the profile. The code must have the
// dashed form under which AddSNS_sns_id stored it.
void AuthenticationManager::FindUserBySnsId(const std::string& code, OnUserFound onSuccess,
                                            Action<const std::string&> onFailed) {
  // Has to come before the lambdas below, which capture copies of both callbacks.
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) {
    Log::Error("FindUserBySnsId : User need to be logged in");
    return onFailed(LookupError);
  }
  // A typed code must not reach another path than a code's.
  if (!IsPathSegment(code)) return onFailed(NotFound);
  LoadFromFirestore(layout::CodeOwners, code,
                    {this,
                     [this, onSuccess, onFailed](const Document& document) {
                       const std::string* uid = document.FindText(layout::CodeOwnerField);
                       // An entry without an owner field is reported as not found rather than as
                       // an error.
                       if (!uid) return onFailed(NotFound);
                       FindUserByUId(*uid, onSuccess, onFailed);
                     }},
                    {this, [onFailed] { onFailed(LookupError); }});
}

void AuthenticationManager::FindUserByUId(const std::string& uid, OnUserFound onSuccess,
                                          Action<const std::string&> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId()) {
    Log::Error("FindUserByUId : User need to be logged in");
    return onFailed(LookupError);
  }
  // The id may come from a stored document through FindUserBySnsId, so it is checked here like
  // typed input.
  if (!IsPathSegment(uid)) return onFailed(NotFound);
  LoadFromFirestore(layout::Profiles, uid,
                    {this,
                     [uid, onSuccess, onFailed](const Document& document) {
                       if (!document.exists()) return onFailed(NotFound);
                       std::map<std::string, std::string> profile;
                       for (const auto& [name, text] : TextsOf(document)) profile[name] = text;
                       onSuccess(uid, profile);
                     }},
                    {this, [onFailed] { onFailed(LookupError); }});
}

// The length limits are inclusive and a name outside them is refused, not shortened; testMode
// skips only this check. On false neither callback runs.
bool AuthenticationManager::ChangeNickname(const std::string& nickname, bool testMode, Action<> onSuccess,
                                           Action<> onFailed) {
  if (!HaveSNSId()) return false;
  const int length = Strings::Length16(nickname);
  if (!testMode && (length < MinNickNameLength || length > MaxNickNameLength)) return false;
  if (!HaveUserId()) {
    Log::Error("ChangeNickname : User need to be logged in");
    return false;
  }
  Documents::Update({layout::Profiles, UserId()}, {{layout::NicknameField, nickname}},
                    {this, [this, nickname, onSuccess, onFailed](const Outcome& outcome) {
                       if (!outcome.ok()) {
                         onFailed();
                         return Log::Info(outcome.cancelled() ? "UpdateSNS_nincname task is canceled."
                                                              : "UpdateSNS_nincname task is faulted.");
                       }
                       // The cached name changes only after the backend accepted it, and before
                       // onSuccess, so the callback already sees the new one.
                       snsNickname = nickname;
                       Guarded([&] { onSuccess(); }, {});
                       Log::Info("UpdateSNS_nincname task is succeed.");
                     }});
  return true;
}

bool AuthenticationManager::ChangeMessage(const std::string& message, Action<> onSuccess, Action<> onFailed) {
  if (!HaveSNSId()) return false;
  if (!HaveUserId()) {
    Log::Error("ChangeMessage : User need to be logged in");
    return false;
  }
  // Unlike a nickname, a message that is too long is shortened. The same cut text is sent and
  // later cached, so both copies agree.
  const std::string cut = Strings::Left16(message, MaxProfileDescLength);
  Documents::Update({layout::Profiles, UserId()}, {{layout::MessageField, cut}},
                    {this, [this, cut, onSuccess, onFailed](const Outcome& outcome) {
                       if (!outcome.ok()) {
                         Log::Info(outcome.cancelled() ? "UpdateSNS_nincname task is canceled."
                                                       : "UpdateSNS_nincname task is faulted.");
                         return onFailed();
                       }
                       snsMessage = cut;
                       Log::Info("UpdateSNS_nincname task is succeed.");
                       Guarded([&] { onSuccess(); }, {});
                     }});
  return true;
}

// Stores the current day by the device's local time zone in the profile. The outcome is not
// followed: true says only that the update was issued.
bool AuthenticationManager::UpdateAttendance() {
  if (!HaveSNSId() || !HaveUserId()) return false;
  const std::string today = NetworkManager::GetCurrentTime().ToLocalTime().ToString("yyyy-MM-dd");
  Documents::Update({layout::Profiles, UserId()}, {{layout::AttendanceDateField, today}}, {});
  return true;
}

// Hands over a friend's save as the stored text, without parsing it. A missing login, an unusable
// id, a failed read and an absent save all end in onFailed, which carries no reason.
void AuthenticationManager::LoadFriendData(const std::string& userId, Action<const std::string&> onSuccess,
                                           Action<> onFailed) {
  OneOutcome(onSuccess, onFailed);
  if (!HaveUserId() || !IsPathSegment(userId)) return onFailed();
  LoadFromFirestore(USER_KEY, userId,
                    {this,
                     [onSuccess, onFailed](const Document& document) {
                       const std::string* save = document.FindText(SAVE_KEY);
                       if (!save) {
                         Log::Warning("No Friend Data ");
                         return onFailed();
                       }
                       // If this throws, the log line below is skipped and the guard in
                       // ReadSocialDocument takes the failure path, after onSuccess has already
                       // begun.
                       onSuccess(*save);
                       Log::Info("Load friend data is succeed");
                     }},
                    onFailed);
}

}  // namespace pt
