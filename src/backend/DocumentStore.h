#pragma once

// Documents: named fields in the order they were first written, under a collection and an id. Every write
// gives the document a new version, on which transactions are built.

#include "backend/AccessRules.h"

namespace pt {
class Database;
}

namespace pt::backend {

class DocumentStore {
 public:
  explicit DocumentStore(Database& database) : database(database) {}

  // Fields that the caller may not read are left out.
  Json Get(const Caller& caller, const Path& path);
  Json Query(const Caller& caller, const Path& collection, const Json& query);
  // Sets, merges, updates or deletes, as the request says.
  void Write(const Caller& caller, const Request& request);

 private:
  struct Document {
    std::string id;
    int64_t version = 0;
    Json fields = Json::EmptyObject();

    bool exists() const { return version != 0; }
  };

  Document Load(const Path& path);
  static Document Readable(const Caller& caller, Rights right, const Path& path, Document document);
  static Json Describe(const Document& document);

  Database& database;
};

}  // namespace pt::backend
