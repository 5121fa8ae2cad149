#pragma once

#include "foundation/singletons/PersistentSingleton.h"
#include "online/database/DBLogEventType.h"

namespace pt {

// TODO(online/database): the audit log.
class DBManager : public PersistentSingleton<DBManager> {
 public:
  template <class... Params>
  static void LogEvent(const Params&... p) {}

  bool isDevMode = true;
};

}  // namespace pt
