#pragma once

#include <array>
#include <string>

#include "platform/base/Action.h"
#include "platform/base/Format.h"
#include "platform/services/SystemLanguage.h"

namespace pt {

// The current language, and every text in it. A text is a composite format, filled with the lookup's
// arguments.
class Locale {
 public:
  // In the order of the settings screen's buttons.
  static constexpr std::array availableLanguage = {
      SystemLanguage::Korean,
      SystemLanguage::English,
      SystemLanguage::Japanese,
      SystemLanguage::ChineseSimplified,
      SystemLanguage::ChineseTraditional,
      SystemLanguage::Russian,
      SystemLanguage::French,
      SystemLanguage::German,
      SystemLanguage::Spanish,
      SystemLanguage::Thai,
      SystemLanguage::Indonesian,
      SystemLanguage::Italian,
      SystemLanguage::Portuguese,
      SystemLanguage::Hindi,
      SystemLanguage::Vietnamese,
      SystemLanguage::Turkish,
      SystemLanguage::Swedish,
      SystemLanguage::Dutch,
  };

  // Takes the stored language, or else the device's. Later calls do nothing.
  static void Init();
  // For a start that can't open the device's store: the device's language, for this run only.
  static void InitUnstored();
  static bool Initialized();

  static SystemLanguage currentLanguage();
  static bool IsSupported(SystemLanguage language);
  // Stores the choice; an unsupported language becomes English. Follow it with SendLanguageChangeEvent.
  static void SetLocale(SystemLanguage language);
  static void SaveLanguageSetting();
  static void SendLanguageChangeEvent();
  static Action<>& languageChangeEvent();
  // Two lower-case letters.
  static std::string Code();
  static int Index() { return static_cast<int>(currentLanguage()); }

  // An unknown key gives "[key]".
  template <class... Args>
  static std::string Get(std::string_view key, const Args&... arguments) {
    return Get(currentLanguage(), key, arguments...);
  }
  template <class... Args>
  static std::string Get(SystemLanguage language, std::string_view key, const Args&... arguments) {
    return GetWith(language, key, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
  }
  static std::string GetWith(SystemLanguage language, std::string_view key,
                             std::span<const FormatArg> arguments);
  static bool IsExist(std::string_view key);

 private:
  static void Begin();
};

}  // namespace pt
