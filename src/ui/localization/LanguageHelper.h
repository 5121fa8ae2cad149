#pragma once

#include <string_view>

#include "platform/services/SystemLanguage.h"

namespace pt {

// Upper-case two-letter language codes. A language without one of its own gets "EN".
class LanguageHelper {
 public:
  static std::string_view Get2LetterISOCodeFromLanguage(SystemLanguage language);
  static std::string_view Get2LetterISOCodeFromSystemLanguage();
};

}  // namespace pt
