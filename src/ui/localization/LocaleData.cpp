/*
 * Reads the string tables and answers lookups from them. Load reads English first and collects the
 * talk keys from it; ColumnOf reads any other table at its first use and keeps it. FindText falls
 * back from the asked language to English and then to the built-in copy, and CountLines counts
 * talk keys by group.
 */
#include "ui/localization/LocaleData.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "ui/localization/BuiltInStrings.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

constexpr std::string_view TalkPrefix = "catTalk.";

using Column = StringHashMap<std::string>;

// A line is a key, a tab and the text, with "\n" for a line break.
Column ReadTable(std::string_view table) {
  Column column;
  while (!table.empty()) {
    const std::string_view line = table.substr(0, table.find('\n'));
    // The last line may lack its line break. For a table of 3 characters without one, the line
    // takes 3, and min(4, 3) removes just those, where 4 would reach past the end.
    table.remove_prefix(std::min(line.size() + 1, table.size()));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.starts_with('#')) continue;
    // Blank lines, lines without a tab and lines starting with "#" never get here. When a key
    // occurs twice, try_emplace keeps the first text.
    column.try_emplace(std::string(line.substr(0, tab)), Strings::Replace(line.substr(tab + 1), "\\n", "\n"));
  }
  return column;
}

Column ReadColumn(SystemLanguage language) {
  const std::optional<std::string> file = Files::ReadText(Assets::Path(Format("strings/{0}.tsv", language)));
  // An empty file counts as a missing one.
  if (file && !file->empty()) return ReadTable(*file);
  // Without its table a language speaks English, and English the copy that the game carries.
  Log::Error(Format("The string table of {0} is missing", language));
  Assets::ReportDamage();
  return language == SystemLanguage::English ? ReadTable(BuiltInEnglishStrings()) : Column();
}

const std::string* Find(const Column& column, std::string_view key) {
  const auto found = column.find(key);
  return found == column.end() ? nullptr : &found->second;
}

}  // namespace

bool LocaleData::Load() {
  const Column& english = ColumnOf(SystemLanguage::English);
  for (const auto& [key, text] : english) {
    // These are views into the keys of the English column, so that column must stay unchanged as
    // long as talkKeys is in use.
    if (Strings::Contains(key, TalkPrefix)) talkKeys.push_back(key);
  }
  return !english.empty();
}

const LocaleData::Column& LocaleData::ColumnOf(SystemLanguage language) {
  const auto [column, isNew] = columns.try_emplace(language);
  // Even an empty result stays in the map, so a missing table is read and reported once, not at
  // each lookup. Adding a language leaves references to the other columns valid, since a std::map
  // does not move its entries.
  if (isNew) column->second = ReadColumn(language);
  return column->second;
}

const std::string* LocaleData::FindText(SystemLanguage language, std::string_view key) {
  const SystemLanguage read = Locale::IsSupported(language) ? language : SystemLanguage::English;
  if (const std::string* text = Find(ColumnOf(read), key)) return text;
  // Every table holds every key, so a key that only English or the game's own copy knows was lost with a
  // damaged file.
  static const Column builtIn = ReadTable(BuiltInEnglishStrings());
  // English has already been searched if it was the language read, so that case goes straight to
  // the built-in copy.
  const std::string* text =
      read == SystemLanguage::English ? nullptr : Find(ColumnOf(SystemLanguage::English), key);
  if (!text) text = Find(builtIn, key);
  // Only a text found by a fallback points to damage here. A key that no table knows returns null
  // without a report from this line.
  if (text) Assets::ReportDamage();
  return text;
}

int LocaleData::CountLines(CatTalkSituation situation, std::string_view speaker) {
  const auto [entry, isNew] = talkLength.try_emplace(Format("catTalk.{0}.{1}", situation, speaker));
  auto& [group, count] = *entry;
  if (isNew) {
    // The count is kept per group, zero included, so Load must have filled talkKeys before the
    // first call.
    count = static_cast<int>(
        std::ranges::count_if(talkKeys, [&](std::string_view key) { return Strings::Contains(key, group); }));
  }
  return count;
}

int LocaleData::GetCatTalkLenth(CatTalkSituation situation, CatCharacter catCharacter) {
  return CountLines(situation, EnumName(catCharacter));
}

int LocaleData::GetCatTalkLenth(CatTalkSituation situation, std::string_view catKey) {
  const CatBaseData* kind =
      FindRow(GameData::Instance().catBaseDatas, [&](const CatBaseData& row) { return row.key == catKey; });
  // An unknown catKey finds no row and gives 0 as well.
  return kind && kind->grade == Grade::SuperSpecial ? CountLines(situation, catKey) : 0;
}

int LocaleData::CatTalkSituationLength() { return static_cast<int>(EnumValues<CatTalkSituation>().size()); }
int LocaleData::CatCharacterLength() { return static_cast<int>(EnumValues<CatCharacter>().size()); }

}  // namespace pt
