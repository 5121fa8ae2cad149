#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <thread>

#include "platform/base/Format.h"
#include "platform/storage/Files.h"

namespace pt {

namespace {

constexpr int SqliteBusy = 5;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

int CodeOf(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xFF; }

[[noreturn]] void Throw(const QSqlError& error) {
  const int code = CodeOf(error);
  throw DatabaseError(error.text().toStdString(), code == SqliteCorrupt || code == SqliteNotADatabase);
}

// Qt binds a null string or byte array as NULL, so both are built from a pointer that is never null. A blob
// is bound where it lies, which the parameters outlive: a save is a large one.
QVariant ToQt(const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return QVariant::fromValue<qlonglong>(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
  const Bytes& bytes = std::get<Bytes>(value);
  if (bytes.empty()) return QByteArray::fromStdString({});
  return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()));
}

Database::Value FromQt(const QVariant& value) {
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
    return static_cast<int64_t>(value.toLongLong());
  }
  if (value.typeId() != QMetaType::QByteArray) return value.toString().toStdString();
  const QByteArray bytes = value.toByteArray();
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

struct Database::Connection {
  Connection() {
    static std::atomic<int> count = 0;
    database = QSqlDatabase::addDatabase("QSQLITE", QString::number(++count));
  }

  ~Connection() {
    const QString name = database.connectionName();
    database = {};
    QSqlDatabase::removeDatabase(name);
  }

  // Changing the journal mode does not wait for its lock, and two games may open a new file at the same
  // moment.
  void UseWriteAheadLog() const {
    constexpr int MaxAttempts = 100;
    QSqlQuery query(database);
    for (int attempt = 1; !query.exec("PRAGMA journal_mode=WAL"); ++attempt) {
      if (CodeOf(query.lastError()) != SqliteBusy || attempt == MaxAttempts) Throw(query.lastError());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  QSqlDatabase database;
};

Database::Database(const std::filesystem::path& file) : connection(std::make_unique<Connection>()) {
  connection->database.setDatabaseName(QString::fromStdString(file.string()));
  if (!connection->database.open()) Throw(connection->database.lastError());
  connection->UseWriteAheadLog();
  Run("PRAGMA synchronous=FULL");
}

Database::~Database() = default;

std::vector<Database::Row> Database::Run(const char* statement, const std::vector<Value>& parameters) {
  QSqlQuery query(connection->database);
  query.setForwardOnly(true);
  if (!query.prepare(statement)) Throw(query.lastError());
  for (const Value& parameter : parameters) query.addBindValue(ToQt(parameter));
  if (!query.exec()) Throw(query.lastError());

  std::vector<Row> rows;
  const int columns = query.record().count();
  while (query.next()) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < columns; ++column) row.values.push_back(FromQt(query.value(column)));
  }
  if (query.lastError().isValid()) Throw(query.lastError());
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // This fails, harmlessly, when the error has already ended the transaction.
    QSqlQuery(connection->database).exec("ROLLBACK");
    throw;
  }
}

void Database::CheckWhole() {
  const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0);
  if (verdict != "ok") throw DatabaseError(verdict, true);
}

void Database::KeepJournalOnClose() {
  const QVariant handle = connection->database.driver()->handle();
  if (qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
  if (sqlite3* const open = *static_cast<sqlite3* const*>(handle.constData()))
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
