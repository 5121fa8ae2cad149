/*
 * Keeps the logging includes out of the template's header.
 */
#include "foundation/singletons/ScriptableSingleton.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pt {

void LogMissingDataAsset(std::string_view fileName) {
  Log::Warning(Format("No instance of {0} found, using default values", fileName));
}

}  // namespace pt
