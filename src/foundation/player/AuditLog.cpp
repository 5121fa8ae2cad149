/*
 * Passes audit entries on to the game's hooks, typed ones with their event type, the others
 * without.
 */
#include "foundation/player/AuditLog.h"

#include "foundation/utility/GameHooks.h"

namespace pt::AuditLog {

void WriteTyped(DBLogEventType e, std::initializer_list<Json> params) { GameHooks::auditLog(e, params); }
void WriteUntyped(std::initializer_list<Json> params) { GameHooks::auditNote(params); }

}  // namespace pt::AuditLog
