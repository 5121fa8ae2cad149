/*
 * Turns a language into its code by using the enum's number as an index into a fixed table.
 */
#include "ui/localization/LanguageHelper.h"

#include <iterator>

#include "platform/services/Device.h"

namespace pt {

std::string_view LanguageHelper::Get2LetterISOCodeFromLanguage(SystemLanguage language) {
  // In the order of SystemLanguage.
  static constexpr std::string_view Codes[] = {
      "AF", "EN", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
      "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
      "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI", "ZH", "ZH"};
  const auto index = static_cast<std::size_t>(language);
  // The table holds 42 codes, for 0 to 41. A value of 42 gives "EN", and so does a negative one,
  // which the cast turns into a huge index.
  return index < std::size(Codes) ? Codes[index] : "EN";
}

std::string_view LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
  return Get2LetterISOCodeFromLanguage(Device::Language());
}

}  // namespace pt
