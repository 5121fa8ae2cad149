// The two notice records: which of their texts and pictures the player's language takes.

#include "platform/services/SystemLanguage.h"
#include "quests/notices/NoticeImageData.h"
#include "quests/notices/NoticeTextData.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

// The five languages that the operators write notices in, in the order of the records' fields.
struct LanguageFields {
  const std::string* chineseTraditional;
  const std::string* chineseSimplified;
  const std::string* english;
  const std::string* japanese;
  const std::string* korean;

  // A language without a field of its own, such as Russian or Chinese without a script, takes English.
  const std::string& Pick() const {
    switch (Locale::currentLanguage()) {
      case SystemLanguage::ChineseTraditional: return *chineseTraditional;
      case SystemLanguage::ChineseSimplified: return *chineseSimplified;
      case SystemLanguage::Japanese: return *japanese;
      case SystemLanguage::Korean: return *korean;
      default: return *english;
    }
  }
};

std::string Lines(std::initializer_list<std::pair<std::string_view, const std::string*>> fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += "\n";
    text += std::string(name) + ": " + *value;
  }
  return text;
}

}  // namespace

const std::string& NoticeTextData::NoticeText() const {
  return LanguageFields{&ChineseTraditional, &ChineseSimplified, &English, &Japanese, &Korean}.Pick();
}

std::string NoticeTextData::ToString() const {
  return Lines({{"ChineseTraditional", &ChineseTraditional},
                {"ChineseSimplified", &ChineseSimplified},
                {"English", &English},
                {"Japanese", &Japanese},
                {"Korean", &Korean}});
}

bool NoticeImageData::IsShow() const {
  std::string lower = Show;
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower == "on" || lower == "true";
}

std::string NoticeImageData::ImageURL() const {
  return LanguageFields{&ChineseTraditional, &ChineseSimplified, &English, &Japanese, &Korean}.Pick();
}

std::string NoticeImageData::HyperLinkURL() const {
  return LanguageFields{&ChineseTraditionalLinkAndroid, &ChineseSimplifiedLinkAndroid, &EnglishLinkAndroid,
                        &JapaneseLinkAndroid, &KoreanLinkAndroid}
      .Pick();
}

std::string NoticeImageData::ToString() const {
  return Lines({{"Show", &Show},
                {"Version", &Version},
                {"ChineseTraditional", &ChineseTraditional},
                {"ChineseSimplified", &ChineseSimplified},
                {"English", &English},
                {"Japanese", &Japanese},
                {"Korean", &Korean}});
}

}  // namespace pt
