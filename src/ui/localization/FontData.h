#pragma once

#include <string>

#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordFields.h"
#include "platform/services/SystemLanguage.h"

namespace pt {

NAMED_ENUM(SupportFontLanguage, Default, Japanese, ChineseTraditional, Thai);

// The face in which a label draws the letters that the game's Latin font lacks.
struct Font {
  std::string family;
  bool isBold = false;

  RECORD_FIELDS(family, isBold);

  std::string Name() const { return isBold ? family + " Bold" : family; }
};

struct LanguageFontSet {
  Font Regular;
  Font bold;

  RECORD_FIELDS(Regular, bold);
};

// Which fonts each language needs. Most share the default pair; the same character has other forms in
// Japanese and Traditional Chinese.
class FontData : public ScriptableSingleton<FontData> {
 public:
  static constexpr std::string_view FileName = "FontData";

  OrderedMap<SupportFontLanguage, LanguageFontSet> languageFontSetMap;

  RECORD_FIELDS(languageFontSetMap);

  bool Load();

  // A font that is in no set counts as a bold one of the default set.
  SupportFontLanguage ReturnFontLanguage(std::string_view fontName) const;
  bool CheckBold(std::string_view fontName) const;

  // Whether the font belongs to another set than the current language's, and its counterpart in that one.
  static bool NeedChange(std::string_view fontName);
  static const Font& GetFont(std::string_view fontName);
  static const Font& GetFont(SystemLanguage language, bool isBold);
  static SupportFontLanguage SystemLanguageToSupportFontLanguage(SystemLanguage language);
};

}  // namespace pt
