#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pt {

// The language in which every text is written first, and which stands in for missing translations.
inline constexpr const char* SourceLanguage = "English";

// One "key<TAB>text" line of a string file. The text is as written, with its line breaks still escaped.
struct StringLine {
  std::string key;
  std::string text;
  std::filesystem::path file;
  int number = 0;
};

// The languages under assets/strings, by name.
std::vector<std::string> ListLanguages(const std::filesystem::path& stringsFolder);

// The lines of all of a language's files, in name order. A line without a tab has an empty text.
std::vector<StringLine> ReadStringLines(const std::filesystem::path& languageFolder);

}  // namespace pt
