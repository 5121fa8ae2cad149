#pragma once

// The operators' text notice, one text per language that they write it in.

#include <string>

#include "platform/base/RecordFields.h"

namespace pt {

struct NoticeTextData {
  std::string ChineseTraditional;
  std::string ChineseSimplified;
  std::string English;
  std::string Japanese;
  std::string Korean;

  RECORD_FIELDS(ChineseTraditional, ChineseSimplified, English, Japanese, Korean);

  // In the player's language, or in English where the notice has none of it.
  const std::string& NoticeText() const;
  std::string ToString() const;
};

}  // namespace pt
