#pragma once

#include <string>

#include "foundation/preferences/PrefsKeys.h"

namespace pt {

// The device's preferences, with booleans kept as 0 and 1. Nothing here flushes the store.
class PrefsHelper {
 public:
  // A missing key is neither true nor false.
  static bool Is(std::string_view key, bool value);
  static bool Is(std::string_view key, int value);

  static void Set(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
  static void Set(std::string_view key, int value);
  static void Set(std::string_view key, std::string value);
  // Without this, a literal would be taken for a boolean.
  static void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }
  static void Delete(std::string_view key);
};

}  // namespace pt
