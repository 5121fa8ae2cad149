#pragma once

// How a label with a `key` in its layout gets its text. The game installs its string table here.

#include <functional>
#include <string>

namespace pt {

class Translator {
 public:
  using Lookup = std::function<std::string(const std::string& key)>;

  static void Install(Lookup lookup);
  // Makes every label read its key again. The family is the font for what Quicksand lacks, which decides
  // between the Chinese, Japanese and Korean forms of a character.
  static void LanguageChanged(std::string fontFamily = {});

  // The key itself until a lookup is installed.
  static std::string Get(const std::string& key);
  static const std::string& FontFamily();
};

}  // namespace pt
