// Joins each language's string files into one table, with English in the cells that the language lacks, so
// that the game never shows a blank text. Faults in the files are the content check's to report.
// With --built-in it writes the English table as a source file instead: the copy that the game carries in
// case the file has gone.

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "mergestrings/StringFiles.h"

namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

Table ReadTable(const fs::path& languageFolder) {
  Table table;
  for (const pt::StringLine& line : pt::ReadStringLines(languageFolder)) {
    if (!line.text.empty()) table.emplace(line.key, line.text);
  }
  return table;
}

std::string Merge(const Table& source, const Table& translation) {
  std::string merged;
  for (const auto& [key, text] : source) {
    const auto translated = translation.find(key);
    merged += fmt::format("{}\t{}\n", key, translated == translation.end() ? text : translated->second);
  }
  return merged;
}

void WriteIfChanged(const fs::path& file, const std::string& text) {
  std::ostringstream current;
  current << std::ifstream(file, std::ios::binary).rdbuf();
  if (current.view() == text) return;
  if (!(std::ofstream(file, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::string BuiltInSource(const std::string& table) {
  constexpr std::string_view End = ")strings\"";
  if (table.find(End) != std::string::npos) throw std::runtime_error(fmt::format("a text holds {}", End));
  return fmt::format(
      "// Made by mergestrings from the English string files.\n"
      "#include \"ui/localization/BuiltInStrings.h\"\n\n"
      "std::string_view pt::BuiltInEnglishStrings() {{\n  return R\"strings({}{};\n}}\n",
      table, End);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 4 && std::string_view(argv[1]) == "--built-in") {
    const Table source = ReadTable(fs::path(argv[2]) / pt::SourceLanguage);
    const fs::path file = argv[3];
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << BuiltInSource(Merge(source, source)) << std::flush))
      throw std::runtime_error("cannot write " + file.string());
    return 0;
  }
  if (argc != 3) {
    fmt::print(stderr,
               "usage: mergestrings <assets/strings> <output folder>\n"
               "       mergestrings --built-in <assets/strings> <source file>\n");
    return 2;
  }
  const fs::path input = argv[1];
  const fs::path output = argv[2];
  fs::create_directories(output);
  const Table source = ReadTable(input / pt::SourceLanguage);
  for (const std::string& language : pt::ListLanguages(input)) {
    WriteIfChanged(output / (language + ".tsv"), Merge(source, ReadTable(input / language)));
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "mergestrings: {}\n", error.what());
  return 1;
}
