/*
 * Forwards typed reads and writes to Preferences, testing booleans through the int overload.
 */
#include "foundation/preferences/PrefsHelper.h"

#include "platform/storage/Preferences.h"

namespace pt {

// HasKey comes first because a missing key must fail both tests. A stored 2 counts as false.
bool PrefsHelper::Is(std::string_view key, bool value) {
  return Preferences::HasKey(key) && Is(key, 1) == value;
}
bool PrefsHelper::Is(std::string_view key, int value) { return Preferences::GetInt(key) == value; }
void PrefsHelper::Set(std::string_view key, int value) { Preferences::SetInt(key, value); }
void PrefsHelper::Set(std::string_view key, std::string value) {
  Preferences::SetString(key, std::move(value));
}
void PrefsHelper::Delete(std::string_view key) { Preferences::Delete(key); }

}  // namespace pt
