#pragma once

#include <map>
#include <string>
#include <vector>

#include "cats/talk/CatTalkSituation.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/collections/StringHash.h"
#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/services/SystemLanguage.h"

namespace pt {

// The string table, and how many lines the cats have for each situation. English lists the keys; another
// language's file is read when that language is first asked for.
class LocaleData : public ScriptableSingleton<LocaleData> {
 public:
  static constexpr std::string_view FileName = "LocaleData";

  bool Load();

  // The unformatted text, or null for an unknown key. An unsupported language reads English.
  const std::string* FindText(SystemLanguage language, std::string_view key);

  int GetCatTalkLenth(CatTalkSituation situation, CatCharacter catCharacter);
  // A super-special kind's own lines; 0 for any other kind.
  int GetCatTalkLenth(CatTalkSituation situation, std::string_view catKey);
  static int CatTalkSituationLength();
  static int CatCharacterLength();

 private:
  using Column = StringHashMap<std::string>;

  const Column& ColumnOf(SystemLanguage language);
  int CountLines(CatTalkSituation situation, std::string_view speaker);

  std::map<SystemLanguage, Column> columns;
  std::vector<std::string_view> talkKeys;
  StringHashMap<int> talkLength;
};

}  // namespace pt
