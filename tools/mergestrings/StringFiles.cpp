/*
 * Lists the language folders and turns a folder's .tsv files into keyed lines. Both go through one
 * sorted listing, because a directory iterator promises no order and the results should not change
 * from run to run.
 */
#include "mergestrings/StringFiles.h"

#include <algorithm>
#include <fstream>

namespace pt {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  return entries;
}

}  // namespace

std::vector<std::string> ListLanguages(const fs::path& stringsFolder) {
  std::vector<std::string> languages;
  for (const fs::path& entry : SortedEntries(stringsFolder)) {
    if (fs::is_directory(entry)) languages.push_back(entry.filename().string());
  }
  return languages;
}

std::vector<StringLine> ReadStringLines(const fs::path& languageFolder) {
  std::vector<StringLine> lines;
  for (const fs::path& file : SortedEntries(languageFolder)) {
    if (file.extension() != ".tsv") continue;
    std::ifstream input(file);
    int number = 0;
    for (std::string line; std::getline(input, line);) {
      ++number;
      // A file with Windows line ends would otherwise leave a carriage return at the end of each
      // text.
      if (line.ends_with('\r')) line.pop_back();
      if (line.empty() || line.starts_with('#')) continue;
      // The first tab alone divides the line: "a<TAB>b<TAB>c" gives the key "a" and the text
      // "b<TAB>c".
      const size_t tab = line.find('\t');
      lines.push_back(
          {line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1), file, number});
    }
  }
  return lines;
}

}  // namespace pt
