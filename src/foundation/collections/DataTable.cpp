/*
 * Logs the lookup and loading errors of the table templates. Neither function stops the caller: a
 * duplicate row is skipped, and a missing one gives null.
 */
#include "foundation/collections/DataTable.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

void LogDuplicateRow(std::string_view id) { Log::Error(Format("already contains key: {0}", id)); }

void LogMissingRow(std::string_view table, std::string_view id) {
  Log::Error(Format("[{0}] No exist key({1})", table, id));
}

}  // namespace pt
