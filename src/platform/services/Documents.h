#pragma once

// The backend's document database. A path is a collection and an id, {"users", uid}, or more such pairs.
// Field names are plain names, never paths. There is no copy on the device: without a network every request
// fails, so a read that succeeds is always current.

#include <functional>
#include <string>
#include <vector>

#include "platform/services/Backend.h"

namespace pt {

struct Document {
  std::string id;
  int64_t version = 0;
  // An object, in the order the fields were first written.
  Json fields = Json::EmptyObject();

  bool exists() const { return version != 0; }
  // Null when the field is missing or is no text.
  const std::string* FindText(std::string_view field) const;

  RECORD_FIELDS(id, version, fields)
};

// Picks the documents whose `field` compares so with `value`, and orders them by it. No field picks them all.
struct DocumentQuery {
  std::string field;
  backend::Comparison comparison = backend::Comparison::Any;
  Json value;
  bool descending = false;
  int limit = 500;
};

namespace Documents {

using Fields = Json::Members;

// A missing document is a success that does not exist.
void Get(BackendPath path, OnAnswer<Document> onAnswer);
void Query(BackendPath collection, const DocumentQuery& query, OnAnswer<std::vector<Document>> onAnswer);

// Replaces all fields. With none, the document exists and is empty.
void Set(BackendPath path, Fields fields, OnOutcome onDone = {});
// Keeps the other fields. A null value deletes its field.
void Merge(BackendPath path, Fields fields, OnOutcome onDone = {});
// As Merge, but fails with NotFound when there is no such document.
void Update(BackendPath path, Fields fields, OnOutcome onDone = {});
void DeleteField(BackendPath path, std::string field, OnOutcome onDone = {});
void Delete(BackendPath path, OnOutcome onDone = {});

// Reads the document and merges in the fields that `change` returns, provided nobody wrote to it in between;
// otherwise it starts again, a few times. Answers with the fields that were written. An exception in `change`
// fails the transaction. It may run after its caller is gone, so it captures only values.
//
// With a `writeId`, the write is done once: run again under the same id, as after a stop that left its
// answer unheard, one that the backend has done already changes nothing and answers as written. Only the
// last id that the player used on that document is remembered.
void RunTransaction(BackendPath path, std::function<Fields(const Document&)> change, OnAnswer<Json> onAnswer,
                    std::string writeId = {});

}  // namespace Documents
}  // namespace pt
