#pragma once

#include <optional>

// Documents: named fields in the order they were first written, under a collection and an id. Every write
// gives the document a new version, on which transactions are built.
//
// A write stores the document only if its version is still the one that the write read and judged, in the
// same statement, so that servers on one database need no stricter isolation than committed reads: one
// that finds the document changed meanwhile throws ChangedMeanwhile, and the request is simply run again.
// That statement is a write's last step, so a refused write leaves nothing behind.

#include "backend/AccessRules.h"

namespace pt {
class Database;
}

namespace pt::backend {

// Another connection changed the document between the write's reading and its storing.
struct ChangedMeanwhile {};

class DocumentStore {
 public:
  explicit DocumentStore(Database& database) : database(database) {}

  // Fields that the caller may not read are left out.
  Json Get(const Caller& caller, const Path& path);
  Json Query(const Caller& caller, const Path& collection, const Json& query);
  // Sets, merges, updates or deletes, as the request says.
  void Write(const Caller& caller, const Request& request);

  // On a database server, the session of a document write and the documents that its rules read first
  // (the document, and the writer's profile for their friend code) come in one statement, which spares a
  // round trip each. Gives the session's uid and expiry as stored, or nothing; the documents wait for the
  // Write of that path by that uid that follows.
  std::optional<std::pair<std::string, int64_t>> LoadWithSession(const std::string& hash, const Path& path);
  void ForgetLoaded() { loaded.reset(); }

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

  struct Loaded {
    Path path;
    std::string uid;
    Document document;
    Json profile;
  };

  Database& database;
  std::optional<Loaded> loaded;
};

}  // namespace pt::backend
