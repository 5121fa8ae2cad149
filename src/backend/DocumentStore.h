#pragma once

#include <optional>

// Documents: named fields in the order they were first written, under a collection and an id. Every write
// gives the document a new version, on which transactions are built.
//
// A write stores the document only if its version is still the one that the write read and judged, in the
// same statement, so that servers on one database need no stricter isolation than committed reads: one
// that finds the document changed meanwhile throws ChangedMeanwhile, and the request is simply run again.
// That statement is a write's last step, so a refused write leaves nothing behind; only the first profile
// to name a friend code files the way back from it just before.

#include "backend/AccessRules.h"

namespace pt {
class Database;
}

namespace pt::backend {

struct QueryTerms;

// Another connection changed the document between the write's reading and its storing.
struct ChangedMeanwhile {};
// A write that relied on what the cache remembered found the session, the document or the writer's profile
// changed meanwhile, and stored nothing.
struct NotAsRemembered {};

class DocumentCache;

class DocumentStore {
 public:
  // A server's versions come from the clock, also on a file.
  explicit DocumentStore(Database& database, DocumentCache* cache = nullptr, bool clockVersions = false)
      : database(database), cache(cache), clockVersions(clockVersions) {}

  // Fields that the caller may not read are left out.
  Json Get(const Caller& caller, const Path& path);
  Json Query(const Caller& caller, const Path& collection, const Json& query);
  // Sets, merges, updates or deletes, as the request says.
  void Write(const Caller& caller, const Request& request);

  // The session of a document write and the documents that its rules read first (the document, and the
  // writer's profile for their friend code) come in one statement, which spares a round trip each on a
  // database server, and a statement each on a file. Gives the session's uid and expiry as stored, or
  // nothing; the documents wait for the Write of that path by that uid that follows.
  std::optional<std::pair<std::string, int64_t>> LoadWithSession(const std::string& hash, const Path& path);
  // The same from the cache alone, without reading: the uid of the remembered session, which must stay
  // open until `renewedUntil` at least, or nothing when the cache does not hold all three. The Write that
  // follows then checks, in the statement that stores it, that the session is still open at `now` and
  // that the document and the profile are still the versions remembered, or throws NotAsRemembered.
  std::optional<std::string> LoadRemembered(const std::string& hash, const Path& path, int64_t now,
                                            int64_t renewedUntil);
  void ForgetLoaded() { loaded.reset(); }

  // What the requests read and wrote since the last of these reaches the cache once it is committed, and
  // is forgotten when it was undone.
  void Committed();
  void Undone() { staged.clear(); }

 private:
  struct Document {
    std::string id;
    int64_t version = 0;
    Json fields = Json::EmptyObject();

    bool exists() const { return version != 0; }
  };

  Document Load(const Path& path);
  // The document at the path, and the fields of another one (an empty object when it is missing).
  std::pair<Document, Json> LoadBeside(const Path& path, const Path& beside);
  static Document Readable(const Caller& caller, Rights right, const Path& path, Document document);
  static Json Describe(const Document& document);

  // What a write relying on the cache checks as it stores.
  struct Expected {
    std::string hash;
    int64_t now = 0;
    int64_t profileVersion = 0;
  };

  struct Loaded {
    Path path;
    std::string uid;
    Document document;
    Json profile;
    std::optional<Expected> expected;
  };

  struct Staged {
    std::string path;
    int64_t version = 0;
    Json fields;
    size_t bytes = 0;
  };

  // The fields of a row whose version the cache holds come back empty, and are taken from the cache.
  Json FieldsOf(const Path& path, int64_t version, const std::string& text);
  int64_t RememberedVersion(const std::string& path);
  void Stage(const std::string& path, int64_t version, const Json& fields, size_t bytes);
  void ClaimCode(const Caller& caller, const Json& profile);
  bool DoneAlready(const Caller& caller, const Path& path, const std::string& writeId);
  void RememberDone(const Caller& caller, const Path& path, const std::string& writeId);
  std::optional<Json> QueryDiary(const Caller& caller, const Path& collection, const QueryTerms& terms);
  void StoreExpected(const Path& path, const Expected& expected, int64_t oldVersion, int64_t version,
                     const std::string& text, const std::string& uid);

  Database& database;
  DocumentCache* cache;
  bool clockVersions;
  std::optional<Loaded> loaded;
  std::vector<Staged> staged;
};

}  // namespace pt::backend
