#pragma once

#include <string>
#include <vector>

#include "foundation/collections/KeyIndex.h"
#include "platform/base/ProcessState.h"

namespace pt {

void LogDuplicateRow(std::string_view id);
void LogMissingRow(std::string_view table, std::string_view id);

// The base of catalogue rows that are looked up by id, with one table for each kind of row. The table points
// into the asset that owns the rows. A row kind names itself in `TableName`, and hides GetID when its key is
// another field than ID.
template <class T>
class DataTable {
 public:
  std::string ID;

  const std::string& GetID() const { return ID; }

  static void InitTable(const std::vector<T*>& list) {
    Rows& table = Table();
    table = {};
    for (T* row : list) {
      if (table.byId.Add(row->GetID(), *row))
        table.inOrder.push_back(row);
      else
        LogDuplicateRow(row->GetID());
    }
  }

  static void InitTable(std::vector<T>& list) {
    std::vector<T*> rows;
    for (T& row : list) rows.push_back(&row);
    InitTable(rows);
  }

  // Both give null for an unknown id; Get also logs an error.
  static T* Find(std::string_view key) { return Table().byId.Find(key); }
  static T* Get(std::string_view key) {
    T* row = Find(key);
    if (!row) LogMissingRow(T::TableName, key);
    return row;
  }

  static bool IsExist(std::string_view key) { return Find(key) != nullptr; }
  static std::vector<T*> All() { return Table().inOrder; }

  template <class Condition>
  static std::vector<T*> FindAll(Condition condition) {
    std::vector<T*> rows = All();
    std::erase_if(rows, [&](const T* row) { return !condition(*row); });
    return rows;
  }

 private:
  // Only the row kind itself derives from its own base.
  DataTable() = default;
  friend T;

  struct Rows {
    KeyIndex<T> byId;
    std::vector<T*> inOrder;
  };

  static Rows& Table() {
    static ProcessState<Rows> rows;
    return *rows;
  }
};

}  // namespace pt
