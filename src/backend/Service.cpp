#include "backend/Service.h"

#include "backend/Limits.h"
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

const std::string& SignedInUid(const Caller& caller) {
  if (caller.uid().empty()) throw Refusal(Status::Unauthenticated, "Nobody is signed in");
  return caller.uid();
}

Json Describe(const Account& account) { return Json::Parse(ToJsonText(account)); }

}  // namespace

Service::Service(ServiceOptions given)
    : options(std::move(given)),
      database(DatabaseFileIn(options.folder)),
      accounts(database,
               options.uidSalt.empty() ? Crypto::ToHex(Crypto::SecureRandom(16)) : options.uidSalt) {
  database.Transaction([this] {
    CreateSchema(database);
    if (!options.startingData.empty()) PublishStartingData(database, options.startingData);
  });
}

Response Service::Handle(const Request& request) { return Answer(request, false); }
Response Service::HandleForOperator(const Request& request) { return Answer(request, true); }

Response Service::Answer(const Request& request, bool forOperator) {
  Response response;
  std::string uid;
  const auto work = [&] {
    CheckPath(request.path);
    uid = accounts.UidOfSession(request.token);
    response.body = Run(forOperator ? Caller::Operator() : Caller(uid, options.rules), request);
  };
  try {
    OnlyReads(request.operation) ? work() : database.Transaction(work);
    return response;
  } catch (const Refusal& refusal) {
    // This tells a game whose session has ended to sign in again.
    const bool expired = refusal.status == Status::PermissionDenied && !request.token.empty() && uid.empty();
    return {expired ? Status::Unauthenticated : refusal.status, refusal.what()};
  } catch (const JsonError& error) {
    return {Status::InvalidArgument, error.what()};
  } catch (const std::exception& error) {
    return {Status::Internal, error.what()};
  }
}

Json Service::Run(const Caller& caller, const Request& request) {
  switch (request.operation) {
    case Operation::GetTime: return Json::Members{{"ticks", Clock::TrueUtcNow().Ticks()}};
    case Operation::SignInAnonymously: return SignIn(accounts.Create(), request.token);
    case Operation::SignInWithCredential:
      return SignIn(accounts.FindOrCreate(CheckCredential(request.body), caller.uid()), request.token);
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

Identity Service::CheckCredential(const Json& credential) const {
  const std::string& provider = credential["provider"].AsString();
  CheckKey(provider);
  const auto identity = options.checkCredential
                            ? options.checkCredential(provider, credential["proof"].AsString())
                            : std::nullopt;
  if (!identity) throw Refusal(Status::Unauthenticated, "The credential was not accepted");
  return *identity;
}

Json Service::SignIn(const std::string& uid, const std::string& oldToken) {
  // The old session of the same account stays open, as requests made with it may still be on their way.
  if (accounts.UidOfSession(oldToken) != uid) accounts.CloseSession(oldToken);
  return Json::Members{{"token", accounts.OpenSession(uid)}, {"account", Describe(accounts.Describe(uid))}};
}

void Service::UpdateTree(const Caller& caller, const Request& request) {
  const Json& children = request.body["children"];
  if (!caller.isOperator()) CheckSize(children.Dump().size(), MaxTreeWriteBytes, "value");
  for (const auto& [key, value] : children.members()) {
    Path child = request.path;
    child.push_back(key);
    trees.Set(caller, child, value);
  }
}

Json Service::GetFile(const Caller& caller, const Request& request) {
  caller.Demand(Read, Store::Files, request.path);
  const auto rows = database.Run("SELECT content FROM files WHERE path = ?", {JoinPath(request.path)});
  if (rows.empty()) throw Refusal(Status::NotFound, "There is no file " + JoinPath(request.path));
  CheckSize(rows[0].Blob(0).size(), static_cast<size_t>(std::max(request.body["maxBytes"].AsInt(), 0)),
            "file");
  return Json::Members{{"content", Crypto::ToBase64(rows[0].Blob(0))}};
}

void Service::PutFile(const Caller& caller, const Request& request) {
  const std::string path = JoinPath(request.path);
  const bool exists = !database.Run("SELECT 1 FROM files WHERE path = ?", {path}).empty();
  caller.Demand(exists ? Change : Create, Store::Files, request.path);
  const Bytes content = Crypto::FromBase64(request.body["content"].AsString());
  CheckSize(content.size(), MaxFileBytes, "file");
  database.Run("INSERT INTO files VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET content = excluded.content",
               {path, content});
}

// A sink keeps only its newest entries, and skips an oversized one rather than losing the batch.
void Service::Report(const Caller& caller, const Request& request) {
  caller.Demand(Create, Store::Reports, request.path);
  const std::string sink = JoinPath(request.path);
  const Json::Array& entries = request.body["entries"].items();
  CheckSize(entries.size(), MaxReportsPerRequest, "number of entries");
  int64_t newest = 0;
  for (const Json& entry : entries) {
    const std::string text = entry.Dump();
    if (text.size() > MaxReportBytes) continue;
    newest = NextNumber(database, "reports/" + sink);
    database.Run("INSERT INTO reports VALUES (?, ?, ?, ?, ?)",
                 {sink, newest, caller.uid(), Clock::TrueUtcNow().Ticks(), text});
  }
  database.Run("DELETE FROM reports WHERE sink = ? AND number <= ?", {sink, newest - MaxReportsPerSink});
}

}  // namespace pt::backend
