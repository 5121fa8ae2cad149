#pragma once

// What the services of one server process remember of the documents that they last read and wrote, and of
// the sessions that they last saw, so that a write need not fetch and parse them again. Nothing here is
// trusted: a remembered document is used only while the database still holds that version of it, and a
// write that relies on a remembered session checks it in the statement that stores the write. Documents
// are remembered only once the transaction that read or wrote them has committed.

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/base/Json.h"

namespace pt::backend {

class DocumentCache {
 public:
  // The documents' texts, counted together, stay within this.
  explicit DocumentCache(size_t maxBytes = 64 << 20) : maxBytes(maxBytes) {}

  struct Document {
    int64_t version = 0;
    std::shared_ptr<const Json> fields;
  };
  struct Session {
    std::string uid;
    int64_t expires = 0;
  };

  // From any thread.
  std::optional<Document> Find(const std::string& path);
  // An older version than the one remembered is left out. A version of 0 forgets the document.
  void Keep(const std::string& path, int64_t version, Json fields, size_t bytes);

  // A session is remembered as it was stored when it was read, and forgotten as soon as it ends on this
  // server, or on another server on the same database once its notice arrives (see SessionChannel).
  std::optional<Session> FindSession(const std::string& hash);
  // The uid of a session remembered as open at `now`, if any.
  std::optional<std::string> UidOfSession(const std::string& hash, int64_t now);
  // What a session looked like at SessionEpoch(), taken before reading it: a session that has ended since
  // is not remembered, as what was read may be from before its end.
  void KeepSession(const std::string& hash, Session session, uint64_t epoch);
  uint64_t SessionEpoch();
  void ForgetSession(const std::string& hash);
  void ForgetSessionsOf(const std::string& uid);
  void ForgetAllSessions();

 private:
  struct Entry {
    Document document;
    size_t bytes = 0;
    std::list<std::string>::iterator age;
  };

  void Drop(std::unordered_map<std::string, Entry>::iterator entry);

  size_t maxBytes;
  std::mutex mutex;
  size_t bytes = 0;
  std::unordered_map<std::string, Entry> documents;
  // The least recently used first.
  std::list<std::string> ages;
  std::unordered_map<std::string, Session> sessions;
  // Moves on with every session forgotten.
  uint64_t sessionEpoch = 0;
};

// On a database server, a service announces on this channel each session that ends, as its token's hash, or
// "account:" and a uid for every session of the account, so that every server on the database forgets it.
inline constexpr char SessionChannel[] = "session_ends";
inline constexpr char AccountNotice[] = "account:";
// Counts the times that every session of an account was ended, so that a server on a file, which hears no
// notices, can find out that another process did so.
inline constexpr char AccountsClosedCounter[] = "accounts_closed";

}  // namespace pt::backend
