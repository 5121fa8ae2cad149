/*
 * Ties font names to language groups and finds the face that a label should use. The three lookups
 * without a language work on names alone: ReturnFontLanguage and CheckBold search the loaded sets,
 * and NeedChange and GetFont compare or join the result with the current language. The map must be
 * loaded before them.
 */
#include "ui/localization/FontData.h"

#include "foundation/catalogue/CatalogueFiles.h"
#include "ui/localization/Locale.h"

namespace pt {

bool FontData::Load() { return CatalogueFiles::Read(FileName, *this); }

SupportFontLanguage FontData::ReturnFontLanguage(std::string_view fontName) const {
  for (const auto& [language, set] : languageFontSetMap) {
    // The first match in map order wins, so a face that two sets share counts as belonging to the
    // earlier one.
    if (set.bold.Name() == fontName || set.Regular.Name() == fontName) return language;
  }
  return SupportFontLanguage::Default;
}

bool FontData::CheckBold(std::string_view fontName) const {
  for (const auto& [language, set] : languageFontSetMap) {
    if (set.bold.Name() == fontName) return true;
    if (set.Regular.Name() == fontName) return false;
  }
  return true;
}

bool FontData::NeedChange(std::string_view fontName) {
  return Instance().ReturnFontLanguage(fontName) !=
         SystemLanguageToSupportFontLanguage(Locale::currentLanguage());
}

const Font& FontData::GetFont(std::string_view fontName) {
  return GetFont(Locale::currentLanguage(), Instance().CheckBold(fontName));
}

const Font& FontData::GetFont(SystemLanguage language, bool isBold) {
  const LanguageFontSet& set =
      Instance().languageFontSetMap.At(SystemLanguageToSupportFontLanguage(language));
  return isBold ? set.bold : set.Regular;
}

SupportFontLanguage FontData::SystemLanguageToSupportFontLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return SupportFontLanguage::Japanese;
    case SystemLanguage::ChineseTraditional: return SupportFontLanguage::ChineseTraditional;
    case SystemLanguage::Thai: return SupportFontLanguage::Thai;
    // Korean, English and Simplified Chinese are among the languages that land here.
    default: return SupportFontLanguage::Default;
  }
}

}  // namespace pt
