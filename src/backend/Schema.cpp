#include "backend/Schema.h"

#include "backend/DocumentLayout.h"
#include "backend/Limits.h"
#include "platform/base/Clock.h"
#include "platform/storage/Database.h"

namespace pt::backend {

namespace {

// Sessions of older databases never ended; they now end a lifetime from this start.
void GiveSessionsAnEnd(Database& database) {
  try {
    database.Savepoint([&] { database.Run("SELECT expires FROM sessions LIMIT 1"); });
  } catch (const DatabaseError&) {
    database.Run("ALTER TABLE sessions ADD COLUMN expires BIGINT NOT NULL DEFAULT 0");
    database.Run("UPDATE sessions SET expires = ?", {(Clock::TrueUtcNow() + SessionLifetime).Ticks()});
  }
}

// A cat's diary is paged through by the time of its batches, newest first, which an index on that time
// answers without reading the others.
void IndexDiaryTimes(Database& database) {
  try {
    database.Savepoint([&] { database.Run("SELECT chat_time FROM documents LIMIT 1"); });
  } catch (const DatabaseError&) {
    database.Run("ALTER TABLE documents ADD COLUMN chat_time BIGINT");
    // Every diary's collection starts with the diaries' name and a slash, which '0' follows.
    const std::string diaries = layout::CatChat;
    for (const auto& row :
         database.Run("SELECT collection, id, fields FROM documents WHERE collection >= ? AND collection < ?",
                      {diaries + "/", diaries + "0"})) {
      database.Run("UPDATE documents SET chat_time = ? WHERE collection = ? AND id = ?",
                   {DiaryTimeOf(Json::Parse(row.Text(2))), row.Text(0), row.Text(1)});
    }
  }
  database.Run(
      "CREATE INDEX IF NOT EXISTS documents_by_chat_time ON documents (collection, chat_time)"
      " WHERE chat_time IS NOT NULL");
}

// Codes filed before their numbers were are filed by them once, the first of a number's codes keeping it.
void FileCodeNumbers(Database& database) {
  if (!database.Run("SELECT 1 FROM counters WHERE name = 'code numbers filed'").empty()) return;
  database.Run(
      "INSERT INTO documents (collection, id, version, fields) SELECT ?, substr(id, 1, 10) || substr(id, 16, "
      "4), "
      "1, '{\"code\":\"' || id || '\"}' FROM documents WHERE collection = ? AND length(id) = "
      "19 "
      "ORDER BY version ON CONFLICT (collection, id) DO NOTHING",
      {std::string(CodeNumbers), std::string(layout::CodeOwners)});
  database.Run("INSERT INTO counters VALUES ('code numbers filed', 1)");
}

}  // namespace

std::string CodeNumberKey(const std::string& code) { return code.substr(0, 10) + code.substr(15, 4); }

int64_t DiaryTimeOf(const Json& fields) {
  const Json* time = fields.Find(layout::ChatTimeField);
  return time && time->isInteger() ? time->AsInt64() : NoDiaryTime;
}

void CreateSchema(Database& database) {
  // A database server would say of every table and index that is there already that it skips it, at
  // every start; only what goes wrong is worth the log.
  if (database.isServer()) database.Run("SET LOCAL client_min_messages = warning");
  for (const char* statement : {
           "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
           "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, created BIGINT NOT NULL)",
           "CREATE TABLE IF NOT EXISTS identities (provider TEXT, subject TEXT, uid TEXT NOT NULL,"
           " display_name TEXT NOT NULL, PRIMARY KEY (provider, subject), UNIQUE (uid, provider))",
           "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL,"
           " number BIGINT NOT NULL, expires BIGINT NOT NULL)",
           "CREATE INDEX IF NOT EXISTS sessions_by_uid ON sessions (uid, number)",
           "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, version BIGINT NOT NULL,"
           " fields TEXT NOT NULL, PRIMARY KEY (collection, id))",
           "CREATE TABLE IF NOT EXISTS done_writes (collection TEXT, id TEXT, uid TEXT, write_id TEXT NOT "
           "NULL,"
           " PRIMARY KEY (collection, id, uid))",
           "CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, value TEXT NOT NULL)",
           "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, content BYTEA NOT NULL)",
           "CREATE TABLE IF NOT EXISTS reports (sink TEXT, number BIGINT, uid TEXT NOT NULL,"
           " received BIGINT NOT NULL, entry TEXT NOT NULL, PRIMARY KEY (sink, number))",
           "CREATE TABLE IF NOT EXISTS published (name TEXT PRIMARY KEY, content TEXT NOT NULL)",
       }) {
    database.Run(statement);
  }
  GiveSessionsAnEnd(database);
  IndexDiaryTimes(database);
  FileCodeNumbers(database);
}

int64_t NextNumber(Database& database, const std::string& counter) {
  return database
      .Run(
          "INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1 "
          "RETURNING value",
          {counter})
      .at(0)
      .Integer(0);
}

}  // namespace pt::backend
