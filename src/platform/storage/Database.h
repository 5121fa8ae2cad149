#pragma once

// One connection to an SQL database, for use by one thread at a time: an SQLite file, or a PostgreSQL server
// for the backend's server. Values only ever enter a statement as parameters. A committed change is on the
// disk before the call returns.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Bytes.h"

namespace pt {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged, bool conflict = false, bool lost = false,
                bool maybeDone = false)
      : std::runtime_error(message), damaged(damaged), conflict(conflict), lost(lost), maybeDone(maybeDone) {}

  // The file itself is broken, as opposed to being locked, read-only or on a full disk.
  bool damaged;
  // Another connection's transaction got in the way; the same work may simply be tried again.
  bool conflict;
  // The connection to the database server broke, as when it restarts; Reconnect may mend it.
  bool lost;
  // It broke while the server may have been committing the work: at its commit, or in a statement that
  // commits by itself. Whether the work was kept is unknown.
  bool maybeDone;
};

class Database {
 public:
  // A ByteView is a blob bound where it lies, which only a parameter may be: a read gives Bytes.
  using Value = std::variant<int64_t, std::string, Bytes, ByteView>;

  struct Row {
    std::vector<Value> values;

    int64_t Integer(size_t column) const { return std::get<int64_t>(values.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(values.at(column)); }
    const Bytes& Blob(size_t column) const { return std::get<Bytes>(values.at(column)); }
  };

  // Opens an SQLite file, and makes it if it is missing. Every failure throws DatabaseError.
  explicit Database(const std::filesystem::path& file);
  // Connects to "postgresql://user:password@host:port/name"; a host that starts with "/" is a socket folder.
  static std::unique_ptr<Database> ConnectTo(const std::string& address);
  static bool IsServerAddress(std::string_view address);
  ~Database();

  bool isServer() const;
  // On a server: whether the connection broke, and then connects again, with the listeners it had. False
  // while the server can't be reached.
  bool lost() const;
  bool Reconnect();

  // Runs one statement whose "?" marks stand for the parameters.
  std::vector<Row> Run(const char* statement, const std::vector<Value>& parameters = {});

  // All or nothing: an exception undoes the work and travels on. On a file, other writers wait meanwhile. On
  // a server, each statement reads what is committed when it starts, a row that another transaction
  // writes waits for that one's end, and a deadlock or a duplicate key fails with a conflict.
  void Transaction(const std::function<void()>& work);
  // Inside a transaction: an exception undoes only this work, and travels on.
  void Savepoint(const std::function<void()>& work);

  // On a server, calls `heard` with the payload of every notice on the channel, from any connection. It
  // runs in the thread that owns this connection, which must run a Qt event loop.
  void Listen(const std::string& channel, std::function<void(const std::string&)> heard);
  // Sent when the transaction that sends it commits.
  void Notify(const std::string& channel, const std::string& payload);

  // Throws a damaged DatabaseError when the file does not read back whole.
  void CheckWhole();

  // On a file: once a commit leaves this many pages in the journal, `run` is handed the work that takes them
  // into the file on a connection of its own, which it may do on another thread, rather than the commit
  // doing it before it returns. Until that work ends, no more is handed out. One that fails leaves the pages
  // in the journal for the next.
  void CheckpointApart(int pages, std::function<void(std::function<void()>)> run);

  // Closing leaves the journal as it is, to be read at the next opening, rather than taking it into the file
  // through its index: for an index that can't be written.
  void KeepJournalOnClose();

  // Moves a damaged file, with its journal, to the first free "FILE.damaged-N", so that a new one can begin.
  // Nothing is ever overwritten. Returns the new name.
  static std::filesystem::path SetAside(const std::filesystem::path& file);
  // Undoes SetAside: what was begun at `file` since is removed, and the damaged file and its journal return.
  static void PutBack(const std::filesystem::path& spare, const std::filesystem::path& file);

 private:
  struct Connection;

  Database();

  std::unique_ptr<Connection> connection;
};

}  // namespace pt
