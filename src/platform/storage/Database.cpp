#include "platform/storage/Database.h"

#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/base/Format.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt {

namespace {

constexpr int SqliteBusy = 5;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

constexpr char ServerScheme[] = "postgresql";

int CodeOf(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xFF; }

// A server names its errors by SQLSTATE: a failed serialization, a deadlock, or a row that another
// transaction inserted first, all of which a second try gets past.
bool IsConflict(const QSqlError& error) {
  const QString state = error.nativeErrorCode();
  return state == "40001" || state == "40P01" || state == "23505";
}

[[noreturn]] void Throw(const QSqlError& error, bool server) {
  if (server) throw DatabaseError(error.text().toStdString(), false, IsConflict(error));
  const int code = CodeOf(error);
  throw DatabaseError(error.text().toStdString(), code == SqliteCorrupt || code == SqliteNotADatabase);
}

// Qt binds a null string or byte array as NULL, so both are built from a pointer that is never null. A blob
// is bound where it lies, which the parameters outlive: a save is a large one.
QVariant ToQt(const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return QVariant::fromValue<qlonglong>(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
  const ByteView bytes =
      std::holds_alternative<Bytes>(value) ? ByteView(std::get<Bytes>(value)) : std::get<ByteView>(value);
  if (bytes.empty()) return QByteArray::fromStdString({});
  return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()));
}

Database::Value FromQt(const QVariant& value) {
  // A server's driver gives an unsigned number for a positive BIGINT.
  const int type = value.typeId();
  if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong ||
      type == QMetaType::UInt) {
    return static_cast<int64_t>(value.toLongLong());
  }
  if (value.typeId() != QMetaType::QByteArray) return value.toString().toStdString();
  const QByteArray bytes = value.toByteArray();
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

// A file's statements go to SQLite's own interface on the connection that Qt opened. That spares each
// statement Qt's round trip of its texts through UTF-16 and the description of its columns that Qt builds
// on every run, which together cost a busy server more than SQLite's own work.
class SqliteStatements {
 public:
  SqliteStatements() = default;
  SqliteStatements(const SqliteStatements&) = delete;
  SqliteStatements& operator=(const SqliteStatements&) = delete;
  ~SqliteStatements() { Clear(); }

  void Open(sqlite3* given) { handle = given; }
  sqlite3* open() const { return handle; }

  void Clear() {
    for (const auto& [text, statement] : prepared) sqlite3_finalize(statement);
    prepared.clear();
  }

  std::vector<Database::Row> Run(const char* text, const std::vector<Database::Value>& parameters) {
    sqlite3_stmt* const statement = Prepared(text);
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
      throw DatabaseError(Format("The statement takes {0} values, not {1}: {2}",
                                 sqlite3_bind_parameter_count(statement), parameters.size(), text),
                          false);
    }
    for (int i = 0; i < static_cast<int>(parameters.size()); ++i) Bind(statement, i + 1, parameters[i]);
    std::vector<Database::Row> rows;
    const int columns = sqlite3_column_count(statement);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
      Database::Row& row = rows.emplace_back();
      row.values.reserve(static_cast<size_t>(columns));
      for (int column = 0; column < columns; ++column) row.values.push_back(Read(statement, column));
    }
    std::optional<DatabaseError> error;
    if (status != SQLITE_DONE) error = Error();
    // A statement that is kept must not hold its read open, nor the values it was given.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (error) throw *error;
    return rows;
  }

  // For the end of a transaction that an error may already have ended.
  void RunIgnoringErrors(const char* text) const { sqlite3_exec(handle, text, nullptr, nullptr, nullptr); }

  int lastCode() const { return sqlite3_errcode(handle) & 0xFF; }

  DatabaseError Error() const {
    const int code = lastCode();
    return {sqlite3_errmsg(handle), code == SqliteCorrupt || code == SqliteNotADatabase};
  }

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  sqlite3_stmt* Prepared(const char* text) {
    if (const auto found = prepared.find(std::string_view(text)); found != prepared.end())
      return found->second;
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v3(handle, text, -1, SQLITE_PREPARE_PERSISTENT, &statement, &rest) != SQLITE_OK) {
      const DatabaseError error = Error();
      sqlite3_finalize(statement);
      throw error;
    }
    while (rest != nullptr && (std::isspace(static_cast<unsigned char>(*rest)) || *rest == ';')) ++rest;
    if (statement == nullptr || (rest != nullptr && *rest != '\0')) {
      sqlite3_finalize(statement);
      throw DatabaseError(std::string("A run holds exactly one statement: ") + text, false);
    }
    prepared.emplace(text, statement);
    return statement;
  }

  // The values outlive the run, so each is bound where it lies. An empty text or blob is bound as one, not
  // as NULL.
  static void Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
      sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text64(statement, index, text->c_str(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const ByteView bytes = std::holds_alternative<Bytes>(value) ? ByteView(std::get<Bytes>(value))
                                                                           : std::get<ByteView>(value);
               bytes.empty()) {
      sqlite3_bind_zeroblob(statement, index, 0);
    } else {
      sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
  }

  // A NULL reads as an empty text, as it did through Qt.
  static Database::Value Read(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
      case SQLITE_BLOB: {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
        return Bytes(data, data + sqlite3_column_bytes(statement, column));
      }
      case SQLITE_NULL: return std::string();
      default: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(data, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
      }
    }
  }

  sqlite3* handle = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> prepared;
};

namespace {

// What a file's commits hand out once its journal is long enough.
struct ApartCheckpoints {
  std::string file;
  int pages = 0;
  std::function<void(std::function<void()>)> run;
  std::shared_ptr<std::atomic<bool>> pending = std::make_shared<std::atomic<bool>>(false);
};

int HandOutCheckpoint(void* given, sqlite3*, const char*, int pages) {
  auto& apart = *static_cast<ApartCheckpoints*>(given);
  if (pages < apart.pages || apart.pending->exchange(true)) return SQLITE_OK;
  apart.run([file = apart.file, pending = apart.pending] {
    // The journal's index is written through a mapping of its file, where a file made read-only since it
    // was mapped ends the process rather than failing the write: such a journal waits for a writable one.
    const std::string index = file + "-shm";
    sqlite3* own = nullptr;
    // A connection meets the journal once it reads.
    if ((access(index.c_str(), W_OK) == 0 || errno == ENOENT) &&
        sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(own, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr) == SQLITE_OK)
      sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_close(own);
    *pending = false;
  });
  return SQLITE_OK;
}

}  // namespace

struct Database::Connection {
  explicit Connection(bool server) : server(server) {
    static std::atomic<int> count = 0;
    database = QSqlDatabase::addDatabase(server ? "QPSQL" : "QSQLITE", QString::number(++count));
  }

  ~Connection() {
    prepared.clear();
    sqlite.Clear();
    const QString name = database.connectionName();
    database = {};
    QSqlDatabase::removeDatabase(name);
  }

  // Once Qt has opened the file.
  void TakeSqliteHandle() {
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0)
      sqlite.Open(*static_cast<sqlite3* const*>(handle.constData()));
    if (sqlite.open() == nullptr) throw DatabaseError("The database file has no connection", false);
  }

  // Changing the journal mode does not wait for its lock, and two games may open a new file at the same
  // moment.
  void UseWriteAheadLog() {
    constexpr int MaxAttempts = 100;
    for (int attempt = 1;; ++attempt) {
      try {
        sqlite.Run("PRAGMA journal_mode=WAL", {});
        return;
      } catch (const DatabaseError&) {
        if (sqlite.lastCode() != SqliteBusy || attempt == MaxAttempts) throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Each statement is prepared once, and kept for the next time.
  QSqlQuery& Prepared(const char* statement) {
    const auto [found, fresh] = prepared.try_emplace(statement, database);
    if (fresh) {
      found->second.setForwardOnly(true);
      if (!found->second.prepare(statement)) {
        const QSqlError error = found->second.lastError();
        prepared.erase(found);
        if (server) ThrowFromServer(error, statement);
        Throw(error, server);
      }
    }
    return found->second;
  }

  // A server's error: one that the broken connection made is told apart by a plain statement failing too,
  // other than for an aborted transaction.
  [[noreturn]] void ThrowFromServer(const QSqlError& error, const char* statement) {
    const QString state = error.nativeErrorCode();
    const bool suspect = state.isEmpty() || state.startsWith("08") || state.startsWith("57P");
    if (suspect && !IsConflict(error)) {
      QSqlQuery probe(database);
      if (!probe.exec("SELECT 1") && probe.lastError().nativeErrorCode() != "25P02") {
        broken = true;
        const std::string_view text(statement);
        const bool commits =
            text == "COMMIT" || (!inTransaction && !text.starts_with("SELECT") && !text.starts_with("BEGIN"));
        throw DatabaseError("The database server is out of reach: " + error.text().toStdString(), false,
                            false, true, commits);
      }
    }
    Throw(error, true);
  }

  // A connection that the server ended while it was idle, as at a restart, has the server's goodbye or its
  // end waiting to be read before anything is sent. Work that finds it so can't have reached the server.
  bool EndedWhileIdle() {
    if (!server || inTransaction || !listeners.empty()) return false;
    const QVariant handle = database.driver()->handle();
    // Qt names the pointer by libpq's struct.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
      return false;
    PGconn* const open = *static_cast<PGconn* const*>(handle.constData());
    if (open == nullptr) return false;
    pollfd waiting{PQsocket(open), POLLIN, 0};
    if (poll(&waiting, 1, 0) <= 0) return false;
    // Something came unasked: a notice, or the end. A plain statement tells them apart.
    QSqlQuery probe(database);
    if (probe.exec("SELECT 1")) return false;
    broken = true;
    return true;
  }

  QSqlDatabase database;
  bool server;
  bool broken = false;
  bool inTransaction = false;
  std::unordered_map<std::string, QSqlQuery> prepared;
  SqliteStatements sqlite;
  std::unique_ptr<ApartCheckpoints> checkpoints;
  std::vector<std::pair<QString, std::function<void(const std::string&)>>> listeners;
};

Database::Database() = default;

Database::Database(const std::filesystem::path& file) : connection(std::make_unique<Connection>(false)) {
  connection->database.setDatabaseName(QString::fromStdString(file.string()));
  if (!connection->database.open()) Throw(connection->database.lastError(), false);
  connection->TakeSqliteHandle();
  connection->UseWriteAheadLog();
  Run("PRAGMA synchronous=FULL");
  // A phone may have little room, and the journal would grow by every save until its pages go into the file
  // at 4 MB, and never shrink again. On the device its pages go into the file once it holds 256 KB, and it is
  // cut back to that.
  if (DataFolder::Holds(file)) {
    Run("PRAGMA wal_autocheckpoint = 64");
    Run("PRAGMA journal_size_limit = 262144");
  }
}

bool Database::IsServerAddress(std::string_view address) {
  return address.starts_with(std::string(ServerScheme) + "://");
}

// The address never reaches an error message, since it may hold the password.
std::unique_ptr<Database> Database::ConnectTo(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != ServerScheme || url.path().size() < 2)
    throw DatabaseError("The database address must read postgresql://user:password@host:port/name", false);
  std::unique_ptr<Database> database(new Database());
  database->connection = std::make_unique<Connection>(true);
  QSqlDatabase& connection = database->connection->database;
  const QUrlQuery query(url);
  connection.setHostName(query.hasQueryItem("host") ? query.queryItemValue("host", QUrl::FullyDecoded)
                                                    : url.host(QUrl::FullyDecoded));
  connection.setPort(url.port(5432));
  connection.setUserName(url.userName(QUrl::FullyDecoded));
  connection.setPassword(url.password(QUrl::FullyDecoded));
  connection.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
  connection.setConnectOptions("connect_timeout=10");
  if (!connection.open()) {
    throw DatabaseError(
        "Cannot connect to the database server: " + connection.lastError().driverText().toStdString() + " " +
            connection.lastError().databaseText().toStdString(),
        false);
  }
  return database;
}

Database::~Database() = default;

bool Database::isServer() const { return connection->server; }

bool Database::lost() const { return connection->broken; }

bool Database::Reconnect() {
  Connection& open = *connection;
  if (!open.server) return true;
  open.prepared.clear();
  open.inTransaction = false;
  open.database.close();
  if (!open.database.open()) return false;
  open.broken = false;
  QSqlDriver* const driver = open.database.driver();
  for (const auto& [channel, heard] : open.listeners) {
    if (!driver->subscribedToNotifications().contains(channel)) driver->subscribeToNotification(channel);
  }
  return true;
}

std::vector<Database::Row> Database::Run(const char* statement, const std::vector<Value>& parameters) {
  const bool server = connection->server;
  if (!server) return connection->sqlite.Run(statement, parameters);
  // A server can't prepare statements such as BEGIN, and needs no preparing of those without values.
  std::optional<QSqlQuery> plain;
  if (connection->broken || connection->EndedWhileIdle())
    throw DatabaseError("The database server is out of reach", false, false, true, false);
  if (server && parameters.empty()) {
    plain.emplace(connection->database);
    plain->setForwardOnly(true);
    if (!plain->exec(statement)) connection->ThrowFromServer(plain->lastError(), statement);
  }
  QSqlQuery& query = plain ? *plain : connection->Prepared(statement);
  if (!plain) {
    for (int i = 0; i < static_cast<int>(parameters.size()); ++i) query.bindValue(i, ToQt(parameters[i]));
    if (!query.exec()) {
      const QSqlError error = query.lastError();
      query.finish();
      connection->ThrowFromServer(error, statement);
    }
  }

  std::vector<Row> rows;
  const int columns = query.record().count();
  while (query.next()) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < columns; ++column) row.values.push_back(FromQt(query.value(column)));
  }
  const QSqlError error = query.lastError();
  // A statement that is kept must not hold its read open.
  query.finish();
  if (error.isValid()) connection->ThrowFromServer(error, statement);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Run(connection->server ? "BEGIN ISOLATION LEVEL READ COMMITTED" : "BEGIN IMMEDIATE");
  connection->inTransaction = true;
  try {
    work();
    Run("COMMIT");
    connection->inTransaction = false;
  } catch (...) {
    connection->inTransaction = false;
    // This fails, harmlessly, when the error has already ended the transaction.
    if (connection->server) {
      if (!connection->broken) QSqlQuery(connection->database).exec("ROLLBACK");
    } else {
      connection->sqlite.RunIgnoringErrors("ROLLBACK");
    }
    throw;
  }
}

void Database::Savepoint(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
  } catch (...) {
    Run("ROLLBACK TO SAVEPOINT work");
    Run("RELEASE SAVEPOINT work");
    throw;
  }
  Run("RELEASE SAVEPOINT work");
}

void Database::Listen(const std::string& channel, std::function<void(const std::string&)> heard) {
  if (!connection->server) throw DatabaseError("Only a database server carries notices", false);
  QSqlDriver* const driver = connection->database.driver();
  const QString name = QString::fromStdString(channel);
  if (connection->listeners.empty()) {
    QObject::connect(driver, &QSqlDriver::notification,
                     [this](const QString& from, QSqlDriver::NotificationSource, const QVariant& payload) {
                       for (const auto& [listened, call] : connection->listeners)
                         if (listened == from) call(payload.toString().toStdString());
                     });
  }
  if (!driver->subscribeToNotification(name)) Throw(driver->lastError(), true);
  connection->listeners.emplace_back(name, std::move(heard));
}

void Database::Notify(const std::string& channel, const std::string& payload) {
  if (connection->server) Run("SELECT pg_notify(?, ?)", {channel, payload});
}

void Database::CheckWhole() {
  const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0);
  if (verdict != "ok") throw DatabaseError(verdict, true);
}

void Database::CheckpointApart(int pages, std::function<void(std::function<void()>)> run) {
  sqlite3* const open = connection->sqlite.open();
  if (!open) return;
  const char* file = sqlite3_db_filename(open, "main");
  connection->checkpoints = std::make_unique<ApartCheckpoints>(
      ApartCheckpoints{.file = file ? file : "", .pages = pages, .run = std::move(run)});
  // Replaces SQLite's own checkpoints at the end of a commit.
  sqlite3_wal_hook(open, HandOutCheckpoint, connection->checkpoints.get());
}

void Database::KeepJournalOnClose() {
  if (sqlite3* const open = connection->sqlite.open())
    sqlite3_db_config(open, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
  std::string spare;
  for (int number = 1; spare.empty() || Files::Exists(spare); ++number) {
    spare = Format("{0}.damaged-{1}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (Files::Exists(file.string() + suffix))
      std::filesystem::rename(file.string() + suffix, spare + suffix);
  }
  return spare;
}

void Database::PutBack(const std::filesystem::path& spare, const std::filesystem::path& file) {
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string from = spare.string() + suffix;
    const std::string to = file.string() + suffix;
    std::filesystem::remove(to);
    if (Files::Exists(from)) std::filesystem::rename(from, to);
  }
}

}  // namespace pt
