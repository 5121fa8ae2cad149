#include "backend/Service.h"

#include <chrono>
#include <random>
#include <thread>

#include "backend/ChatTree.h"
#include "backend/DocumentLayout.h"
#include "backend/Limits.h"
#include "backend/Pictures.h"
#include "backend/Refusal.h"
#include "backend/Schema.h"
#include "backend/StartingData.h"
#include "platform/base/Clock.h"
#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"

namespace pt::backend {

namespace {

// A damaged file would refuse every request for good, so it is set aside and a new one begins. The old file
// keeps the cloud copies it held; each device still has its own save, which the game uploads again.
std::filesystem::path DatabaseFileIn(const std::filesystem::path& folder);

std::unique_ptr<Database> Open(const ServiceOptions& options) {
  if (!options.database.empty()) return Database::ConnectTo(options.database);
  return std::make_unique<Database>(DatabaseFileIn(options.folder));
}

std::filesystem::path DatabaseFileIn(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "backend.db";
  try {
    Database(file).CheckWhole();
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    Log::Error(
        Format("The backend's database is damaged ({0}). It was set aside as {1}, with the cloud copies "
               "of saves it held, and a new one was begun; the saves on devices are untouched",
               error.what(), Database::SetAside(file).string()));
  }
  return file;
}

bool OnlyReads(Operation operation) {
  using enum Operation;
  return operation == GetTime || operation == GetDocument || operation == QueryDocuments ||
         operation == ReadTree || operation == GetFile;
}

// Such a request writes only at its last step, so a refusal leaves nothing of it to undo.
bool WritesADocument(Operation operation) {
  using enum Operation;
  return operation == SetDocument || operation == MergeDocument || operation == UpdateDocument ||
         operation == DeleteDocument;
}

// A sign-in is refused, if at all, before it writes: for the credential, which is checked first.
bool RefusedOnlyBeforeWriting(Operation operation) {
  using enum Operation;
  return WritesADocument(operation) || operation == SignInAnonymously || operation == SignInWithCredential;
}

// A profile that names its friend code files the way back from it too, in the same transaction.
bool ClaimsACode(const Request& request) {
  return request.path.size() == 2 && request.path[0] == layout::Profiles;
}

// A named write is remembered as done in the same transaction.
bool NamesItself(const Request& request) { return request.body["writeId"].isString(); }

const std::string& SignedInUid(const Caller& caller) {
  if (caller.uid().empty()) throw Refusal(Status::Unauthenticated, "Nobody is signed in");
  return caller.uid();
}

// As ToJsonText writes it, built without the text.
Json Describe(const Account& account) {
  Json::Array providers(account.providers.begin(), account.providers.end());
  return Json::Members{
      {"uid", account.uid}, {"displayName", account.displayName}, {"providers", std::move(providers)}};
}

// A notice holds less than 8000 bytes. A listener below a shortened path still hears the change, as the
// change of a node includes those below it.
std::string NoticeOf(std::string path) {
  constexpr size_t MaxNoticeBytes = 7000;
  while (path.size() > MaxNoticeBytes) path.resize(path.rfind('/', MaxNoticeBytes));
  return path;
}

// Ends a transaction whose one request was refused, undoing what it wrote.
struct Undone {};

// Servers on one database each try again when their transactions meet.
constexpr int MaxAttempts = 20;

// Apart by a random while, so that the same two do not meet again.
void PauseBeforeAttempt(int attempt) {
  static thread_local std::minstd_rand draw(std::random_device{}());
  const int most = std::min(1 << attempt, 64) * 1000;
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(100, most)(draw)));
}

}  // namespace

Service::Service(ServiceOptions given)
    : options(std::move(given)),
      database_(Open(options)),
      accounts(*database_, options.uidSalt, options.sessionLifetime) {
  if (options.manyPlayers && !database_->isServer()) {
    // 32 MB of pages rather than 2, and a checkpoint once the journal holds 40 MB rather than 4: a page
    // written again and again then goes into the file once a checkpoint rather than many times.
    database_->Run("PRAGMA cache_size = -32768");
    database_->Run("PRAGMA wal_autocheckpoint = 10000");
  }
  if (!options.prepare) return;
  // Servers that start together on a new database may make the same table at once.
  for (int attempt = 1;; ++attempt) {
    try {
      database_->Transaction([this] {
        CreateSchema(*database_);
        if (!options.startingData.empty()) PublishStartingData(*database_, options.startingData);
      });
      return;
    } catch (const DatabaseError& error) {
      if (!database_->isServer() || attempt == MaxAttempts) throw;
    }
  }
}

Response Service::Handle(const Request& request) { return Answer({&request, 1}, false).at(0); }
std::vector<Response> Service::HandleAll(std::span<const Request> requests) {
  return Answer(requests, false);
}
Response Service::HandleForOperator(const Request& request) { return Answer({&request, 1}, true).at(0); }

void Service::CloseSessionsOf(const std::string& uid) {
  database_->Transaction([&] {
    accounts.CloseSessionsOf(uid);
    EndSessions(false);
  });
  EndSessions(true);
}

// While the database server is out of reach, as when it restarts, every request is answered as one made
// without a network, and the connection is made again at the next request, at most twice a second. Work
// that met the break is tried again on the new connection, unless it may have been committed meanwhile.
std::vector<Response> Service::Answer(std::span<const Request> requests, bool forOperator) {
  const bool reads =
      std::ranges::all_of(requests, [](const Request& request) { return OnlyReads(request.operation); });
  for (int attempt = 1;; ++attempt) {
    if (database_->lost() && !Reconnect()) break;
    try {
      auto responses = AnswerConnected(requests, forOperator);
      EndSessions(true);
      return responses;
    } catch (const DatabaseError& error) {
      EndSessions(true);
      changedTrees.clear();
      documents.Undone();
      Log::Warning(Format("The database server is out of reach: {0}", error.what()));
      if ((error.maybeDone && !reads) || attempt == 2) break;
    }
  }
  return std::vector<Response>(requests.size(),
                               {Status::Unavailable, "The database is out of reach: try again in a moment"});
}

bool Service::Reconnect() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastReconnect < std::chrono::milliseconds(500)) return false;
  lastReconnect = now;
  if (!database_->Reconnect()) return false;
  Log::Info("The database server is back: connected again");
  return true;
}

std::vector<Response> Service::AnswerConnected(std::span<const Request> requests, bool forOperator) {
  std::vector<Response> responses(requests.size());
  // Reads see only what is committed.
  if (std::ranges::all_of(requests, [](const Request& request) { return OnlyReads(request.operation); })) {
    for (size_t i = 0; i < requests.size(); ++i) responses[i] = AnswerOne(requests[i], forOperator, false);
    documents.Committed();
    return responses;
  }
  // On a server, a document write alone needs no transaction: its one statement that writes commits it,
  // which spares the round trips of beginning and ending one.
  const bool ownStatement = requests.size() == 1 && database_->isServer() &&
                            WritesADocument(requests[0].operation) && !ClaimsACode(requests[0]) &&
                            !NamesItself(requests[0]);
  for (int attempt = 1;; ++attempt) {
    changedTrees.clear();
    documents.Undone();
    try {
      if (ownStatement) {
        responses[0] = AnswerOne(requests[0], forOperator, false);
        responses[0].status == Status::Ok ? documents.Committed() : documents.Undone();
        return responses;
      }
      database_->Transaction([&] {
        // A request alone needs no savepoint: its refusal undoes the whole transaction.
        const bool alone = requests.size() == 1;
        for (size_t i = 0; i < requests.size(); ++i)
          responses[i] = AnswerOne(requests[i], forOperator, !alone);
        if (alone && responses[0].status != Status::Ok) throw Undone();
        if (database_->isServer()) {
          for (const std::string& path : changedTrees) database_->Notify(TreeChannel, NoticeOf(path));
        }
      });
      break;
    } catch (const Undone&) {
      changedTrees.clear();
      documents.Undone();
      return responses;
    } catch (const DatabaseError& error) {
      if (error.lost) throw;
      documents.Undone();
      if (error.conflict && attempt < MaxAttempts) {
        PauseBeforeAttempt(attempt);
        continue;
      }
      changedTrees.clear();
      const Response failed{error.conflict ? Status::Aborted : Status::Unavailable,
                            "The backend could not keep the change: " + std::string(error.what())};
      std::ranges::fill(responses, failed);
      return responses;
    }
  }
  documents.Committed();
  Announce();
  return responses;
}

void Service::Announce() {
  if (database_->isServer() || !options.onTreeChanged) return;
  for (const std::string& path : std::exchange(changedTrees, {})) options.onTreeChanged(path);
}

Response Service::AnswerOne(const Request& request, bool forOperator, bool inTransaction) {
  const size_t changesBefore = changedTrees.size();
  // On a database server, a document write first tries what the cache remembers, without reading; when
  // that does not go through as it is, the write is read and judged again from what is stored.
  bool remembering = options.cache && database_->isServer() && WritesADocument(request.operation) &&
                     request.operation != Operation::DeleteDocument && !request.asOperator && !forOperator;
  for (int attempt = 1;; ++attempt) {
    Response response;
    std::string uid;
    accounts.MayCreate(request.mayMakeAccount);
    accounts.TakeCreated();
    const auto work = [&] {
      CheckPath(request.path);
      CheckText(request.body);
      documents.ForgetLoaded();
      const uint64_t epoch = options.cache ? options.cache->SessionEpoch() : 0;
      const std::string hash = Accounts::HashOfToken(request.token);
      if (WritesADocument(request.operation) && !hash.empty() && request.path.size() >= 2 &&
          request.path.size() % 2 == 0) {
        if (remembering) {
          const int64_t now = Clock::TrueUtcNow().Ticks();
          const auto remembered = documents.LoadRemembered(hash, request.path, now,
                                                           now + options.sessionLifetime.Ticks() / 10 * 9);
          remembering = remembered.has_value();
          if (remembering) uid = *remembered;
        }
        if (!remembering) {
          const auto session = documents.LoadWithSession(hash, request.path);
          uid = session ? accounts.UidOfSession(hash, session->first, session->second) : "";
          if (!uid.empty() && options.cache) options.cache->KeepSession(hash, {uid, session->second}, epoch);
        }
      } else {
        int64_t expires = 0;
        uid = accounts.UidOfSession(request.token, &expires);
        if (!uid.empty()) KnowSession(request.token, uid, expires, epoch);
      }
      if (request.asOperator && !forOperator && !IsOperator(uid))
        throw Refusal(Status::PermissionDenied,
                      "Only an operator account of a development server may operate");
      response.body =
          Run(forOperator || request.asOperator ? Caller::Operator() : Caller(uid, options.rules), request);
    };
    // A session that ended is forgotten at once, whatever became of the request.
    struct Ending {
      Service& service;
      ~Ending() { service.EndSessions(false); }
    } ending{*this};
    try {
      const bool undoable =
          !RefusedOnlyBeforeWriting(request.operation) || ClaimsACode(request) || NamesItself(request);
      inTransaction&& undoable ? database_->Savepoint(work) : work();
      response.madeAccount = accounts.TakeCreated();
      return response;
    } catch (const NotAsRemembered&) {
      remembering = false;
    } catch (const ChangedMeanwhile&) {
      // Read again and judged again: the rules may see it differently now.
      if (attempt == MaxAttempts) return {Status::Aborted, "The document kept changing meanwhile"};
      if (attempt > 1) PauseBeforeAttempt(attempt);
    } catch (const Refusal& refusal) {
      changedTrees.resize(changesBefore);
      // What the cache remembered may be out of date: only what is stored may refuse a write.
      if (std::exchange(remembering, false)) continue;
      // This tells a game whose session has ended to sign in again.
      const bool expired =
          refusal.status == Status::PermissionDenied && !request.token.empty() && uid.empty();
      return {expired ? Status::Unauthenticated : refusal.status, refusal.what()};
    } catch (const JsonError& error) {
      changedTrees.resize(changesBefore);
      return {Status::InvalidArgument, error.what()};
    } catch (const DatabaseError& error) {
      if (error.conflict || error.lost) throw;
      changedTrees.resize(changesBefore);
      return {Status::Internal, error.what()};
    } catch (const std::exception& error) {
      changedTrees.resize(changesBefore);
      return {Status::Internal, error.what()};
    }
  }
}

Json Service::Run(const Caller& caller, const Request& request) {
  switch (request.operation) {
    case Operation::GetTime: return Json::Members{{"ticks", Clock::TrueUtcNow().Ticks()}};
    case Operation::SignInAnonymously:
      if (!options.anonymousSignIn)
        throw Refusal(Status::PermissionDenied,
                      "This server takes no anonymous sign-in: sign in with the game service");
      return SignIn({.uid = accounts.Create()}, request.token, true);
    case Operation::SignInWithCredential:
      return SignIn(accounts.FindOrCreate(CheckCredential(request.body), caller.uid()), request.token, false);
    case Operation::LinkCredential:
      accounts.Link(CheckCredential(request.body), SignedInUid(caller));
      return Json::Members{{"account", Describe(accounts.Describe(caller.uid()))}};
    case Operation::SignOut: accounts.CloseSession(request.token); return {};
    case Operation::DeleteAccount: accounts.Delete(SignedInUid(caller)); return {};
    case Operation::GetDocument: return documents.Get(caller, request.path);
    case Operation::SetDocument:
    case Operation::MergeDocument:
    case Operation::UpdateDocument:
    case Operation::DeleteDocument: documents.Write(caller, request); return {};
    case Operation::QueryDocuments: return documents.Query(caller, request.path, request.body);
    case Operation::ReadTree: return Json::Members{{"value", trees.Read(caller, request.path)}};
    case Operation::UpdateTree: UpdateTree(caller, request); return {};
    case Operation::GetFile: return GetFile(caller, request);
    case Operation::PutFile: PutFile(caller, request); return {};
    case Operation::Report: Report(caller, request); return {};
  }
  throw Refusal(Status::InvalidArgument, "Unknown operation");
}

bool Service::IsOperator(const std::string& uid) const {
  return !uid.empty() && std::ranges::find(options.operators, uid) != options.operators.end();
}

Identity Service::CheckCredential(const Json& credential) const {
  const std::string& provider = credential["provider"].AsString();
  CheckKey(provider);
  const auto identity = options.checkCredential
                            ? options.checkCredential(provider, credential["proof"].AsString())
                            : std::nullopt;
  if (!identity) throw Refusal(Status::Unauthenticated, "The credential was not accepted");
  return *identity;
}

Json Service::SignIn(const Account& account, const std::string& oldToken, bool newAccount) {
  // The old session of the same account stays open, as requests made with it may still be on their way.
  if (!oldToken.empty() && accounts.UidOfSession(oldToken) != account.uid) accounts.CloseSession(oldToken);
  std::string token = accounts.OpenSession(account.uid, newAccount);
  EndSessions(false);
  // Nobody can have ended a session whose token is not yet given out.
  if (options.cache) {
    KnowSession(token, account.uid, (Clock::TrueUtcNow() + options.sessionLifetime).Ticks(),
                options.cache->SessionEpoch());
  }
  return Json::Members{{"token", std::move(token)}, {"account", Describe(account)}};
}

// The server counts a request against the account whose session it knows, and this is how it knows them.
void Service::KnowSession(const std::string& token, const std::string& uid, int64_t expires, uint64_t epoch) {
  if (!options.cache) return;
  const std::string hash = Accounts::HashOfToken(token);
  if (const auto known = options.cache->FindSession(hash);
      !known || known->uid != uid || known->expires < expires)
    options.cache->KeepSession(hash, {uid, expires}, epoch);
}

// Forgotten at once, so that nothing is counted against the account any longer, and again once the work is
// committed or undone. The other servers on a database hear of it when the transaction commits.
void Service::EndSessions(bool over) {
  Accounts::Ended now = accounts.TakeEnded();
  const auto tell = [&](const std::string& payload) {
    if (!database_->isServer() || database_->lost()) return;
    try {
      database_->Notify(SessionChannel, payload);
    } catch (const DatabaseError& error) {
      // The work fails with it, and so the session did not end.
      Log::Warning(Format("A session's end could not be announced: {0}", error.what()));
    }
  };
  for (const std::string& hash : now.sessions) {
    tell(hash);
    ended.sessions.push_back(hash);
  }
  for (const std::string& uid : now.accounts) {
    tell(AccountNotice + uid);
    ended.accounts.push_back(uid);
  }
  std::ranges::move(now.expired, std::back_inserter(ended.expired));
  if (!options.cache) {
    ended = {};
    return;
  }
  for (const std::string& hash : ended.sessions) options.cache->ForgetSession(hash);
  for (const std::string& hash : ended.expired) options.cache->ForgetSession(hash);
  for (const std::string& uid : ended.accounts) options.cache->ForgetSessionsOf(uid);
  if (over) ended = {};
}

void Service::UpdateTree(const Caller& caller, const Request& request) {
  const Json& children = request.body["children"];
  if (!caller.isOperator()) CheckSize(children.Dump().size(), MaxTreeWriteBytes, "value");
  const std::vector<std::string> oldest = CheckChatWrite(caller, request.path, children, trees, [&] {
    const Json profile = documents.Get(Caller::Operator(), {layout::Profiles, caller.uid()});
    const Json& code = profile["fields"][layout::CodeField];
    return code.isString() ? code.AsString() : "";
  });
  for (const std::string& key : oldest) {
    Path line = request.path;
    line.push_back(key);
    trees.Set(Caller::Operator(), line, Json());
    changedTrees.push_back(JoinPath(line));
  }
  for (const auto& [key, value] : children.members()) {
    Path child = request.path;
    child.push_back(key);
    trees.Set(caller, child, value);
    changedTrees.push_back(JoinPath(child));
  }
  // What a player keeps under their own node, such as their audit log, is capped too.
  const auto own = std::ranges::find(request.path, caller.uid());
  if (caller.isOperator() || caller.uid().empty() || own == request.path.end()) return;
  const std::string node = JoinPath({request.path.begin(), own + 1});
  const auto count =
      database_->Run("SELECT COUNT(*) FROM leaves WHERE path > ? AND path < ?", {node + "/", node + "0"});
  CheckSize(static_cast<size_t>(count.at(0).Integer(0)), MaxLeavesPerPlayer,
            "number of entries of the player");
}

Json Service::GetFile(const Caller& caller, const Request& request) {
  caller.Demand(Read, Store::Files, request.path);
  const auto rows = database_->Run("SELECT content FROM files WHERE path = ?", {JoinPath(request.path)});
  if (rows.empty()) throw Refusal(Status::NotFound, "There is no file " + JoinPath(request.path));
  // A picture is read no further than a game would.
  size_t limit = static_cast<size_t>(std::max(request.body["maxBytes"].AsInt(), 0));
  if (IsPicturePath(request.path)) limit = std::min(limit, MaxPictureBytes);
  CheckSize(rows[0].Blob(0).size(), limit, "file");
  return Json::Members{{"content", Crypto::ToBase64(rows[0].Blob(0))}};
}

void Service::PutFile(const Caller& caller, const Request& request) {
  const std::string path = JoinPath(request.path);
  const bool exists = !database_->Run("SELECT 1 FROM files WHERE path = ?", {path}).empty();
  caller.Demand(exists ? Change : Create, Store::Files, request.path);
  Bytes content;
  try {
    content = Crypto::FromBase64(request.body["content"].AsString());
  } catch (const std::runtime_error& error) {
    throw Refusal(Status::InvalidArgument, error.what());
  }
  CheckSize(content.size(), MaxFileBytes, "file");
  CheckPicture(request.path, content);
  database_->Run(
      "INSERT INTO files VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET content = excluded.content",
      {path, content});
}

// A sink skips an oversized entry rather than losing the batch, and keeps at most its cap of entries. Beyond
// that the oldest go of whoever holds the most, so that each caller keeps a share, and a flood pushes out
// the flooder's own entries first.
void Service::Report(const Caller& caller, const Request& request) {
  caller.Demand(Create, Store::Reports, request.path);
  const std::string sink = JoinPath(request.path);
  const Json::Array& entries = request.body["entries"].items();
  CheckSize(entries.size(), MaxReportsPerRequest, "number of entries");
  for (const Json& entry : entries) {
    const std::string text = entry.Dump();
    if (text.size() > MaxReportBytes) continue;
    database_->Run(
        "INSERT INTO reports VALUES (?, ?, ?, ?, ?)",
        {sink, NextNumber(*database_, "reports/" + sink), caller.uid(), Clock::TrueUtcNow().Ticks(), text});
  }
  std::vector<std::pair<int64_t, std::string>> held;
  int64_t count = 0;
  for (const auto& row :
       database_->Run("SELECT COUNT(*), uid FROM reports WHERE sink = ? GROUP BY uid", {sink})) {
    held.emplace_back(row.Integer(0), row.Text(1));
    count += row.Integer(0);
  }
  int64_t excess = count - MaxReportsPerSink;
  if (excess <= 0) return;
  // The lowest share that the largest can be cut to: every holder above it goes down to it, and what is
  // still beyond the cap goes one entry each from those at it.
  std::ranges::sort(held, std::greater());
  const auto beyond = [&](int64_t level) {
    int64_t sum = 0;
    for (const auto& [number, uid] : held) sum += std::max<int64_t>(number - level, 0);
    return sum;
  };
  int64_t low = 0;
  int64_t high = held.front().first;
  while (low < high) {
    const int64_t middle = (low + high) / 2;
    beyond(middle) <= excess ? high = middle : low = middle + 1;
  }
  excess -= beyond(low);
  for (const auto& [number, uid] : held) {
    int64_t going = std::max<int64_t>(number - low, 0);
    if (number >= low && excess > 0 && low > 0) {
      ++going;
      --excess;
    }
    if (going == 0) continue;
    database_->Run(
        "DELETE FROM reports WHERE sink = ? AND uid = ? AND number <= (SELECT number FROM reports WHERE sink "
        "= "
        "? AND uid = ? ORDER BY number LIMIT 1 OFFSET ?)",
        {sink, uid, sink, uid, going - 1});
  }
}

}  // namespace pt::backend
