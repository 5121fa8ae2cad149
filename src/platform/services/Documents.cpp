/*
 * Turns calls on documents into backend requests, and builds a transaction from a read and a
 * conditional write. RunTransaction goes through Start, OnRead and OnWritten, and a write that is
 * refused as Aborted leads back to Start with a fresh read. Each callback holds a copy of the
 * whole transaction, so nobody has to own it while it waits.
 */
#include "platform/services/Documents.h"

#include "platform/base/Record.h"

namespace pt {

const std::string* Document::FindText(std::string_view field) const {
  // The pointer leads into `fields`, so it must not outlive the document.
  return fields[field].isString() ? &fields[field].AsString() : nullptr;
}

namespace Documents {

namespace {

using backend::Operation;

// Counts the first attempt too: after the tenth refused write the caller gets Aborted.
constexpr int MaxTransactionAttempts = 10;

void Write(Operation operation, BackendPath path, Fields fields, OnOutcome onDone) {
  Backend::Command({operation, std::move(path), Fields{{"fields", std::move(fields)}}}, std::move(onDone));
}

struct Transaction {
  BackendPath path;
  std::function<Fields(const Document&)> change;
  OnAnswer<Json> onAnswer;
  std::string writeId;
  int attempt = 1;

  void Start() const {
    Get(path, Unowned{[self = *this](const Answer<Document>& read) { self.OnRead(read); }});
  }

  void OnRead(const Answer<Document>& read) const {
    // A missing document is no failure: it arrives with version 0, and `change` then works on an
    // empty one.
    if (!read.ok()) return onAnswer({{read.status, read.message}});
    Fields fields;
    try {
      // This runs once per attempt, so `change` must not have effects that add up when it is
      // repeated.
      fields = change(read.value);
    } catch (const std::exception& error) {
      // This Aborted goes straight to the caller. Only one that answers the write makes the
      // transaction start again.
      return onAnswer({{BackendStatus::Aborted, error.what()}});
    }
    // If the document was read at version 7 and someone else writes to it first, the backend no
    // longer finds version 7 and refuses the merge.
    Fields body{{"fields", fields}, {"ifVersion", read.value.version}};
    if (!writeId.empty()) body.emplace_back("writeId", writeId);
    Backend::Command(
        {Operation::MergeDocument, path, std::move(body)},
        Unowned{[self = *this, fields](const Outcome& outcome) { self.OnWritten(outcome, fields); }});
  }

  void OnWritten(const Outcome& outcome, const Fields& fields) const {
    if (outcome.status == BackendStatus::Aborted && attempt < MaxTransactionAttempts) {
      // The writeId stays the same through all attempts, since they are one write to the caller.
      return Transaction{path, change, onAnswer, writeId, attempt + 1}.Start();
    }
    onAnswer({outcome, outcome.ok() ? Json(fields) : Json()});
  }
};

}  // namespace

void Get(BackendPath path, OnAnswer<Document> onAnswer) {
  Backend::Ask<Document>({Operation::GetDocument, std::move(path)}, FromJson<Document>, std::move(onAnswer));
}

void Query(BackendPath collection, const DocumentQuery& query, OnAnswer<std::vector<Document>> onAnswer) {
  const Fields terms{{"field", query.field},
                     {"comparison", EnumName(query.comparison)},
                     {"value", query.value},
                     {"descending", query.descending},
                     {"limit", query.limit}};
  Backend::Ask<std::vector<Document>>(
      {Operation::QueryDocuments, std::move(collection), terms},
      [](const Json& body) { return FromJson<std::vector<Document>>(body["documents"]); },
      std::move(onAnswer));
}

void Set(BackendPath path, Fields fields, OnOutcome onDone) {
  Write(Operation::SetDocument, std::move(path), std::move(fields), std::move(onDone));
}

void Merge(BackendPath path, Fields fields, OnOutcome onDone) {
  Write(Operation::MergeDocument, std::move(path), std::move(fields), std::move(onDone));
}

void Update(BackendPath path, Fields fields, OnOutcome onDone) {
  Write(Operation::UpdateDocument, std::move(path), std::move(fields), std::move(onDone));
}

void DeleteField(BackendPath path, std::string field, OnOutcome onDone) {
  // A null value deletes its field. Going through Update means that a missing document fails with
  // NotFound and is not created.
  Update(std::move(path), {{std::move(field), Json()}}, std::move(onDone));
}

void Delete(BackendPath path, OnOutcome onDone) {
  Backend::Command({Operation::DeleteDocument, std::move(path)}, std::move(onDone));
}

void RunTransaction(BackendPath path, std::function<Fields(const Document&)> change, OnAnswer<Json> onAnswer,
                    std::string writeId) {
  Transaction{std::move(path), std::move(change), std::move(onAnswer), std::move(writeId)}.Start();
}

}  // namespace Documents
}  // namespace pt
