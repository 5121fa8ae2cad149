#include "backend/DocumentStore.h"

#include <algorithm>
#include <map>

#include "backend/DocumentCache.h"
#include "backend/DocumentLayout.h"
#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/Schema.h"
#include "platform/base/Clock.h"
#include "platform/base/Record.h"
#include "platform/storage/Database.h"

namespace pt::backend {

struct QueryTerms {
  std::string field;
  Comparison comparison = Comparison::Any;
  Json value;
  bool descending = false;
  int limit = MaxQueryResults;

  RECORD_FIELDS(field, comparison, value, descending, limit)
};

namespace {

std::string CollectionOf(const Path& path) {
  if (path.empty() || path.size() % 2 != 0)
    throw Refusal(Status::InvalidArgument, "The path names no document");
  return JoinPath({path.begin(), path.end() - 1});
}

// Numbers sort before texts. Integers are compared as integers, since tick counts do not fit a double.
std::partial_ordering Compare(const Json& a, const Json& b) {
  if (a.isInteger() && b.isInteger()) return a.AsInt64() <=> b.AsInt64();
  if (a.isNumber() && b.isNumber()) return a.AsDouble() <=> b.AsDouble();
  if (a.isString() && b.isString()) return a.AsString() <=> b.AsString();
  return a.isString() <=> b.isString();
}

bool Selects(const QueryTerms& terms, const Json& value) {
  if (!value.isNumber() && !value.isString()) return false;
  switch (terms.comparison) {
    case Comparison::Any: return true;
    case Comparison::Equal: return !terms.value.isNull() && Compare(value, terms.value) == 0;
    case Comparison::Greater: return Compare(value, terms.value) > 0;
    case Comparison::Less: return Compare(value, terms.value) < 0;
  }
  throw Refusal(Status::InvalidArgument, "Unknown comparison");
}

// In the game's file the versions count up. A server takes the time in microseconds, or one more than the
// old version, so that servers on one database never wait for one another's counter, a write needs no row
// of the counter's, and a deleted document's version is not given again.
int64_t NextVersion(Database& database, int64_t old, bool fromClock) {
  if (!fromClock) return NextNumber(database, "versions");
  return std::max(old + 1, Clock::TrueUtcNow().Ticks() / 10);
}

}  // namespace

// A stored document's fields are never an empty text, so an empty one stands for "as remembered".
int64_t DocumentStore::RememberedVersion(const std::string& path) {
  if (!cache) return -1;
  const auto remembered = cache->Find(path);
  return remembered ? remembered->version : -1;
}

Json DocumentStore::FieldsOf(const Path& path, int64_t version, const std::string& text) {
  const std::string joined = JoinPath(path);
  if (text.empty() && cache) {
    const auto remembered = cache->Find(joined);
    if (remembered && remembered->version == version) return *remembered->fields;
    // Pushed out of the cache meanwhile: read again.
    const auto rows =
        database.Run("SELECT fields FROM documents WHERE collection = ? AND id = ? AND version = ?",
                     {CollectionOf(path), path.back(), version});
    if (rows.empty() || rows[0].Text(0).empty()) throw ChangedMeanwhile();
    return FieldsOf(path, version, rows[0].Text(0));
  }
  Json fields = Json::Parse(text);
  Stage(joined, version, fields, text.size());
  return fields;
}

void DocumentStore::Stage(const std::string& path, int64_t version, const Json& fields, size_t bytes) {
  if (cache) staged.push_back({path, version, fields, bytes});
}

void DocumentStore::Committed() {
  if (cache) {
    for (Staged& entry : staged) cache->Keep(entry.path, entry.version, std::move(entry.fields), entry.bytes);
  }
  staged.clear();
}

DocumentStore::Document DocumentStore::Load(const Path& path) {
  const std::string collection = CollectionOf(path);
  const std::string joined = JoinPath(path);
  const auto rows = database.Run(
      "SELECT version, CASE WHEN version = ? THEN '' ELSE fields END FROM documents"
      " WHERE collection = ? AND id = ?",
      {RememberedVersion(joined), collection, path.back()});
  if (rows.empty()) return {.id = path.back()};
  return {path.back(), rows[0].Integer(0), FieldsOf(path, rows[0].Integer(0), rows[0].Text(1))};
}

std::pair<DocumentStore::Document, Json> DocumentStore::LoadBeside(const Path& path, const Path& beside) {
  const std::string collection = CollectionOf(path);
  const std::string besideCollection = CollectionOf(beside);
  const std::string joined = JoinPath(path);
  const std::string besideJoined = JoinPath(beside);
  const auto rows = database.Run(
      "SELECT collection, id, version, CASE WHEN (collection = ? AND id = ? AND version = ?)"
      " OR (collection = ? AND id = ? AND version = ?) THEN '' ELSE fields END FROM documents"
      " WHERE (collection = ? AND id = ?) OR (collection = ? AND id = ?)",
      {collection, path.back(), RememberedVersion(joined), besideCollection, beside.back(),
       RememberedVersion(besideJoined), collection, path.back(), besideCollection, beside.back()});
  Document document{.id = path.back()};
  Json besideFields = Json::EmptyObject();
  for (const auto& row : rows) {
    if (row.Text(0) == collection && row.Text(1) == path.back()) {
      document = {path.back(), row.Integer(2), FieldsOf(path, row.Integer(2), row.Text(3))};
    } else {
      besideFields = FieldsOf(beside, row.Integer(2), row.Text(3));
    }
  }
  return {std::move(document), std::move(besideFields)};
}

DocumentStore::Document DocumentStore::Readable(const Caller& caller, Rights right, const Path& path,
                                                Document document) {
  std::erase_if(document.fields.members(),
                [&](const Json::Member& field) { return !caller.Sees(right, path, field.first); });
  return document;
}

Json DocumentStore::Describe(const Document& document) {
  return Json::Members{{"id", document.id}, {"version", document.version}, {"fields", document.fields}};
}

Json DocumentStore::Get(const Caller& caller, const Path& path) {
  caller.Demand(Read, Store::Documents, path);
  return Describe(Readable(caller, Read, path, Load(path)));
}

Json DocumentStore::Query(const Caller& caller, const Path& collection, const Json& query) {
  if (collection.size() % 2 != 1) throw Refusal(Status::InvalidArgument, "The path names no collection");
  const Json none = Json::EmptyObject();
  caller.DemandQuery({caller, List, collection, none, none, query, {}});
  const auto terms = FromJson<QueryTerms>(query);

  if (const auto newest = QueryDiary(caller, collection, terms)) return *newest;
  std::vector<Document> found;
  for (const auto& row :
       database.Run("SELECT id, version, fields FROM documents WHERE collection = ? ORDER BY id",
                    {JoinPath(collection)})) {
    // Hidden fields go first, so that a query cannot probe them.
    Document document =
        Readable(caller, List, collection, {row.Text(0), row.Integer(1), Json::Parse(row.Text(2))});
    if (terms.field.empty() || Selects(terms, document.fields[terms.field]))
      found.push_back(std::move(document));
  }
  std::ranges::stable_sort(found, [&terms](const Document& a, const Document& b) {
    const auto order = Compare(a.fields[terms.field], b.fields[terms.field]);
    return terms.descending ? order > 0 : order < 0;
  });
  found.resize(std::min(found.size(), static_cast<size_t>(std::clamp(terms.limit, 0, MaxQueryResults))));

  Json documents = Json::EmptyArray();
  for (const Document& document : found) documents.Append(Describe(document));
  return Json::Members{{"documents", documents}};
}

// A diary's batches by their time, ordered and cut short by the database on its index, so that a query
// reads no more batches than it gives, however many the diary holds, whatever time it names: a batch
// without a time is stored under the least one, which every query here leaves out.
std::optional<Json> DocumentStore::QueryDiary(const Caller& caller, const Path& collection,
                                              const QueryTerms& terms) {
  if (collection.size() != 3 || collection[0] != layout::CatChat || terms.field != layout::ChatTimeField ||
      !terms.value.isInteger() || terms.comparison == Comparison::Any ||
      !caller.Sees(List, collection, terms.field))
    return std::nullopt;
  const std::string comparison = terms.comparison == Comparison::Equal     ? "="
                                 : terms.comparison == Comparison::Greater ? ">"
                                                                           : "<";
  const std::string statement =
      "SELECT id, version, fields FROM documents WHERE collection = ? AND chat_time IS NOT NULL AND "
      "chat_time " +
      comparison + " ? AND chat_time > ? ORDER BY chat_time " + (terms.descending ? "DESC" : "ASC") +
      ", id LIMIT ?";
  const int64_t limit = std::clamp(terms.limit, 0, MaxQueryResults);
  Json documents = Json::EmptyArray();
  for (const auto& row :
       database.Run(statement.c_str(), {JoinPath(collection), terms.value.AsInt64(), NoDiaryTime, limit})) {
    documents.Append(Describe(
        Readable(caller, List, collection, {row.Text(0), row.Integer(1), Json::Parse(row.Text(2))})));
  }
  return Json::Members{{"documents", documents}};
}

std::optional<std::pair<std::string, int64_t>> DocumentStore::LoadWithSession(const std::string& hash,
                                                                              const Path& path) {
  loaded.reset();
  const std::string collection = CollectionOf(path);
  const std::string joined = JoinPath(path);
  // The profile is that of the session's uid, which the cache may already know.
  const auto guess = cache ? cache->FindSession(hash) : std::nullopt;
  const std::string guessedUid = guess ? guess->uid : "";
  const auto rows = database.Run(
      "SELECT 0, uid, '', expires, '' FROM sessions WHERE token_hash = ?"
      " UNION ALL SELECT 1, collection, id, version, CASE WHEN (collection = ? AND id = ? AND version = ?)"
      " OR (collection = ? AND id = ? AND version = ?) THEN '' ELSE fields END FROM documents"
      " WHERE (collection = ? AND id = ?)"
      " OR (collection = ? AND id = (SELECT uid FROM sessions WHERE token_hash = ?))",
      {hash, collection, path.back(), RememberedVersion(joined), std::string(layout::Profiles), guessedUid,
       RememberedVersion(JoinPath({layout::Profiles, guessedUid})), collection, path.back(),
       std::string(layout::Profiles), hash});
  const auto session = std::ranges::find_if(rows, [](const auto& row) { return row.Integer(0) == 0; });
  if (session == rows.end()) return std::nullopt;
  Loaded found{path, session->Text(1), {.id = path.back()}, Json::EmptyObject(), std::nullopt};
  for (const auto& row : rows) {
    if (row.Integer(0) == 0) continue;
    if (row.Text(1) == collection && row.Text(2) == path.back())
      found.document = {path.back(), row.Integer(3), FieldsOf(path, row.Integer(3), row.Text(4))};
    if (row.Text(1) == layout::Profiles && row.Text(2) == found.uid) {
      found.profile = FieldsOf({layout::Profiles, found.uid}, row.Integer(3), row.Text(4));
    }
  }
  const std::pair<std::string, int64_t> stored{found.uid, session->Integer(3)};
  loaded = std::move(found);
  return stored;
}

std::optional<std::string> DocumentStore::LoadRemembered(const std::string& hash, const Path& path,
                                                         int64_t now, int64_t renewedUntil) {
  loaded.reset();
  if (!cache || path.size() < 2 || path.size() % 2 != 0) return std::nullopt;
  const auto session = cache->FindSession(hash);
  if (!session || session->expires < renewedUntil) return std::nullopt;
  const auto document = cache->Find(JoinPath(path));
  if (!document) return std::nullopt;
  const Path profile{layout::Profiles, session->uid};
  Loaded found{path,
               session->uid,
               {path.back(), document->version, *document->fields},
               Json::EmptyObject(),
               Expected{hash, now, 0}};
  if (path != profile) {
    const auto remembered = cache->Find(JoinPath(profile));
    if (!remembered) return std::nullopt;
    found.profile = *remembered->fields;
    found.expected->profileVersion = remembered->version;
  }
  loaded = std::move(found);
  return session->uid;
}

// One statement stores the write and checks all that it was judged on; a document that is still the version
// remembered has not been deleted meanwhile either, so this only ever changes a stored row.
void DocumentStore::StoreExpected(const Path& path, const Expected& expected, int64_t oldVersion,
                                  int64_t version, const std::string& text, const std::string& uid) {
  const std::vector<Database::Value> common{version,       text, CollectionOf(path), path.back(), oldVersion,
                                            expected.hash, uid,  expected.now};
  const bool ownProfile = expected.profileVersion == 0;
  std::vector<Database::Value> parameters = common;
  if (!ownProfile)
    parameters.insert(parameters.end(), {std::string(layout::Profiles), uid, expected.profileVersion});
  const auto stored =
      ownProfile
          ? database.Run(
                "UPDATE documents SET version = ?, fields = ? WHERE collection = ? AND id = ? AND version = ?"
                " AND EXISTS (SELECT 1 FROM sessions WHERE token_hash = ? AND uid = ? AND expires > ?)"
                " RETURNING version",
                parameters)
          : database.Run(
                "UPDATE documents SET version = ?, fields = ? WHERE collection = ? AND id = ? AND version = ?"
                " AND EXISTS (SELECT 1 FROM sessions WHERE token_hash = ? AND uid = ? AND expires > ?)"
                " AND EXISTS (SELECT 1 FROM documents AS profile WHERE profile.collection = ?"
                " AND profile.id = ? AND profile.version = ?) RETURNING version",
                parameters);
  if (stored.empty()) throw NotAsRemembered();
}

// The first profile to name a friend code files the way back from it in the same transaction, so no other
// can name it after. Two that name it at once on a database server meet on the key of the way back, and the
// one that tries again finds it taken.
void DocumentStore::ClaimCode(const Caller& caller, const Json& profile) {
  const std::string& code = profile[layout::CodeField].AsString();
  const Json entry = Json::Members{{layout::CodeOwnerField, caller.uid()}};
  const Path way{layout::CodeOwners, code};
  const auto rows = database.Run("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                 {std::string(layout::CodeOwners), code});
  if (!rows.empty()) {
    if (Json::Parse(rows[0].Text(0)) == entry) return;
    throw Refusal(Status::PermissionDenied, "The friend code " + code + " is another player's");
  }
  // The counter hands each number out once, with a random group of the player's own in the third place: a
  // number is one profile's, whatever group another code of it has. Each is filed under the code without
  // that group, in a collection that no player reads or writes.
  if (code.size() == 19) {
    const std::string number = CodeNumberKey(code);
    const auto held = database.Run(
        "INSERT INTO documents (collection, id, version, fields) VALUES (?, ?, 1, ?) ON CONFLICT "
        "(collection, "
        "id) DO NOTHING RETURNING id",
        {std::string(CodeNumbers), number, Json(Json::Members{{"code", code}}).Dump()});
    if (held.empty()) {
      const auto rows = database.Run("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                     {std::string(CodeNumbers), number});
      if (rows.empty() || Json::Parse(rows[0].Text(0))["code"] != Json(code))
        throw Refusal(Status::PermissionDenied, "The friend code's number is another player's");
    }
  }
  const std::string text = entry.Dump();
  const int64_t version = NextVersion(database, 0, database.isServer() || clockVersions);
  database.Run("INSERT INTO documents (collection, id, version, fields) VALUES ('sns_id_to_uid', ?, ?, ?)",
               {code, version, text});
  Stage(JoinPath(way), version, entry, text.size());
}

void DocumentStore::Write(const Caller& caller, const Request& request) {
  const Path& path = request.path;
  // The rules of most shared documents ask for the writer's friend code, so the writer's profile is read
  // with the document, in the same statement; any other document that they ask for is read once.
  std::map<Path, Json> read;
  Document old;
  const Path profile{layout::Profiles, caller.uid()};
  std::optional<Loaded> given = std::exchange(loaded, std::nullopt);
  std::optional<Expected> expected;
  if (given && !caller.uid().empty() && given->path == path && given->uid == caller.uid()) {
    old = std::move(given->document);
    if (path != profile) read.emplace(profile, std::move(given->profile));
    expected = std::move(given->expected);
  } else if (!caller.uid().empty() && path != profile) {
    auto [document, profileFields] = LoadBeside(path, profile);
    old = std::move(document);
    read.emplace(profile, std::move(profileFields));
  } else {
    old = Load(path);
  }
  const auto fieldsOf = [&](const Path& other) -> Json {
    if (const auto found = read.find(other); found != read.end()) return found->second;
    return read.emplace(other, Load(other).fields).first->second;
  };
  const bool deleting = request.operation == Operation::DeleteDocument;
  const bool updating = request.operation == Operation::UpdateDocument;
  const Rights right = deleting ? Delete : old.exists() || updating ? Change : Create;

  Json fields = deleting || request.operation == Operation::SetDocument ? Json::EmptyObject() : old.fields;
  if (!deleting) {
    for (const auto& [name, value] : request.body["fields"].members()) {
      CheckSize(name.size(), MaxKeyBytes, "field name");
      if (value.isNull()) {
        fields.Remove(name);
      } else {
        fields.Set(name, value);
      }
    }
  }
  // The rules judge what the document would become, so that a rule may depend on its old and new fields.
  caller.DemandWrite({caller, right, path, old.fields, fields, Json(), fieldsOf});

  // A write that names itself is done once: one that the server has done already, whose answer its writer
  // never heard, answers as done and changes nothing, whatever was written since.
  const std::string writeId = request.body["writeId"].isString() ? request.body["writeId"].AsString() : "";
  CheckSize(writeId.size(), MaxKeyBytes, "write id");
  if (!writeId.empty() && DoneAlready(caller, path, writeId)) return;
  const Json& ifVersion = request.body["ifVersion"];
  if (!ifVersion.isNull() && ifVersion.AsInt64() != old.version)
    throw Refusal(Status::Aborted, "The document changed meanwhile");
  if (updating && !old.exists()) throw Refusal(Status::NotFound, "There is no document " + JoinPath(path));
  if (deleting) {
    // Deleting what is not there is done; one made meanwhile came after this request.
    if (old.exists() && database
                            .Run("DELETE FROM documents WHERE collection = ? AND id = ? AND version = ? "
                                 "RETURNING version",
                                 {CollectionOf(path), old.id, old.version})
                            .empty())
      throw ChangedMeanwhile();
    if (!writeId.empty()) RememberDone(caller, path, writeId);
    Stage(JoinPath(path), 0, {}, 0);
    return;
  }

  const std::string text = fields.Dump();
  CheckSize(text.size(), MaxDocumentBytes, "document");
  const bool diary = path.size() == 4 && path[0] == layout::CatChat;
  if (diary && !caller.isOperator()) {
    CheckSize(text.size(), MaxDiaryBatchBytes, "batch of a diary");
    if (!old.exists()) {
      const auto count =
          database.Run("SELECT COUNT(*) FROM documents WHERE collection = ?", {CollectionOf(path)});
      CheckSize(static_cast<size_t>(count.at(0).Integer(0)) + 1, MaxDiaryBatches,
                "number of batches of a diary");
    }
  }
  if (path == profile && !old.fields.Find(layout::CodeField) && fields.Find(layout::CodeField))
    ClaimCode(caller, fields);
  const int64_t version = NextVersion(database, old.version, database.isServer() || clockVersions);
  if (expected && old.exists()) {
    StoreExpected(path, *expected, old.version, version, text, caller.uid());
  } else {
    // A missing document has the version 0, which no stored one has.
    const auto stored = database.Run(
        "INSERT INTO documents (collection, id, version, fields) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (collection, id) DO UPDATE SET version = excluded.version, fields = excluded.fields"
        " WHERE documents.version = ? RETURNING version",
        {CollectionOf(path), old.id, version, text, old.version});
    if (stored.empty()) throw ChangedMeanwhile();
  }
  if (diary) {
    database.Run("UPDATE documents SET chat_time = ? WHERE collection = ? AND id = ?",
                 {DiaryTimeOf(fields), CollectionOf(path), path.back()});
  }
  if (!writeId.empty()) RememberDone(caller, path, writeId);
  Stage(JoinPath(path), version, fields, text.size());
}

// A writer's last named write of each document is remembered, which is all that a writer who waits for each
// answer before its next such write can ask about again.
bool DocumentStore::DoneAlready(const Caller& caller, const Path& path, const std::string& writeId) {
  const auto rows =
      database.Run("SELECT write_id FROM done_writes WHERE collection = ? AND id = ? AND uid = ?",
                   {CollectionOf(path), path.back(), caller.uid()});
  return !rows.empty() && rows[0].Text(0) == writeId;
}

void DocumentStore::RememberDone(const Caller& caller, const Path& path, const std::string& writeId) {
  database.Run(
      "INSERT INTO done_writes (collection, id, uid, write_id) VALUES (?, ?, ?, ?)"
      " ON CONFLICT (collection, id, uid) DO UPDATE SET write_id = excluded.write_id",
      {CollectionOf(path), path.back(), caller.uid(), writeId});
}

}  // namespace pt::backend
