/*
 * Searches the code under src and the .qml layouts for keys written as literals in known lookups,
 * and asks the report for the matching text or icon. It works on plain text without parsing the
 * language, so a key put together at run time is not matched and goes unchecked.
 */
#include <regex>

#include "contentcheck/Checks.h"

namespace pt::contentcheck {

namespace {

// A key that is spelled out in full: its closing quote ends the argument, so nothing is appended to it.
constexpr char WholeKey[] = R"re(\s*"([^"\\]+)"\s*(?=[,)]))re";

// How many more arguments follow in a call, read from the end of its first one.
int CountFurtherArguments(std::string_view rest) {
  // For `, f(x, y), n)` the result is 2: the comma inside f is at depth 1 and is ignored, and the
  // last bracket takes the depth to -1, which ends the loop.
  int arguments = 0;
  int depth = 0;
  bool inText = false;
  for (size_t at = 0; at < rest.size() && depth >= 0; ++at) {
    const char c = rest[at];
    // Skips the escaped character, so that \" doesn't end the string.
    if (inText && c == '\\') ++at;
    if (c == '"') inText = !inText;
    if (inText) continue;
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') --depth;
    if (c == ',' && depth == 0) ++arguments;
  }
  return arguments;
}

// Calls `use(row, key, rest)` wherever `opening` is followed by a match of `pattern`.
template <class Use>
void ForEachKey(Report& report, const std::filesystem::path& file, const std::string& text,
                std::string_view opening, const std::regex& pattern, Use use) {
  for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
    std::cmatch match;
    const char* start = text.c_str() + at + opening.size();
    // The match must begin right after the opening; without this flag the search would run on to
    // some later literal.
    if (!std::regex_search(start, match, pattern, std::regex_constants::match_continuous)) continue;
    // On the first line rfind finds nothing, and adding 1 to npos wraps to 0, the start of the
    // text.
    const auto lineStart = text.begin() + static_cast<long>(text.rfind('\n', at) + 1);
    if (std::string_view(lineStart, text.begin() + static_cast<long>(at)).find("//") != text.npos) continue;
    const int line = 1 + static_cast<int>(std::count(text.begin(), lineStart, '\n'));
    use(report.AtLine(file, line), match[1].str(), std::string_view(match[0].second));
  }
}

void CheckCode(Report& report, const std::filesystem::path& file) {
  static const std::regex key(WholeKey);
  const std::string text = ReadFile(file);
  ForEachKey(report, file, text, "Locale::Get(", key, [](const Row& row, const std::string& name, auto rest) {
    row.NeedsText(name, CountFurtherArguments(rest));
  });
  // The call names only the end of the key, so the prefix is added here.
  ForEachKey(report, file, text, "AlertError(", key,
             [](const Row& row, const std::string& name, auto) { row.NeedsText("ui.popup.error." + name); });
  for (const char* lookup : {"ImageData::Get(", "Sprite::FromKey("}) {
    ForEachKey(report, file, text, lookup, key,
               [](const Row& row, const std::string& name, auto) { row.NeedsIcon(name); });
  }
}

void CheckLayout(Report& report, const std::filesystem::path& file) {
  static const std::regex key(R"re(\s*"([^"]+)"[ \t]*(?=[;}\n]))re");
  ForEachKey(report, file, ReadFile(file), " key:", key,
             [](const Row& row, const std::string& name, auto) { row.NeedsText(name); });
}

}  // namespace

void CheckSources(Report& report, GameData&) {
  for (const auto& file : FilesUnder(report.root / "src")) CheckCode(report, file);
  for (const auto& file : FilesUnder(report.root / "assets/layouts")) {
    if (file.extension() == ".qml") CheckLayout(report, file);
  }
}

}  // namespace pt::contentcheck
